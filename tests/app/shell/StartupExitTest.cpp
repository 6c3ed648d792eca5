// Start-up from the command line and the exit: the film opened before the window shows, a film
// that cannot be opened, the switches, the settings question and the recent-file list.
#include <sys/stat.h>

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cerrno>

#include "AppTestSupport.h"
#include "app/dialogs/ReasonText.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "platform/FailureReason.h"
#include "platform/ProfileFile.h"

using namespace velorine;

namespace {

// Notes how many document windows the main window holds each time it is shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* frame = qobject_cast<CMainFrame*>(watched))
                windowsAtShow.push_back(int(frame->MdiArea()->subWindowList().size()));
        return false;
    }
    std::vector<int> windowsAtShow;
};

class StartupExitTest : public AppTest {
protected:
    // One run of the program: start with arguments, optionally act, close the window, exit.
    int Run(const QStringList& arguments, const std::function<void(CVelorineApp&)>& act = {}) {
        CVelorineApp app(&user);
        if (!app.InitInstance(arguments)) return app.ExitInstance();
        if (act) act(app);
        app.MainFrame()->close();
        Settle();
        return app.ExitInstance();
    }
};

TEST_F(StartupExitTest, CommandLineFilmIsOpenWhenTheWindowFirstShows) {
    ShowWatcher watcher;
    CVelorineApp app(&user);
    ASSERT_TRUE(app.InitInstance({Film()}));
    EXPECT_EQ(watcher.windowsAtShow, std::vector<int>({1}));
    EXPECT_EQ(app.MainFrame()->windowTitle(), "Velorine - le-voyage.Film");
    EXPECT_EQ(app.MainFrame()->menuBar()->actions().size(), 5);  // the document window's menu bar
}

TEST_F(StartupExitTest, WindowsBelongToTheLauncherByItsName) {
    CVelorineApp app(&user);
    // On Wayland, the windows' app id.
    const QString name = QGuiApplication::desktopFileName();
    EXPECT_EQ(name, "io.github.velorine.Velorine");
    EXPECT_TRUE(
        QFileInfo::exists(QString::fromStdString(SourcePath("packaging/")) + name + ".desktop"));
}

// The reason is the system's or our own, in French whatever the machine's language.
TEST_F(StartupExitTest, FilmThatCannotBeOpenedEndsTheProgramWithoutAWindow) {
    std::filesystem::create_directory(scratch.File("dossier.Film"));
    ASSERT_EQ(mkfifo(scratch.File("tube.Film").c_str(), 0600), 0);
    WriteBytes(scratch.File("gros.Film"), std::string((1 << 20) + 1, 'x'));
    const struct {
        std::string path;
        FailureReason reason;
    } cases[] = {
        {scratch.File("absent.Film"), SystemFailure(ENOENT)},
        {scratch.File("dossier.Film"), SystemFailure(EISDIR)},
        {scratch.File("tube.Film"), SystemFailure(kNotRegularFile)},
        {scratch.File("gros.Film"), TooLargeFailure(SizeLimit::kFilm)},
    };
    // A line of its own: a sentence.
    EXPECT_EQ(ReasonText(SystemFailure(kNotRegularFile)), "Ce n'est pas un fichier ordinaire");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        user.asked.clear();
        ShowWatcher watcher;
        CVelorineApp app(&user);
        EXPECT_FALSE(app.InitInstance({QString::fromStdString(c.path)}));
        EXPECT_TRUE(watcher.windowsAtShow.empty());
        ASSERT_EQ(user.asked.size(), 1u);
        EXPECT_EQ(user.asked[0].type, MB_OK);
        EXPECT_EQ(user.asked[0].caption, "Velorine");
        EXPECT_EQ(user.asked[0].text, "Impossible d'ouvrir le document « " + c.path + " ».\n" +
                                          ReasonText(c.reason).toStdString());
        EXPECT_NE(app.ExitInstance(), 0);
    }
}

TEST_F(StartupExitTest, SwitchesWithoutAFileStartAsWithoutArguments) {
    for (const char* flag :
         {"/dde", "-Unregister", "/Unregserver", "/Embedding", "-Automation", "/p", "-pt"}) {
        SCOPED_TRACE(flag);
        CVelorineApp app(&user);
        ASSERT_TRUE(app.InitInstance({flag}));
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_TRUE(app.Documents().empty());
        EXPECT_EQ(app.MainFrame()->menuBar()->actions().size(),
                  4);  // the menu bar without documents
        EXPECT_TRUE(user.asked.empty());
    }
}

