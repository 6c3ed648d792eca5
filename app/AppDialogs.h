// The modal dialogs of the shell behind one small interface, so that tests answer them instead
// of a user: the file-open chooser, the print dialog, the printer set-up and plain modal boxes
// (the About box). Message boxes go through the platform's MessagePrompter.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace velorine {

class AppDialogs {
public:
    virtual ~AppDialogs() = default;
    // The film file to open, or an empty string when the chooser was cancelled. filters are Qt
    // name filters separated by ";;", the first one selected.
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption,
                                    const QString& filters) = 0;
    // The print dialog on printer; true to print (the printer then holds the user's choices).
    virtual bool RunPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // The printer set-up; true when the user accepted (the printer holds the new set-up).
    virtual bool RunPrintSetup(QWidget* parent, QPrinter& printer) = 0;
    // Runs a dialog modally and returns its result.
    virtual int RunModal(QDialog& dialog) = 0;
};

// Qt's standard dialogs.
class QtAppDialogs : public AppDialogs {
public:
    QString GetOpenFileName(QWidget* parent, const QString& caption,
                            const QString& filters) override;
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override;
    bool RunPrintSetup(QWidget* parent, QPrinter& printer) override;
    int RunModal(QDialog& dialog) override;
};

// The dialogs in use: the installed ones, otherwise Qt's.
AppDialogs& CurrentAppDialogs();
// Installs dialogs (null restores Qt's) and returns the previous ones (null for Qt's). The
// caller keeps ownership.
AppDialogs* SetAppDialogs(AppDialogs* dialogs);

}  // namespace velorine
