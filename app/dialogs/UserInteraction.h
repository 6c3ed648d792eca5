// Everything the program asks of the person in front of it, behind one interface: a file to
// open, a folder, a colour, a picture, a question or a message, the print dialog and the printer
// set-up, and any other modal dialog; and the folders its file dialogs start in. The application
// object owns the one in use (Qt's dialogs unless a test installs its own), and hands it to
// whatever asks.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/dialogs/FileFolders.h"
#include "platform/Gdi.h"

class QDialog;
class QPrinter;
class QWidget;

namespace velorine {

class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    // The file to open, starting in the folder start, or an empty string when the chooser was
    // cancelled. filters are Qt name filters separated by ";;", the first one selected.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& filters,
                                 const QString& start) = 0;
    // A folder, starting in start (may be empty), or an empty string when the chooser was
    // cancelled. Only folders are shown, and one can be made there.
    virtual QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start) = 0;
    // A file to write to, starting from proposed (a full path), or an empty string when the
    // chooser was cancelled. filters are Qt name filters separated by ";;", the first one
    // selected; selectedFilter, when given, gets the one chosen. A name typed without an
    // extension gets the chosen filter's, and a file that exists is written over only once the
    // user agreed.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filters, QString* selectedFilter = nullptr) = 0;
    // The colour the user chose, or nothing when the chooser was cancelled.
    virtual std::optional<COLORREF> ChooseColour(QWidget* parent, COLORREF initial) = 0;
    // A picture to open, starting from the file current (may be empty, or a folder). filter is in
    // the platform's form: "name|patterns|name|patterns||", patterns separated by ';'. Returns the
    // full path in the file system's encoding, or nothing when the chooser was cancelled.
    virtual std::optional<std::string> ChoosePicture(QWidget* parent, const std::string& current,
                                                     const QString& filter) = 0;
    // A message box: type MB_OK (a message; MB_OK | MB_ICONINFORMATION for one that warns of
    // nothing), MB_YESNO or MB_YESNOCANCEL (a question); returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int Ask(const QString& text, const QString& caption, unsigned type) = 0;
    // The same box with details the person may show below the text: lines of plain text.
    virtual int AskWithDetails(const QString& text, const QString& details, const QString& caption,
                               unsigned type) = 0;
    // The print dialog on printer; true to print (the printer then holds the user's choices).
    virtual bool RunPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // The printer set-up; true when the user accepted (the printer holds the new set-up).
    virtual bool RunPrintSetup(QWidget* parent, QPrinter& printer) = 0;
    // Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int RunModal(QDialog& dialog) = 0;

    // Where the file dialogs of each kind start.
    FileFolders& Folders() { return folders_; }

private:
    FileFolders folders_;
};

// A message with OK, captioned with the program's name; details, when there are any, under
// "Afficher les détails...".
void Tell(UserInteraction& user, const QString& text, const QString& details = {});
// The same for news that warns of nothing: what was done.
void Inform(UserInteraction& user, const QString& text, const QString& details = {});
// A question with Yes and No, captioned with the program's name; true for Yes.
bool AskYesNo(UserInteraction& user, const QString& text);
// A question with Yes, No and Cancel, captioned with the program's name: IDYES, IDNO or
// IDCANCEL.
int AskYesNoCancel(UserInteraction& user, const QString& text);

}  // namespace velorine