TEST_F(StartupExitTest, ExitQuestionAndWhatItWrites) {
    struct Case {
        const char* name;
        std::optional<CommandId> command;
        int answer;
        bool asked;
        const char* fond;  // CouleurFondVelorine in the profile, or null when absent
    };
    const Case cases[] = {
        {"nothing changed", std::nullopt, IDYES, false, nullptr},
        {"Noir then No", ID_COULEURS_NOIR, IDNO, true, nullptr},
        {"Blanc then Yes", ID_COULEURS_BLANC, IDYES, true, "16777215"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(ProfilePath());
        IsOptionsModifiees = 0;
        user.asked.clear();
        user.answers = {c.answer};
        EXPECT_EQ(Run({Film()},
                      [&](CVelorineApp& app) {
                          if (c.command) app.MainFrame()->Action(*c.command)->trigger();
                      }),
                  0);
        ASSERT_EQ(user.asked.size(), c.asked ? 1u : 0u);
        if (c.asked) ScriptedInteraction::ExpectSettingsQuestion(user.asked[0]);
        const ProfileFile profile = ProfileFile::Load(ProfilePath());
        const auto fond = profile.Find("Settings", "CouleurFondVelorine");
        EXPECT_EQ(fond.has_value(), c.fond != nullptr);
        if (c.fond && fond) {
            EXPECT_EQ(*fond, c.fond);
        }
        // The recent-file list is written whatever the answer.
        EXPECT_EQ(profile.GetString("Recent File List", "File1", ""), Film().toStdString());
    }
}

TEST_F(StartupExitTest, TheSettingsQuestionComesBeforeTheWindowGoesAndCancelKeepsItRunning) {
    CVelorineApp app(&user);
    ASSERT_TRUE(app.InitInstance({Film()}));
    app.MainFrame()->Action(ID_COULEURS_NOIR)->trigger();
    user.answers = {IDCANCEL};
    app.MainFrame()->Action(ID_APP_EXIT)->trigger();
    Settle();
    ASSERT_EQ(user.asked.size(), 1u);
    ScriptedInteraction::ExpectSettingsQuestion(user.asked[0]);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.Documents().size(), 1u);
    EXPECT_FALSE(ProfileFile::Load(ProfilePath()).Find("Settings", "CouleurFondVelorine"));
    // Asked again on the next try, and once only: Oui writes, the exit asks nothing more.
    user.answers = {IDYES};
    app.MainFrame()->Action(ID_APP_EXIT)->trigger();
    Settle();
    EXPECT_FALSE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(user.asked.size(), 2u);
    EXPECT_EQ(ProfileFile::Load(ProfilePath()).Find("Settings", "CouleurFondVelorine"), "0");
}

TEST_F(StartupExitTest, FailedSaveOfTheSettingsIsReported) {
    // The configuration "folder" is a file: the profile cannot be written.
    WriteBytes(scratch.File("not-a-folder"), "x");
    setenv("XDG_CONFIG_HOME", scratch.File("not-a-folder").c_str(), 1);
    user.answers = {IDYES};
    Run({}, [](CVelorineApp& app) { app.MainFrame()->Action(ID_COULEURS_NOIR)->trigger(); });
    ASSERT_EQ(user.asked.size(), 2u);
    EXPECT_EQ(user.asked[1].type, MB_OK);
    EXPECT_NE(user.asked[1].text.find("options"), std::string::npos);
    EXPECT_NE(user.asked[1].text.find("not-a-folder/velorine.INI"), std::string::npos);
    EXPECT_NE(user.asked[1].text.find("\n" + ReasonText(SystemFailure(ENOTDIR)).toStdString()),
              std::string::npos);
}

TEST_F(StartupExitTest, RecentFileListKeepsTenFilesAcrossRuns) {
    QStringList opened;
    for (int i = 1; i <= 12; ++i) opened << Film("film-" + std::to_string(i) + ".Film");
    Run({}, [&](CVelorineApp& app) {
        for (const QString& film : opened) ASSERT_NE(app.OpenDocumentFile(film), nullptr);
        // The answer to the question (No) does not keep the list from being saved.
        app.MainFrame()->Action(ID_COULEURS_BLANC)->trigger();
    });
    QStringList expected;
    for (int i = 11; i >= 2; --i) expected << opened[i];

    CVelorineApp next(&user);
    ASSERT_TRUE(next.InitInstance({}));
    EXPECT_EQ(next.RecentFiles().Files(), expected);
    const ProfileFile profile = ProfileFile::Load(ProfilePath());
    EXPECT_EQ(profile.GetString("Recent File List", "File10", ""), opened[2].toStdString());
    EXPECT_EQ(profile.Find("Recent File List", "File11"), std::nullopt);

    // Reopening an entry moves it to the top.
    next.OnOpenRecentFile(3);
    EXPECT_EQ(next.RecentFiles().Files().front(), expected[3]);
    EXPECT_EQ(next.RecentFiles().Files().size(), 10);
}

// A film whose name ends in a space comes back from "Fichier > 1" as itself, not as the film
// without the space beside it.
TEST_F(StartupExitTest, RecentFileKeepsItsExactPathAcrossRuns) {
    const QString spaced = Film("voyage.Film ");
    WriteBytes(scratch.File("voyage.Film"), "Un autre film\n");
    Run({spaced});

    CVelorineApp app(&user);
    ASSERT_TRUE(app.InitInstance({}));
    QAction* first = nullptr;
    for (QAction* item : app.MainFrame()->Menus(MenuBar::NoDocument).front()->actions())
        if (item->isVisible() && item->text().startsWith("&1 ")) first = item;
    ASSERT_NE(first, nullptr);
    first->trigger();
    ASSERT_EQ(app.Documents().size(), 1u);
    EXPECT_EQ(app.Documents().front()->PathName(), spaced);
    EXPECT_EQ(app.Documents().front()->Doc().m_strTitre, "Le Voyage");
    EXPECT_TRUE(user.asked.empty());
}

TEST_F(StartupExitTest, RecentFileThatIsGoneLeavesTheList) {
    const QString film = Film("gone.Film");
    Run({film});
    std::filesystem::remove(film.toStdString());
    CVelorineApp app(&user);
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_EQ(app.RecentFiles().Files(), QStringList({film}));
    app.OnOpenRecentFile(0);
    EXPECT_EQ(user.asked.size(), 1u);
    EXPECT_TRUE(app.RecentFiles().Files().isEmpty());
    EXPECT_TRUE(app.Documents().empty());
}

}  // namespace
