#include "app/Choosers.h"

#include <QColor>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <utility>

namespace velorine {

namespace {

ColourChooser* installedColour = nullptr;
PictureChooser* installedPicture = nullptr;

ColourChooser& QtColour() {
    static QtColourChooser chooser;
    return chooser;
}

PictureChooser& QtPicture() {
    static QtPictureChooser chooser;
    return chooser;
}

}  // namespace

ColourChooser& CurrentColourChooser() { return installedColour ? *installedColour : QtColour(); }

PictureChooser& CurrentPictureChooser() {
    return installedPicture ? *installedPicture : QtPicture();
}

ColourChooser* SetColourChooser(ColourChooser* chooser) {
    return std::exchange(installedColour, chooser);
}

PictureChooser* SetPictureChooser(PictureChooser* chooser) {
    return std::exchange(installedPicture, chooser);
}

QtColourChooser::QtColourChooser() {
    // Qt keeps custom colours in its own settings across runs; ours start white every run.
    static const bool reset = [] {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, QColor(Qt::white));
        return true;
    }();
    (void)reset;
}

std::optional<COLORREF> QtColourChooser::Choose(QWidget* parent, COLORREF initial) {
    const QColor chosen = QColorDialog::getColor(
        QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), parent);
    if (!chosen.isValid()) return std::nullopt;
    return RGB(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()),
               std::uint8_t(chosen.blue()));
}

std::optional<std::string> QtPictureChooser::Choose(QWidget* parent, const std::string& current,
                                                    const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist: a file that cannot be read simply gives no picture.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    if (!current.empty()) dialog.selectFile(QFile::decodeName(current.c_str()));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QFile::encodeName(files.front()).toStdString();
}

QStringList QtNameFilters(const QString& platformFilter) {
    QStringList result;
    const QStringList parts = platformFilter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        if (name.isEmpty()) break;
        const QString patterns = parts[i + 1];
        const QString qtPatterns = patterns.split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString shown = u'(' + patterns + u')';
        if (name.endsWith(shown))
            name.replace(name.size() - shown.size(), shown.size(), u'(' + qtPatterns + u')');
        else
            name += QStringLiteral(" (") + qtPatterns + u')';
        result << name;
    }
    return result;
}

}  // namespace velorine
