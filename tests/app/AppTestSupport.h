// What the desktop tests share: a scratch profile, scripted answers to every dialog and message
// box, and films to open.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPrinter>
#include <QString>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "QStringPrinting.h"
#include "app/AppDialogs.h"
#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

namespace velorine {

// Runs what is pending, windows closed with deletion included.
inline void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Records every message box and answers from a script (No, or OK, when it runs out).
class ScriptedPrompter : public MessagePrompter {
public:
    struct Question {
        std::string text, caption;
        unsigned type;
    };
    int Ask(std::string_view text, std::string_view caption, unsigned type) override {
        asked.push_back({std::string(text), std::string(caption), type});
        if (answers.empty()) return type == MB_YESNO ? IDNO : IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    std::vector<Question> asked;
};

// Answers the shell's dialogs: files to open, the print dialog (by a function that may set the
// printer up), the printer set-up, and modal boxes (recorded, then closed).
class ScriptedDialogs : public AppDialogs {
public:
    QString GetOpenFileName(QWidget*, const QString& caption, const QString& filters) override {
        lastCaption = caption;
        lastFilters = filters;
        if (files.empty()) return {};
        QString next = files.front();
        files.pop_front();
        return next;
    }
    bool RunPrintDialog(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        return print ? print(printer) : false;
    }
    bool RunPrintSetup(QWidget*, QPrinter&) override {
        ++printSetups;
        return false;
    }
    int RunModal(QDialog& dialog) override {
        if (onModal) onModal(dialog);
        modalTitles.push_back(dialog.windowTitle());
        return QDialog::Rejected;
    }
    std::deque<QString> files;
    QString lastCaption, lastFilters;
    std::function<bool(QPrinter&)> print;
    std::function<void(QDialog&)> onModal;
    int printDialogs = 0, printSetups = 0;
    std::vector<QString> modalTitles;
};

// A scratch folder as the configuration home (the profile is its velorine.INI), the default
// settings, and the scripted seams installed for the test.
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
        SetMessagePrompter(&prompter);
        SetAppDialogs(&dialogs);
    }
    void TearDown() override {
        SetAppDialogs(nullptr);
        SetMessagePrompter(nullptr);
        CoverStyle = CoverStyleRecord{};
        IsOptionsModifiees = 0;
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
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    std::string oldConfigHome;
    bool hadConfigHome = false;
};

}  // namespace velorine
