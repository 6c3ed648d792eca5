// What the desktop tests share: a scratch profile, one object that answers everything the
// program asks (files, colours, pictures, message boxes, printing, modal dialogs), and films to
// open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPrinter>
#include <QString>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QStringPrinting.h"
#include "app/dialogs/UserInteraction.h"
#include "app/resources/ProgramData.h"
#include "app/shell/InterfaceLanguage.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "platform/Gdi.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

namespace velorine {

// Runs what is pending, windows closed with deletion included.
inline void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Records what the program asks and answers from scripts: a queue per kind of question, and
// "cancelled" (No, Cancel, or OK, for a message box) once a queue runs out.
class ScriptedInteraction : public UserInteraction {
public:
    QString OpenFileName(QWidget*, const QString& caption, const QString& filters,
                         const QString& start) override {
        lastCaption = caption;
        lastFilters = filters;
        lastStart = start;
        return Next(files).value_or(QString());
    }
    QString ChooseFolder(QWidget*, const QString& caption, const QString& start) override {
        folderQuestions.push_back({caption, start});
        return Next(folders).value_or(QString());
    }
    // The next of saves: a path, and the filter chosen (the first one when empty).
    struct SaveAnswer {
        QString path, filter;
    };
    QString SaveFileName(QWidget*, const QString& caption, const QString& proposed,
                         const QString& filters, QString* selectedFilter) override {
        saveQuestions.push_back({caption, proposed, filters});
        const SaveAnswer answer = Next(saves).value_or(SaveAnswer());
        if (selectedFilter)
            *selectedFilter = answer.filter.isEmpty() ? filters.section(QStringLiteral(";;"), 0, 0)
                                                      : answer.filter;
        return answer.path;
    }
    std::optional<COLORREF> ChooseColour(QWidget*, COLORREF initial) override {
        colourInitials.push_back(initial);
        return Next(colours).value_or(std::nullopt);
    }
    std::optional<std::string> ChoosePicture(QWidget*, const std::string& current,
                                             const QString& filter) override {
        pictureCurrents.push_back(current);
        pictureFilters.push_back(filter);
        return Next(pictures).value_or(std::nullopt);
    }
    struct Question {
        std::string text, caption;
        unsigned type;
        std::string details;
    };
    int Ask(const QString& text, const QString& caption, unsigned type) override {
        return AskWithDetails(text, {}, caption, type);
    }
    int AskWithDetails(const QString& text, const QString& details, const QString& caption,
                       unsigned type) override {
        asked.push_back({text.toStdString(), caption.toStdString(), type, details.toStdString()});
        return Next(answers).value_or(type == MB_YESNO         ? IDNO
                                      : type == MB_YESNOCANCEL ? IDCANCEL
                                                               : IDOK);
    }
    bool RunPrintDialog(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        return print ? print(printer) : false;
    }
    bool RunPrintSetup(QWidget*, QPrinter&) override {
        ++printSetups;
        return false;
    }
    // The print dialog's answer: print to the PDF file at path, pages from..to (0: all).
    void PrintToFile(const std::string& path, int from = 0, int to = 0) {
        print = [path, from, to](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            printer.setPrintRange(from ? QPrinter::PageRange : QPrinter::AllPages);
            printer.setFromTo(from, to);
            return true;
        };
    }
    // onModal acts on the dialog as the user would and returns its result; without it the
    // dialog is cancelled.
    int RunModal(QDialog& dialog) override {
        modalTitles.push_back(dialog.windowTitle());
        return onModal ? onModal(dialog) : int(QDialog::Rejected);
    }

    std::deque<QString> files;
    QString lastCaption, lastFilters, lastStart;
    std::deque<QString> folders;
    struct FolderQuestion {
        QString caption, start;
    };
    std::vector<FolderQuestion> folderQuestions;
    std::deque<SaveAnswer> saves;
    struct SaveQuestion {
        QString caption, proposed, filters;
    };
    std::vector<SaveQuestion> saveQuestions;
    std::deque<std::optional<COLORREF>> colours;
    std::vector<COLORREF> colourInitials;
    std::deque<std::optional<std::string>> pictures;
    std::vector<std::string> pictureCurrents;
    std::vector<QString> pictureFilters;
    std::deque<int> answers;
    std::vector<Question> asked;
    std::function<bool(QPrinter&)> print;
    int printDialogs = 0, printSetups = 0;
    std::function<int(QDialog&)> onModal;
    std::vector<QString> modalTitles;

