// The interface's language: chosen from the environment as desktop programs choose it, forced
// from the command line, and installed with Qt's own words, the locale and the C library's
// reasons; a third language is one more translation found beside the others.
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <map>

#include "AppTestSupport.h"
#include "app/dialogs/QtUserInteraction.h"
#include "app/dialogs/ReasonText.h"
#include "app/shell/CommandLine.h"
#include "app/shell/InterfaceLanguage.h"

using namespace velorine;

namespace {

const QStringList kFrenchEnglish = {"fr", "en"};

TEST(InterfaceLanguage, FollowsTheEnvironmentAsDesktopProgramsDo) {
    const struct {
        std::map<std::string, QString> env;
        QStringList available;
        QString language;
    } cases[] = {
        {{}, kFrenchEnglish, "fr"},  // no variable: the C locale
        {{{"LANG", "fr_FR.UTF-8"}}, kFrenchEnglish, "fr"},
        {{{"LANG", "fr_CA.UTF-8"}}, kFrenchEnglish, "fr"},
        {{{"LANG", "en_US.UTF-8"}}, kFrenchEnglish, "en"},
        {{{"LANG", "en_GB"}}, kFrenchEnglish, "en"},
        {{{"LANG", "C.UTF-8"}}, kFrenchEnglish, "fr"},
        {{{"LANG", "C"}}, kFrenchEnglish, "fr"},
        {{{"LANG", "POSIX"}}, kFrenchEnglish, "fr"},
        {{{"LANG", "de_DE.UTF-8@euro"}}, kFrenchEnglish, "en"},  // no translation
        {{{"LANG", "de_DE.UTF-8"}}, {"fr", "en", "de"}, "de"},
        {{{"LANG", "pt_BR.UTF-8"}}, {"fr", "en", "pt_BR", "pt"}, "pt_BR"},
        // In their order: LANGUAGE, LC_ALL, LC_MESSAGES, LANG; an empty one does not count.
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, kFrenchEnglish, "fr"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}},
         kFrenchEnglish,
         "en"},
        {{{"LC_MESSAGES", "C.UTF-8"}, {"LANG", "en_US.UTF-8"}}, kFrenchEnglish, "fr"},
        // LANGUAGE is a list: its first language with a translation.
        {{{"LANGUAGE", "de:fr_CA:en"}, {"LANG", "en_US.UTF-8"}}, kFrenchEnglish, "fr"},
        {{{"LANGUAGE", "es:it"}, {"LANG", "fr_FR.UTF-8"}}, kFrenchEnglish, "en"},
        {{{"LANGUAGE", "en_AU:fr"}, {"LC_ALL", "fr_FR.UTF-8"}}, kFrenchEnglish, "en"},
    };
    for (const auto& c : cases) {
        std::string said;
        for (const auto& [name, value] : c.env) said += name + "=" + value.toStdString() + " ";
        const auto getenv = [&c](const char* name) {
            const auto found = c.env.find(name);
            return found == c.env.end() ? QString() : found->second;
        };
        EXPECT_EQ(LanguageFromEnvironment(getenv, c.available), c.language) << said;
    }
}

TEST(InterfaceLanguage, TheCommandLineForcesOne) {
    EXPECT_EQ(ChooseLanguage("en", kFrenchEnglish), "en");
    EXPECT_EQ(ChooseLanguage("fr_FR.UTF-8", kFrenchEnglish), "fr");
    EXPECT_EQ(ChooseLanguage("C", kFrenchEnglish), "fr");
    EXPECT_EQ(ChooseLanguage("eo", kFrenchEnglish), "en");
    // The switch is no film, nor a switch of the shell; after /pt it is an argument like any.
    const CommandLineInfo info = ParseCommandLine({"--language=en", "/p", "a.Film"});
    EXPECT_EQ(info.m_strLanguage, "en");
    EXPECT_EQ(info.m_strFileName, "a.Film");
    EXPECT_EQ(info.m_nShellCommand, CommandLineInfo::FilePrint);
    const CommandLineInfo printTo = ParseCommandLine({"/pt", "a.Film", "--language=en", "d", "p"});
    EXPECT_EQ(printTo.m_strPrinterName, "--language=en");
    EXPECT_EQ(printTo.m_strLanguage, "");
}

// The build tree holds English; the tests' folder a third language, German.
TEST(InterfaceLanguage, TranslationsAreFoundWhereTheyAreBuilt) {
    EXPECT_EQ(AvailableLanguages(BuildTranslations()), QStringList({"fr", "en"}));
    EXPECT_EQ(AvailableLanguages(BuildTranslations() << VELORINE_TEST_TRANSLATIONS),
              QStringList({"fr", "en", "de"}));
    EXPECT_EQ(AvailableLanguages({}), QStringList({"fr"}));
}

// What the program shows but does not word itself: Qt's buttons, the locale's numbers and
// the C library's reasons.
TEST(InterfaceLanguage, QtsOwnWordsTheLocaleAndTheSystemsReasonsFollow) {
    const auto yes = [] {
        const auto box = MakeMessageBox("?", "Velorine", MB_YESNO);
        return box->button(QMessageBox::Yes)->text();
    };
    EXPECT_EQ(InterfaceLanguage(), "fr");
    EXPECT_EQ(yes(), "&Oui");
    EXPECT_EQ(QLocale().toString(1.5), "1,5");
    const QString frenchNoEntry = SystemText(ENOENT);
    EXPECT_NE(frenchNoEntry, QString::fromUtf8(std::strerror(ENOENT)));
    {
        LanguageScope english("en");
        EXPECT_TRUE(english.complete);
        EXPECT_EQ(InterfaceLanguage(), "en");
        EXPECT_EQ(yes(), "&Yes");
        EXPECT_EQ(QLocale().toString(1.5), "1.5");
        EXPECT_EQ(SystemText(ENOENT), "No such file or directory");
        EXPECT_EQ(ReasonText(SystemFailure(kNotRegularFile)), "Not a regular file");
        EXPECT_EQ(ReasonText(TooLargeFailure(SizeLimit::kFilm)),
                  "File too large (a film has at most 1 MiB)");
    }
    EXPECT_EQ(yes(), "&Oui");
    EXPECT_EQ(SystemText(ENOENT), frenchNoEntry);
    // A language without the program's translation is installed as far as it can be.
    LanguageScope missing("de", BuildTranslations());
    EXPECT_FALSE(missing.complete);
}

using ThirdLanguageTest = RunningAppTest;

// German from its tiny translation and Qt's; what it does not translate is English.
TEST_F(ThirdLanguageTest, IsOneMoreTranslationBesideTheOthers) {
    app.reset();
    LanguageScope german("de", BuildTranslations() << VELORINE_TEST_TRANSLATIONS);
    ASSERT_TRUE(german.complete);
    app = std::make_unique<CVelorineApp>(&user);
    ASSERT_TRUE(app->InitInstance({}));
    frame = app->MainFrame();
    const QList<QMenu*>& menus = frame->Menus(MenuBar::NoDocument);
    EXPECT_EQ(menus[0]->title(), "&Datei");
    EXPECT_EQ(menus[1]->title(), "&Colors");
    EXPECT_EQ(frame->Action(ID_FILE_NEW)->text(), "&Neuer Film\tCtrl+N");
    frame->Action(ID_FILE_NEW)->trigger();
    ASSERT_EQ(user.modalTitles.size(), 1u);
    EXPECT_EQ(user.modalTitles[0], "Filmeigenschaften");
    const auto box = MakeMessageBox("?", "Velorine", MB_YESNO);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Ja");
    app.reset();
}

}  // namespace
