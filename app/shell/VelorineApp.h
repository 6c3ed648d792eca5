// The application object: loads the settings, opens the films, owns the commands that act on
// the whole program and what the program asks of the person, and offers to save changed
// settings at exit. One per process; it works inside a QApplication that the caller made (main,
// or the tests').
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/printing/PrintSettings.h"
#include "app/shell/CommandLine.h"
#include "app/shell/RecentFileList.h"

namespace velorine {

class CMainFrame;
class FileDrops;
class FilmDocument;
class FilmSaving;
class HelpWindow;
class UserInteraction;

class CVelorineApp : public QObject {
    Q_OBJECT
public:
    // user answers everything the program asks (it stays the caller's); null: Qt's dialogs.
    // While the object lives, the core's message boxes go to it as well.
    explicit CVelorineApp(UserInteraction* user = nullptr);
    ~CVelorineApp() override;
    CVelorineApp(const CVelorineApp&) = delete;
    CVelorineApp& operator=(const CVelorineApp&) = delete;

    // Start-up: settings and recent files from the profile, the main window, then the film of
    // the command line (arguments without the program's name). False ends the program without
    // running it: a film that could not be opened (reported), or a print request carried out.
    // The main window is shown only on true.
    bool InitInstance(const QStringList& arguments);
    // Exit, once the main window has closed (also after a failed InitInstance): the settings
    // question when they changed and the window did not ask it, then the recent-file list
    // written. Returns the exit code: 0, or 1 after a film or a print request of the command
    // line failed.
    int ExitInstance();

    // Null before InitInstance.
    CMainFrame* MainFrame() const { return mainFrame_.get(); }
    UserInteraction& Interaction() const { return *user_; }
    // The one printer set-up of the program, used by every print and preview.
    CalibratedPrinter& Printer() { return printing_.printer; }
    RecentFileList& RecentFiles() { return recentFiles_; }
    // The profile file of this run (DefaultProfilePath at construction).
    const std::string& ProfilePath() const { return profilePath_; }
    // The open documents, in the order they were opened.
    std::vector<FilmDocument*> Documents() const;

    // Opens the film in a new document window, or activates the first window of a film already
    // open (offering first to save it or drop its changes when it is modified). Null when it
    // cannot be read: the reason is reported in a message box.
    FilmDocument* OpenDocumentFile(const QString& path);
    // Saving films and the question before a modified one closes (null before InitInstance).
    FilmSaving* Saving() const { return saving_.get(); }
    // Every view of every document redraws from the current settings.
    void RefreshAllViews();

    // Commands of the application (the command table connects them).
    void OnAppAbout();
    // The user's guide in its window, in the interface's language; the window already open is
    // brought up.
    void OnHelp();
    HelpWindow* Help() const;
    void OnFileOpen();
    void OnFilePrint();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int index);
    void OnAppExit();
    // Commands of the films being made and edited.
    void OnFileNew();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilmProperties();

private:
    class CoreMessages;

    void LoadStdProfileSettings();
    void SaveStdProfileSettings();
    void ConnectCommands();
    // The film of the command line, opened and, for "p" or "pt", printed. False ends the program.
    bool ProcessShellCommand(const CommandLineInfo& info);
    bool PrintDirect(FilmDocument& document);
    // "calibrate": the calibration page on the default printer, without a window.
    bool PrintCalibrationDirect();
    void Report(const QString& text);
    // document among the open films, in a window of its own, asked to save before it closes.
    void AddDocument(const std::shared_ptr<FilmDocument>& document);
    void EditProperties(FilmDocument& document);
    FilmDocument* ActiveDocument() const;

    std::unique_ptr<UserInteraction> qtUser_;
    UserInteraction* user_;
    std::unique_ptr<CoreMessages> coreMessages_;
    std::string profilePath_;
    std::unique_ptr<CMainFrame> mainFrame_;
    PrintSettings printing_;
    RecentFileList recentFiles_;
    std::vector<std::weak_ptr<FilmDocument>> documents_;
    QByteArray placement_;  // the main window's geometry at the end of the last run
    bool shown_ = false;
    std::unique_ptr<FilmSaving> saving_;
    std::unique_ptr<FileDrops> drops_;
    QPointer<HelpWindow> help_;
    int exitCode_ = 0;
    bool exited_ = false;
    bool settingsAsked_ = false;  // the settings question was answered Oui or Non
};

}  // namespace velorine