    // The question at exit, as the program asks it.
    static void ExpectSettingsQuestion(const Question& question) {
        EXPECT_EQ(question.text,
                  "Vous avez modifi\u00e9 les options des velorine. Voulez-vous les sauver ?");
        EXPECT_EQ(question.caption, "Velorine");
        EXPECT_EQ(question.type, MB_YESNOCANCEL);
    }

private:
    template <typename T>
    static std::optional<T> Next(std::deque<T>& queue) {
        if (queue.empty()) return std::nullopt;
        T next = std::move(queue.front());
        queue.pop_front();
        return next;
    }
};

// A scratch folder as the configuration home (the profile is its velorine.INI), the default
// settings, and the scripted interaction for the application objects the test makes.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(scratch.Path() / "config");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        oldConfigHome = old ? old : "";
        hadConfigHome = old != nullptr;
        setenv("XDG_CONFIG_HOME", (scratch.Path() / "config").c_str(), 1);
        CoverStyle = CoverStyleRecord{};
        IsOptionsModifiees = 0;
        BackgroundImage.Load("", -1);
    }
    void TearDown() override {
        CoverStyle = CoverStyleRecord{};
        IsOptionsModifiees = 0;
        BackgroundImage.Load("", -1);
        if (hadConfigHome)
            setenv("XDG_CONFIG_HOME", oldConfigHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    std::string ProfilePath() const {
        return (scratch.Path() / "config" / "velorine.INI").string();
    }
    std::string Profile() const { return ReadBytes(ProfilePath()); }

    // A copy of an example film in the scratch folder, under name (its poster stays behind).
    QString Film(const std::string& name = "le-voyage.Film") const {
        const std::string path = scratch.File(name);
        if (!std::filesystem::exists(path))
            WriteBytes(path, ReadBytes(SourcePath("examples/le-voyage.Film")));
        return QString::fromStdString(path);
    }
    // The example film with its poster.
    static QString ExampleFilm() {
        return QString::fromStdString(SourcePath("examples/le-voyage.Film"));
    }

    ScratchDir scratch;
    ScriptedInteraction user;
    std::string oldConfigHome;
    bool hadConfigHome = false;
};

// A running program: the application object started with Arguments() for a command line, its
// main window shown and active.
class RunningAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app = std::make_unique<CVelorineApp>(&user);
        ASSERT_TRUE(app->InitInstance(Arguments()));
        frame = app->MainFrame();
        QApplication::setActiveWindow(frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    }
    void TearDown() override {
        app.reset();
        AppTest::TearDown();
    }
    virtual QStringList Arguments() const { return {}; }

    std::unique_ptr<CVelorineApp> app;
    CMainFrame* frame = nullptr;
};

// The build tree's translations, which the test binary finds beside it as the program does.
inline QStringList BuildTranslations() {
    return DataSubfolders(ProgramDataFolders(), QStringLiteral("translations"));
}

// The interface in language while it lives; French, the tests' own, again after.
class LanguageScope {
public:
    explicit LanguageScope(const QString& language,
                           const QStringList& folders = BuildTranslations()) {
        complete = SetInterfaceLanguage(language, folders);
    }
    ~LanguageScope() { SetInterfaceLanguage(QStringLiteral("fr"), {}); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    bool complete = false;
};

// A running program that speaks English.
class EnglishAppTest : public RunningAppTest {
protected:
    void SetUp() override {
        english.emplace(QStringLiteral("en"));
        ASSERT_TRUE(english->complete);
        RunningAppTest::SetUp();
    }
    void TearDown() override {
        RunningAppTest::TearDown();
        english.reset();
    }
    std::optional<LanguageScope> english;
};

}  // namespace velorine
