#include "app/VelorineApp.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

#include "app/AboutDialog.h"
#include "app/AppDialogs.h"
#include "app/ChildFrame.h"
#include "app/FilmDocument.h"
#include "app/MainFrame.h"
#include "app/OptionsCommand.h"
#include "app/StringTable.h"
#include "app/VelorineView.h"
#include "film/VelorineDoc.h"
#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "platform/ProfileFile.h"
#include "settings/ColourPresets.h"
#include "settings/CoverStyleProfile.h"
#include "settings/RefreshAllViews.h"

namespace velorine {

namespace {

CVelorineApp* theApp = nullptr;

constexpr const char* kSettings = "Settings";

void Report(const QString& text) { AfxMessageBox(text.toStdString(), MB_OK); }

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A printer to print on without asking: a real printer, or a file already chosen.
bool PrinterReady(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return true;
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

}  // namespace

CVelorineApp::CVelorineApp()
    : profilePath_(DefaultProfilePath()), printer_(QPrinter::HighResolution) {
    theApp = this;
    SetApplicationTitle(kAppTitle);
    // The cover is wider than it is tall.
    printer_.setPageOrientation(QPageLayout::Landscape);
}

CVelorineApp::~CVelorineApp() {
    SetRefreshAllViewsHook({});
    mainFrame_.reset();
    if (theApp == this) theApp = nullptr;
}

CVelorineApp* CVelorineApp::Instance() { return theApp; }

bool CVelorineApp::InitInstance(const QStringList& arguments) {
    LoadCoverStyle(profilePath_);
    LoadStdProfileSettings();
    SetRefreshAllViewsHook([this] { RefreshAllViews(); });

    mainFrame_ = std::make_unique<CMainFrame>(*this);

    const CommandLineInfo info = ParseCommandLine(arguments);
    if (!info.m_strFileName.isEmpty() && !ProcessShellCommand(info)) return false;

    mainFrame_->show();
    return true;
}

bool CVelorineApp::ProcessShellCommand(const CommandLineInfo& info) {
    FilmDocument* document = OpenDocumentFile(info.m_strFileName);
    if (!document) {
        exitCode_ = 1;
        return false;
    }
    if (info.m_nShellCommand == CommandLineInfo::FilePrintTo) {
        if (QPrinterInfo::printerInfo(info.m_strPrinterName).isNull()) {
            Report(
                QStringLiteral("L'imprimante « %1 » est introuvable.").arg(info.m_strPrinterName));
            exitCode_ = 1;
            return false;
        }
        printer_.setOutputFileName(QString());
        printer_.setPrinterName(info.m_strPrinterName);
        printer_.setPageOrientation(QPageLayout::Landscape);
    }
    if (info.m_nShellCommand == CommandLineInfo::FilePrint ||
        info.m_nShellCommand == CommandLineInfo::FilePrintTo) {
        exitCode_ = PrintDirect(*document) ? 0 : 1;
        return false;
    }
    return true;
}

bool CVelorineApp::PrintDirect(FilmDocument& document) {
    if (!PrinterReady(printer_)) {
        Report(QStringLiteral("Aucune imprimante n'est installée."));
        return false;
    }
    return document.Frames().front()->View()->OnFilePrintDirect(printer_);
}

int CVelorineApp::ExitInstance() {
    if (exited_) return exitCode_;
    exited_ = true;
    std::string error;
    if (SaveCoverStyle(profilePath_, &error) == SaveOutcome::Failed)
        Report(QStringLiteral("Impossible d'enregistrer les options dans %1.\n%2")
                   .arg(QFile::decodeName(QByteArray::fromStdString(profilePath_)),
                        QString::fromLocal8Bit(error)));
    SaveStdProfileSettings();
    return exitCode_;
}

void CVelorineApp::LoadStdProfileSettings() {
    const ProfileFile profile = ProfileFile::Load(profilePath_);
    recentFiles_.ReadList(profile);
    previewPages_ = profile.GetInt(kSettings, "PreviewPages", 0);
}

// Failures are not reported: the list is a convenience, and the settings question has already
// told of a profile that cannot be written.
void CVelorineApp::SaveStdProfileSettings() {
    ProfileFile profile = ProfileFile::Load(profilePath_);
    recentFiles_.WriteList(profile);
    if (previewPages_ != 0) profile.SetInt(kSettings, "PreviewPages", previewPages_);
    profile.Save();
}

std::vector<FilmDocument*> CVelorineApp::Documents() const {
    std::vector<FilmDocument*> open;
    for (const std::weak_ptr<FilmDocument>& document : documents_)
        if (auto shared = document.lock()) open.push_back(shared.get());
    return open;
}

FilmDocument* CVelorineApp::OpenDocumentFile(const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    std::erase_if(documents_, [](const std::weak_ptr<FilmDocument>& d) { return d.expired(); });
    for (FilmDocument* open : Documents()) {
        if (open->PathName() != fullPath) continue;
        mainFrame_->ActivateChildFrame(open->Frames().front());
        return open;
    }

    auto doc = std::make_unique<CVelorineDoc>();
    std::string error;
    if (!doc->OnOpenDocument(LocalPath(fullPath), error)) {
        Report(QStringLiteral("Impossible d'ouvrir le document « %1 ».\n%2")
                   .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error)));
        return nullptr;
    }
    auto document = std::make_shared<FilmDocument>(std::move(doc), fullPath);
    documents_.push_back(document);
    recentFiles_.Add(fullPath);
    mainFrame_->UpdateRecentFileMenu();
    mainFrame_->CreateChildFrame(document);
    return document.get();
}

void CVelorineApp::RefreshAllViews() {
    for (FilmDocument* document : Documents()) document->UpdateAllViews();
    if (mainFrame_) mainFrame_->RefreshPreview();
}

void CVelorineApp::OnAppAbout() {
    CAboutDialog dialog(mainFrame_.get());
    CurrentAppDialogs().RunModal(dialog);
}

void CVelorineApp::OnOptions() { velorine::OnOptions(mainFrame_.get()); }

void CVelorineApp::OnNoir() { velorine::OnNoir(); }

void CVelorineApp::OnBlanc() { velorine::OnBlanc(); }

void CVelorineApp::OnFileOpen() {
    const QString path = CurrentAppDialogs().GetOpenFileName(
        mainFrame_.get(), QStringLiteral("Ouvrir"),
        QStringLiteral("Fichier Velorine (*.Film);;Tous les fichiers (*)"));
    if (!path.isEmpty()) OpenDocumentFile(path);
}

void CVelorineApp::OnFilePrintSetup() {
    CurrentAppDialogs().RunPrintSetup(mainFrame_.get(), printer_);
}

void CVelorineApp::OnOpenRecentFile(int index) {
    if (index < 0 || index >= recentFiles_.Files().size()) return;
    const QString path = recentFiles_.Files()[index];  // the list changes as the film opens
    if (!OpenDocumentFile(path)) {
        // A file that can no longer be opened leaves the list.
        recentFiles_.Remove(index);
        mainFrame_->UpdateRecentFileMenu();
    }
}

void CVelorineApp::OnAppExit() {
    if (mainFrame_) mainFrame_->close();
}

}  // namespace velorine
