/*
 * Runs the application from start to exit: it loads the profile, builds the main window, connects
 * the command table to it, carries out the command line and writes the settings back. InitInstance
 * has to come before the commands, because it creates the window and the saving and drop helpers
 * they work with; when it returns false the window has not been shown and exitCode_ holds the
 * result. New and opened films both pass through AddDocument, which records them weakly and hands
 * them to a window. ExitInstance puts the settings question if the closing window has not settled
 * it, then saves the rest.
 */
#include "app/shell/VelorineApp.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinterInfo>

#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/QtUserInteraction.h"
#include "app/dialogs/ReasonText.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/editing/FilmPropertiesDialog.h"
#include "app/editing/FilmSaving.h"
#include "app/help/HelpWindow.h"
#include "app/help/UserGuide.h"
#include "app/printing/CoverPrinting.h"
#include "app/printing/PrinterCalibration.h"
#include "app/resources/ShellResources.h"
#include "app/shell/CommandTable.h"
#include "app/shell/FileDrops.h"
#include "app/shell/ImportCommands.h"
#include "app/shell/InterfaceLanguage.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SettingsCommands.h"
#include "app/shell/WindowPlacement.h"
#include "film/VelorineDoc.h"
#include "platform/MessageBox.h"
#include "platform/ProfileFile.h"
#include "settings/CoverStyleProfile.h"

