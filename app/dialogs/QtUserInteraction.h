// The interaction seam answered by Qt's standard dialogs.
#pragma once

#include <QStringList>
#include <memory>

#include "app/dialogs/UserInteraction.h"

class QMessageBox;

namespace velorine {

class QtUserInteraction : public UserInteraction {
public:
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& filters,
                         const QString& start) override;
    QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filters, QString* selectedFilter = nullptr) override;
    // QColorDialog, whose sixteen custom colours are one set for the whole run, all white at the
    // first choice, whatever an earlier run left in Qt's own settings.
    std::optional<COLORREF> ChooseColour(QWidget* parent, COLORREF initial) override;
    // A file dialog that takes a typed name even when no such file exists.
    std::optional<std::string> ChoosePicture(QWidget* parent, const std::string& current,
                                             const QString& filter) override;
    int Ask(const QString& text, const QString& caption, unsigned type) override;
    int AskWithDetails(const QString& text, const QString& details, const QString& caption,
                       unsigned type) override;
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override;
    bool RunPrintSetup(QWidget* parent, QPrinter& printer) override;
    int RunModal(QDialog& dialog) override;
};

// The box Ask shows: a question with Yes and No, Yes the default, for MB_YESNO; the same with
// Cancel, which Escape gives, for MB_YESNOCANCEL; a warning with OK otherwise, or news with OK
// for MB_ICONINFORMATION. Parented to the active window when there is one (a free-standing box
// at exit). details, when not empty, are the box's detailed text, which its button shows
// ("Afficher les détails...", in the program's words: SetInterfaceLanguage) and hides again.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            unsigned type, const QString& details = {});

// A platform filter as Qt's name filters: "Fichiers JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg" becomes
// "Fichiers JPEG (*.jpg *.jpeg)", since Qt reads the patterns from the parentheses and splits
// them on spaces. A name without parentheses gets the patterns appended in them.
QStringList QtNameFilters(const QString& platformFilter);

}  // namespace velorine
