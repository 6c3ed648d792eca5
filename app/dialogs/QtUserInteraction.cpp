/*
 * Answers the program's questions with Qt's modal dialogs and hands back plain values: a path, a
 * colour, a button id or a bool. The file choosers build a QFileDialog on the stack, run it and
 * read the selection only once it has been accepted; giving up yields an empty string or an empty
 * optional. Ask goes through AskWithDetails, which runs the box made by MakeMessageBox and
 * translates Qt's button into the platform's id. The print dialogs work directly on the caller's
 * QPrinter. Nothing is kept from one call to the next here except the fact that the custom colours
 * have been reset.
 */
#include "app/dialogs/QtUserInteraction.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "app/dialogs/FileDialogWords.h"
#include "app/dialogs/ModalFrame.h"

namespace velorine {

// filters is already in Qt's form, entries parted by ";;", unlike the "|" form that ChoosePicture
// converts. An empty result means the user gave up.
QString QtUserInteraction::OpenFileName(QWidget* parent, const QString& caption,
                                        const QString& filters, const QString& start) {
    QFileDialog dialog(parent, caption, start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    SpeakInterfaceLanguage(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

QString QtUserInteraction::ChooseFolder(QWidget* parent, const QString& caption,
                                        const QString& start) {
    QFileDialog dialog(parent, caption, start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    SpeakInterfaceLanguage(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

// On Cancel the result is empty and *selectedFilter keeps its old value; selectedFilter may be
// null.
QString QtUserInteraction::SaveFileName(QWidget* parent, const QString& caption,
                                        const QString& proposed, const QString& filters,
                                        QString* selectedFilter) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    // The suffix follows the type chosen, and is added before the dialog asks about an existing
    // file of that name.
    const auto suffixOf = [](const QString& filter) {
        // Takes the first pattern's extension: "Images (*.jpg *.jpeg)" is cut to "jpg *.jpeg)",
        // then "jpg *.jpeg", then "jpg". A filter without "(*." gives an empty suffix, so nothing
        // is added to the name.
        return filter.section(QStringLiteral("(*."), 1).section(u')', 0, 0).section(u' ', 0, 0);
    };
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString& f) { dialog.setDefaultSuffix(suffixOf(f)); });
    // filterSelected reports only later choices, so the first filter's suffix has to be set here.
    // Without it, a name typed with the type left alone would get no extension.
    dialog.setDefaultSuffix(suffixOf(dialog.nameFilters().value(0)));
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    SpeakInterfaceLanguage(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

// COLORREF packs the three components into one integer, so the colour is taken apart for QColor
// and packed again on the way back.
std::optional<COLORREF> QtUserInteraction::ChooseColour(QWidget* parent, COLORREF initial) {
    // Qt keeps custom colours in its own settings across runs; ours start white every run.
    static const bool reset = [] {
        // Runs inside the initialiser of a static, hence at the first call only: custom colours
        // the user defines afterwards are still there at the next choice.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, QColor(Qt::white));
        return true;
    }();
    (void)reset;
    const QColor chosen = QColorDialog::getColor(
        QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), parent);
    // getColor reports Cancel as an invalid colour. The empty optional keeps that apart from
    // black, whose COLORREF is 0.
    if (!chosen.isValid()) return std::nullopt;
    return RGB(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()),
               std::uint8_t(chosen.blue()));
}

// Paths cross this method as bytes in the file system's encoding: decodeName on the way in,
// encodeName on the way out.
std::optional<std::string> QtUserInteraction::ChoosePicture(QWidget* parent,
                                                            const std::string& current,
                                                            const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist: a file that cannot be read simply gives no picture. current
    // may also be a folder to start in.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    // A folder becomes the starting place; anything else that is not empty, even a file that no
    // longer exists, is proposed as the name.
    if (const QString start = QFile::decodeName(current.c_str()); QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else if (!start.isEmpty())
        dialog.selectFile(start);
    SpeakInterfaceLanguage(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QFile::encodeName(files.front()).toStdString();
}

int QtUserInteraction::Ask(const QString& text, const QString& caption, unsigned type) {
    return AskWithDetails(text, {}, caption, type);
}

int QtUserInteraction::AskWithDetails(const QString& text, const QString& details,
                                      const QString& caption, unsigned type) {
    const int answer = MakeMessageBox(text, caption, type, details)->exec();
    // With three buttons, whatever is neither Yes nor No counts as Cancel, so closing the box
    // never passes for an answer.
    if (type == MB_YESNOCANCEL && answer != QMessageBox::Yes && answer != QMessageBox::No)
        return IDCANCEL;
    // With two buttons, anything but Yes is No.
    if (type == MB_YESNO || type == MB_YESNOCANCEL)
        return answer == QMessageBox::Yes ? IDYES : IDNO;
    return IDOK;
}

// Accepted settings go into the caller's printer itself; the result only says whether the user
// accepted. RunPrintSetup works the same way.
bool QtUserInteraction::RunPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // The cover is one page; a range may still be asked for, and one not starting at page 1
    // prints nothing.
    dialog.setMinMax(1, 0xFFFF);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool QtUserInteraction::RunPrintSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtUserInteraction::RunModal(QDialog& dialog) { return dialog.exec(); }

// The box is returned without being shown. The caller owns it although it may also have a Qt
// parent, so it must be destroyed before that parent is.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            unsigned type, const QString& details) {
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowFlags(kModalFrameFlags);
    box->setWindowTitle(caption);
    box->setText(text);
    // These two types are compared as whole values: combined with an icon flag, either would fall
    // into the OK branch below.
    if (type == MB_YESNO || type == MB_YESNOCANCEL) {
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(type == MB_YESNO
                                    ? QMessageBox::Yes | QMessageBox::No
                                    : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Yes);
        if (type == MB_YESNOCANCEL) box->setEscapeButton(QMessageBox::Cancel);
    } else {
        box->setIcon(type & MB_ICONINFORMATION ? QMessageBox::Information : QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    if (!details.isEmpty()) box->setDetailedText(details);
    return box;
}

// The platform's form alternates names and patterns, parted by "|". A last part without a partner
// is ignored.
QStringList QtNameFilters(const QString& platformFilter) {
    QStringList result;
    const QStringList parts = platformFilter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // An empty name ends the list: "Images|*.png||" splits into "Images", "*.png" and two
        // empty parts, and gives one filter.
        if (name.isEmpty()) break;
        const QString patterns = parts[i + 1];
        const QString qtPatterns = patterns.split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString shown = u'(' + patterns + u')';
        // Only a closing parenthesis that repeats the patterns exactly is rewritten; "Photos
        // (anciennes)" with "*.jpg" becomes "Photos (anciennes) (*.jpg)".
        if (name.endsWith(shown))
            name.replace(name.size() - shown.size(), shown.size(), u'(' + qtPatterns + u')');
        else
            name += QStringLiteral(" (") + qtPatterns + u')';
        result << name;
    }
    return result;
}

}  // namespace velorine