namespace velorine {

namespace {

constexpr const char* kSettings = "Settings";

// Whether two paths name one file: the same device and inode, whatever links or hard links
// lead there; the same absolute path for a file not there (yet).
bool SameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // One failed stat is enough to come here, so a file that exists and one that does not are
    // compared by path.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A printer to print on without asking: a real printer, or a file already chosen.
bool PrinterReady(const QPrinter& printer) {
    // Output to a file needs no printer name. Without a file, a format other than the native one
    // is refused even when a printer is named, since there would be nowhere to write.
    if (!printer.outputFileName().isEmpty()) return true;
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

}  // namespace

// The core's message boxes (the image layer's) shown through the application's interaction;
// its diagnostic lines still go to standard error.
class CVelorineApp::CoreMessages : public MessagePrompter {
public:
    // Installs itself for as long as it lives and puts the former prompter back at the end, so the
    // object must not outlive user.
    explicit CoreMessages(UserInteraction& user)
        : user_(user), previous_(SetMessagePrompter(this)) {}
    ~CoreMessages() override { SetMessagePrompter(previous_); }
    int Ask(std::string_view text, std::string_view caption, unsigned type) override {
        // A string_view need not end in a null character, so its length goes along.
        return user_.Ask(QString::fromUtf8(text.data(), qsizetype(text.size())),
                         QString::fromUtf8(caption.data(), qsizetype(caption.size())), type);
    }

private:
    UserInteraction& user_;
    MessagePrompter* previous_;
};

// Without a user, the application makes and owns a QtUserInteraction; a user passed in stays the
// caller's and must outlive the application. user_ is taken from qtUser_ and coreMessages_ from
// user_, so the members must be declared in that order, which is the order they are initialised
// in.
CVelorineApp::CVelorineApp(UserInteraction* user)
    : qtUser_(user ? nullptr : std::make_unique<QtUserInteraction>()),
      user_(user ? user : qtUser_.get()),
      coreMessages_(std::make_unique<CoreMessages>(*user_)),
      profilePath_(DefaultProfilePath()) {
    SetApplicationTitle(kAppTitle);
    // Before any window: a Wayland compositor takes it as the windows' app id, which docks and
    // task bars match to the launcher of that name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

// The window goes first, while recentFiles_ and printing_, which it holds by reference, still
// exist.
CVelorineApp::~CVelorineApp() { mainFrame_.reset(); }

bool CVelorineApp::InitInstance(const QStringList& arguments) {
    LoadCoverStyle(profilePath_);
    // Before the window is built, since its recent-file items show recentFiles_.
    LoadStdProfileSettings();

    mainFrame_ = std::make_unique<CMainFrame>(Commands(), recentFiles_, printing_);
    mainFrame_->Zoom().Read(ProfileFile::Load(profilePath_));
    // The settings question while the window is still there, which "Annuler" keeps open.
    mainFrame_->SetCloseCheck([this] {
        // Kept so that ExitInstance does not ask again. "Annuler" stores false, and the next
        // attempt to close puts the question once more.
        settingsAsked_ = OfferToSaveSettings(*user_, profilePath_);
        return settingsAsked_;
    });
    ConnectCommands();
    FilmSaving::Hooks hooks;
    hooks.saved = [this](const QString& path) {
        recentFiles_.Add(path);
        mainFrame_->UpdateRecentFileMenu();
        user_->Folders().Used(FileKind::Film, path);
    };
    hooks.status = [this](const QString& message, const QStringList& names) {
        mainFrame_->ShowMessage(message, names);
    };
    // Finds the open film whose file is path, or null; a film that has no path yet is passed over.
    hooks.openElsewhere = [this](const QString& path) -> const FilmDocument* {
        for (FilmDocument* open : Documents())
            if (!open->PathName().isEmpty() && SameFile(open->PathName(), path)) return open;
        return nullptr;
    };
    hooks.folder = [this] { return user_->Folders().Start(FileKind::Film); };
    saving_ = std::make_unique<FilmSaving>(*user_, mainFrame_.get(), std::move(hooks));
    drops_ = std::make_unique<FileDrops>(
        *mainFrame_, *user_, [this](const QString& path) { OpenDocumentFile(path); },
        [this](const QString& path) { ImportCollectionFile(*this, path); });

    // Only now, with the window, the hooks and saving_ in place: a film on the command line goes
    // through OpenDocumentFile, which uses them.
    const CommandLineInfo info = ParseCommandLine(arguments);
    // The calibration page needs no film, so it is dealt with before the file name is looked at.
    if (info.m_nShellCommand == CommandLineInfo::PrintCalibration) {
        exitCode_ = PrintCalibrationDirect() ? 0 : 1;
        return false;
    }
    // False does not mean failure alone: a film printed as asked also ends the start here, with
    // exitCode_ 0.
    if (!info.m_strFileName.isEmpty() && !ProcessShellCommand(info)) return false;

    ShowAtPlacement(*mainFrame_, placement_);
    shown_ = true;
    return true;
}

void CVelorineApp::ConnectCommands() {
    for (const Command& command : Commands()) {
        if (!command.slot) continue;
        // The slot is captured by value, so the connection does not depend on the loop's variable.
        // A command without a slot gets no connection here.
        connect(mainFrame_->Action(command.id), &QAction::triggered, this,
                [this, slot = command.slot](bool checked) { slot(*this, checked); });
    }
    connect(mainFrame_.get(), &CMainFrame::recentFileChosen, this, &CVelorineApp::OnOpenRecentFile);
}

// Opens the film of the command line and prints it if asked. True only when the program is to go
// on and show its window; otherwise exitCode_ is 0 for a printed film and 1 for a failure.
bool CVelorineApp::ProcessShellCommand(const CommandLineInfo& info) {
    // Arguments missing after the film have most likely shifted the others: printing on what
    // is left could go to the wrong printer.
    if (info.m_nShellCommand == CommandLineInfo::FilePrintTo && info.m_nPrintToArguments < 3) {
        Report(
            tr("La commande /pt attend, après le film, trois arguments : "
               "l'imprimante, le pilote et le port."));
        exitCode_ = 1;
        return false;
    }
    FilmDocument* document = OpenDocumentFile(info.m_strFileName);
    if (!document) {
        exitCode_ = 1;
        return false;
    }
    QPrinter& printer = printing_.printer;
    if (info.m_nShellCommand == CommandLineInfo::FilePrintTo) {
        // Looked up before the printer is changed, so an unknown name ends here with its own
        // message.
        if (QPrinterInfo::printerInfo(info.m_strPrinterName).isNull()) {
            Report(tr("L'imprimante « %1 » est introuvable.").arg(info.m_strPrinterName));
            exitCode_ = 1;
            return false;
        }
        // An empty name turns off output to a file, which would otherwise take the pages instead
        // of the named printer.
        printer.setOutputFileName(QString());
        printer.setPrinterName(info.m_strPrinterName);
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    if (info.m_nShellCommand == CommandLineInfo::FilePrint ||
        info.m_nShellCommand == CommandLineInfo::FilePrintTo) {
        exitCode_ = PrintDirect(*document) ? 0 : 1;
        return false;
    }
    return true;
}

// Prints without a dialog. Any outcome other than Printed gives false, which ProcessShellCommand
// turns into exit code 1.
bool CVelorineApp::PrintDirect(FilmDocument& document) {
    if (!PrinterReady(printing_.printer)) {
        Report(tr("Aucune imprimante n'est installée."));
        return false;
    }
    return PrintCover(printing_.printer, document, mainFrame_.get(), *user_) ==
           PrintOutcome::Printed;
}

bool CVelorineApp::PrintCalibrationDirect() {
    if (!PrinterReady(printing_.printer)) {
        Report(tr("Aucune imprimante n'est installée."));
        return false;
    }
    return PrintCalibrationPage(printing_.printer, mainFrame_.get(), *user_) ==
           PrintOutcome::Printed;
}

int CVelorineApp::ExitInstance() {
    if (exited_) return exitCode_;
    // Set before the question, so that a second call, even one made while the question shows,
    // returns at once without asking or saving again.
    exited_ = true;
    // Unless the window asked it as it closed; "Annuler" can keep nothing running by now.
    if (!settingsAsked_) OfferToSaveSettings(*user_, profilePath_);
    SaveStdProfileSettings();
    return exitCode_;
}

void CVelorineApp::Report(const QString& text) { Tell(*user_, text); }

void CVelorineApp::LoadStdProfileSettings() {
    const ProfileFile profile = ProfileFile::Load(profilePath_);
    recentFiles_.ReadList(profile);
    printing_.previewPages = profile.GetInt(kSettings, "PreviewPages", 0);
    placement_ = ReadWindowPlacement(profile);
    user_->Folders().Read(profile);
    printing_.printer.ReadCorrections(profile);
}

// Failures are not reported: the list is a convenience, and the settings question has already
// told of a profile that cannot be written.
void CVelorineApp::SaveStdProfileSettings() {
    // Loaded afresh, because OfferToSaveSettings may just have written the cover style to the same
    // file: saving an older copy would undo that.
    ProfileFile profile = ProfileFile::Load(profilePath_);
    recentFiles_.WriteList(profile);
    // 0 is also what LoadStdProfileSettings reads for a missing key, so it is not written.
    if (printing_.previewPages != 0)
        profile.SetInt(kSettings, "PreviewPages", printing_.previewPages);
    // Only a window that was on screen has a place to come back to.
    if (shown_) WriteWindowPlacement(profile, mainFrame_->saveGeometry());
    // Tested apart from shown_, since a run that only printed has a window that was never shown,
    // and one without InitInstance has none.
    if (mainFrame_) mainFrame_->Zoom().Write(profile);
    user_->Folders().Write(profile);
    profile.Save();
}

// The films still alive, in the order they were added. The locks end on return, so each pointer is
// good only while something else, such as a window, holds the film; use it at once and do not
// store it.
std::vector<FilmDocument*> CVelorineApp::Documents() const {
    std::vector<FilmDocument*> open;
    for (const std::weak_ptr<FilmDocument>& document : documents_)
        if (auto shared = document.lock()) open.push_back(shared.get());
    return open;
}

// Returns the film of path, whether just opened or open already, or null once the failure has been
// reported.
FilmDocument* CVelorineApp::OpenDocumentFile(const QString& path) {
    // Made absolute so that the recent-file list still finds the film when a later run starts in
    // another folder.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    std::erase_if(documents_, [](const std::weak_ptr<FilmDocument>& d) { return d.expired(); });
    // A file that is already open gets its window activated rather than a second FilmDocument,
    // whose saves would overwrite those of the first.
    for (FilmDocument* open : Documents()) {
        if (open->PathName().isEmpty() || !SameFile(open->PathName(), fullPath)) continue;
        // Its file opened again while it is modified: save it, or read the file again.
        if (open->IsModified()) saving_->OfferBeforeReopening(*open);
        // front() relies on an open film having at least one window.
        mainFrame_->ActivateChildFrame(FramesOf(*open).front());
        return open;
    }

    FailureReason reason;
    const std::shared_ptr<FilmDocument> document = FilmDocument::Open(fullPath, reason);
    if (!document) {
        Report(tr("Impossible d'ouvrir le document « %1 ».\n%2")
                   .arg(QDir::toNativeSeparators(path), ReasonText(reason)));
        return nullptr;
    }
    // Only a film that did open enters the list; OnOpenRecentFile counts on this.
    recentFiles_.Add(fullPath);
    mainFrame_->UpdateRecentFileMenu();
    user_->Folders().Used(FileKind::Film, fullPath);
    AddDocument(document);
    return document.get();
}

// documents_ must not keep a film alive, so it takes a weak pointer, and the shared one goes to
// the window. The callback and the connection are made before the window, which can then use them
// from the start.
void CVelorineApp::AddDocument(const std::shared_ptr<FilmDocument>& document) {
    documents_.push_back(document);
    document->SetSaveModified([this](FilmDocument& film) { return saving_->SaveModified(film); });
    FilmDocument* film = document.get();
    // The raw pointer is enough, because the connection ends with the film that sends the signal;
    // a shared one would make the film keep itself alive.
    connect(film, &FilmDocument::propertiesRequested, this,
            [this, film] { EditProperties(*film); });
    mainFrame_->CreateChildFrame(document);
}

// Null when there is no active document window; the commands that ask here then do nothing.
FilmDocument* CVelorineApp::ActiveDocument() const {
    CChildFrame* child = mainFrame_->ActiveMdiChild();
    return child ? child->GetDocument() : nullptr;
}

void CVelorineApp::EditProperties(FilmDocument& document) {
    EditFilmProperties(document, *user_, mainFrame_.get());
}

void CVelorineApp::OnFileNew() {
    std::erase_if(documents_, [](const std::weak_ptr<FilmDocument>& d) { return d.expired(); });
    const std::shared_ptr<FilmDocument> document = FilmDocument::New();
    AddDocument(document);
    // After the window is made, so the new film is on screen behind its dialog. The local shared
    // pointer holds the film while the dialog runs.
    EditProperties(*document);
}

void CVelorineApp::OnFileSave() {
    if (FilmDocument* document = ActiveDocument()) saving_->Save(*document);
}

void CVelorineApp::OnFileSaveAs() {
    if (FilmDocument* document = ActiveDocument()) saving_->SaveAs(*document);
}

void CVelorineApp::OnFilmProperties() {
    if (FilmDocument* document = ActiveDocument()) EditProperties(*document);
}

void CVelorineApp::RefreshAllViews() {
    for (FilmDocument* document : Documents()) document->UpdateAllViews();
}

void CVelorineApp::OnAppAbout() {
    CAboutDialog dialog(mainFrame_.get());
    user_->RunModal(dialog);
}

HelpWindow* CVelorineApp::Help() const { return help_; }

void CVelorineApp::OnHelp() {
    // Built at the first call and reused while help_ is set. A guide that is not found leaves
    // help_ null, so the next call searches again.
    if (!help_) {
        const QStringList folders = UserGuideFolders();
        const QString page = UserGuidePage(InterfaceLanguage(), folders);
        if (page.isEmpty()) {
            // The folders a and b give "ni dans a, ni dans b": the first "ni dans" stands in the
            // sentence, the others come from the separator.
            Report(tr("Le guide de l'utilisateur est introuvable : il n'est ni dans %1.")
                       .arg(folders.join(tr(", ni dans "))));
            return;
        }
        help_ = new HelpWindow(page, mainFrame_.get());
    }
    // show() does nothing for a window already visible, so raising and activating bring it forward
    // from behind the others.
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void CVelorineApp::OnFileOpen() {
    const QString path = user_->OpenFileName(
        mainFrame_.get(), tr("Ouvrir"), tr("Fichier Velorine (*.Film);;Tous les fichiers (*)"),
        user_->Folders().Start(FileKind::Film));
    if (!path.isEmpty()) OpenDocumentFile(path);
}

void CVelorineApp::OnFilePrint() {
    if (CChildFrame* child = mainFrame_->ActiveMdiChild())
        PrintWithDialog(printing_.printer, *child->GetDocument(), mainFrame_.get(), *user_);
}

void CVelorineApp::OnFilePrintSetup() { user_->RunPrintSetup(mainFrame_.get(), printing_.printer); }

void CVelorineApp::OnOpenRecentFile(int index) {
    if (index < 0 || index >= recentFiles_.Files().size()) return;
    const QString path = recentFiles_.Files()[index];  // the list changes as the film opens
    // A failed open has not touched the list, since OpenDocumentFile adds a path only on success,
    // so index still names the same entry.
    if (!OpenDocumentFile(path)) {
        // A file that can no longer be opened leaves the list.
        recentFiles_.Remove(index);
        mainFrame_->UpdateRecentFileMenu();
    }
}

void CVelorineApp::OnAppExit() {
    // Only asks the window to close: its close handling, with the check set in InitInstance, may
    // still refuse and keep the program running.
    if (mainFrame_) mainFrame_->close();
}

}  // namespace velorine
