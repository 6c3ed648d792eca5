// The application object: loads the settings, opens the films, owns the commands that act on
// the whole program, and offers to save changed settings at exit. One per process; it works
// inside a QApplication that the caller made (main, or the tests').
#pragma once

#include <QObject>
#include <QPrinter>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/RecentFileList.h"

namespace velorine {

class CMainFrame;
class FilmDocument;

class CVelorineApp : public QObject {
    Q_OBJECT
public:
    CVelorineApp();
    ~CVelorineApp() override;
    CVelorineApp(const CVelorineApp&) = delete;
    CVelorineApp& operator=(const CVelorineApp&) = delete;

    // The one application object, or null when none exists.
    static CVelorineApp* Instance();

    // Start-up: settings and recent files from the profile, the main window, then the film of
    // the command line (arguments without the program's name). False ends the program without
    // running it: a film that could not be opened (reported), or a print request carried out.
    // The main window is shown only on true.
    bool InitInstance(const QStringList& arguments);
    // Exit, once the main window has closed (also after a failed InitInstance): the settings
    // question when they changed, then the recent-file list written. Returns the exit code:
    // 0, or 1 after a film or a print request of the command line failed.
    int ExitInstance();

    // Null before InitInstance.
    CMainFrame* MainFrame() const { return mainFrame_.get(); }
    // The one printer set-up of the program, used by every print and preview.
    QPrinter& Printer() { return printer_; }
    RecentFileList& RecentFiles() { return recentFiles_; }
    // The profile file of this run (DefaultProfilePath at construction).
    const std::string& ProfilePath() const { return profilePath_; }
    // The open documents, in the order they were opened.
    std::vector<FilmDocument*> Documents() const;
    // The print preview's one- or two-page display ("PreviewPages" in the profile).
    int PreviewPages() const { return previewPages_ == 2 ? 2 : 1; }
    void SetPreviewPages(int pages) { previewPages_ = pages; }

    // Opens the film in a new document window, or activates the first window of a film already
    // open. Null when it cannot be read: the reason is reported in a message box.
    FilmDocument* OpenDocumentFile(const QString& path);
    // Every view of every document redraws from the current settings.
    void RefreshAllViews();

    // Commands of the application.
    void OnAppAbout();                 // ID_APP_ABOUT
    void OnOptions();                  // ID_COULEURS_OPTIONS
    void OnNoir();                     // ID_COULEURS_NOIR
    void OnBlanc();                    // ID_COULEURS_BLANC
    void OnFileOpen();                 // ID_FILE_OPEN
    void OnFilePrintSetup();           // ID_FILE_PRINT_SETUP
    void OnOpenRecentFile(int index);  // ID_FILE_MRU_FILE1 + index
    void OnAppExit();                  // ID_APP_EXIT

private:
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();
    // The film of the command line, opened and, for "p" or "pt", printed. False ends the program.
    bool ProcessShellCommand(const CommandLineInfo& info);
    bool PrintDirect(FilmDocument& document);

    std::string profilePath_;
    std::unique_ptr<CMainFrame> mainFrame_;
    QPrinter printer_;
    RecentFileList recentFiles_;
    std::vector<std::weak_ptr<FilmDocument>> documents_;
    int previewPages_ = 0;  // as the profile holds it; 0: never set
    int exitCode_ = 0;
    bool exited_ = false;
};

}  // namespace velorine
