#include "app/FilmDocument.h"

#include <QFileInfo>
#include <QPointer>
#include <algorithm>

#include "app/ChildFrame.h"
#include "app/VelorineView.h"

namespace velorine {

FilmDocument::FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName)
    : doc_(std::move(doc)),
      pathName_(std::move(pathName)),
      title_(QFileInfo(pathName_).fileName()) {}

void FilmDocument::AddFrame(CChildFrame* frame) {
    frames_.push_back(frame);
    UpdateFrameCounts();
}

void FilmDocument::RemoveFrame(CChildFrame* frame) {
    frames_.erase(std::remove(frames_.begin(), frames_.end(), frame), frames_.end());
    UpdateFrameCounts();
}

QString FilmDocument::FrameTitle(std::size_t index) const {
    if (frames_.size() < 2) return title_;
    return title_ + QStringLiteral(":%1").arg(index + 1);
}

void FilmDocument::UpdateFrameCounts() {
    for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i]->setWindowTitle(FrameTitle(i));
}

void FilmDocument::UpdateAllViews() {
    for (CChildFrame* frame : frames_) frame->View()->OnUpdate();
}

void FilmDocument::OnCloseDocument() {
    // Closing a frame removes it from the list (and the last one destroys this document).
    std::vector<QPointer<CChildFrame>> frames(frames_.begin(), frames_.end());
    for (const QPointer<CChildFrame>& frame : frames)
        if (frame) frame->close();
}

}  // namespace velorine
