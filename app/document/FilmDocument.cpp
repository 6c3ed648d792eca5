#include "app/document/FilmDocument.h"

#include <QFileInfo>
#include <algorithm>

namespace velorine {

FilmDocument::FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName)
    : doc_(std::move(doc)),
      pathName_(std::move(pathName)),
      title_(QFileInfo(pathName_).fileName()) {}

void FilmDocument::AddWindow(QObject* window) {
    windows_.push_back(window);
    emit titleChanged();
}

void FilmDocument::RemoveWindow(QObject* window) {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (found == windows_.end()) return;
    windows_.erase(found);
    emit titleChanged();
}

QString FilmDocument::WindowTitle(const QObject* window) const {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (windows_.size() < 2 || found == windows_.end()) return title_;
    return title_ + QStringLiteral(":%1").arg(found - windows_.begin() + 1);
}

void FilmDocument::UpdateAllViews() { emit changed(); }

void FilmDocument::OnCloseDocument() { emit closeRequested(); }

}  // namespace velorine
