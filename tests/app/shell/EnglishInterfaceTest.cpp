// The English interface: every menu item, prompt and tooltip, every dialog's title and the
// message boxes the person meets are English, none left French; and the language of the
// environment decides which one the new-film dialog speaks.
#include <QMenu>
#include <QTest>
#include <map>

#include "AppTestSupport.h"
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/document/FilmDocument.h"
#include "app/help/HelpWindow.h"
#include "app/shell/CommandTable.h"
#include "app/shell/InterfaceLanguage.h"

using namespace velorine;

namespace {

// French gives itself away by its letters and its quotes; the program's English has none of them.
bool LooksFrench(const QString& text) {
    static const QString marks = QString::fromUtf8("àâçéèêëîïôûùüœÀÂÇÉÈÊÎÔÛ«»");
    for (const QChar c : text)
        if (marks.contains(c)) return true;
    return false;
}

// Texts that are the same words in both languages.
const QStringList kSameInBoth = {"&Cascade"};

TEST_F(EnglishAppTest, EveryMenuItemPromptAndTooltipIsEnglish) {
    ASSERT_NE(app->OpenDocumentFile(Film()), nullptr);
    for (QMenu* menu : frame->Menus(MenuBar::Document)) {
        EXPECT_FALSE(LooksFrench(menu->title())) << menu->title().toStdString();
        bool found = false;
        for (const MenuInfo& info : kMenus) found = found || menu->title() == info.title;
        EXPECT_FALSE(found) << "untranslated menu " << menu->title().toStdString();
    }
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.text);
        const QAction* action =
            command.id == ID_FILE_MRU_FILE1 ? nullptr : frame->Action(command.id);
        if (!action) continue;
        const QString text = action->text().section(u'\t', 0, 0);
        for (const auto& [shown, french] :
             {std::pair{text, command.text}, std::pair{action->statusTip(), command.prompt},
              std::pair{action->toolTip(), command.toolTip}}) {
            if (!*french) continue;
            EXPECT_FALSE(LooksFrench(shown)) << shown.toStdString();
            if (!kSameInBoth.contains(shown)) {
                EXPECT_NE(shown, QString::fromUtf8(french));
            }
        }
    }
    EXPECT_EQ(frame->Action(ID_FILM_PROPERTIES)->text(), "Film Propert&ies\u2026\tAlt+Enter");
    EXPECT_EQ(frame->MessageText(), "Ready");
}

// Each of the program's own windows, dialogs and questions, as the person meets them.
TEST_F(EnglishAppTest, WindowTitlesAndMessagesAreEnglish) {
    std::vector<QString> said;
    user.onModal = [&](QDialog& dialog) {
        said.push_back(dialog.windowTitle());
        for (QWidget* child : dialog.findChildren<QWidget*>())
            if (const QString text = child->property("text").toString(); !text.isEmpty())
                said.push_back(text);
        return int(QDialog::Rejected);
    };
    frame->Action(ID_FILE_NEW)->trigger();
    frame->Action(ID_COULEURS_OPTIONS)->trigger();
    frame->Action(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(user.modalTitles,
              (std::vector<QString>{"Film Properties", "Options", "About Velorine"}));
    frame->Action(ID_HELP_FINDER)->trigger();
    ASSERT_NE(app->Help(), nullptr);
    said.push_back(app->Help()->windowTitle());
    said.push_back(frame->windowTitle());

    EXPECT_EQ(app->OpenDocumentFile(QString::fromStdString(scratch.File("absent.Film"))), nullptr);
    FilmDocument* film = app->Documents().at(0);  // the new film, "Untitled"
    FilmTexts texts = film->Edit().Texts();
    texts.title = "Kate";
    film->SetTexts(texts);
    film->OnCloseDocument();  // the question answered Cancel: it stays
    frame->Action(ID_COULEURS_NOIR)->trigger();
    app->ExitInstance();
    ASSERT_EQ(user.asked.size(), 3u);
    EXPECT_EQ(user.asked[0].text, "Cannot open the document \u201c" + scratch.File("absent.Film") +
                                      "\u201d.\nNo such file or directory");
    EXPECT_EQ(user.asked[1].text, "Save changes to \u201cUntitled\u201d?");
    EXPECT_EQ(user.asked[2].text,
              "You have changed the Velorine options. Do you want to save them?");
    for (const auto& question : user.asked) said.push_back(QString::fromStdString(question.text));
    for (const QString& text : said) EXPECT_FALSE(LooksFrench(text)) << text.toStdString();
}

using LanguageOfTheEnvironmentTest = AppTest;

// A new film's properties speak the language of the environment: English for English,
// French for French and where the locale names no language.
TEST_F(LanguageOfTheEnvironmentTest, ChoosesTheNewFilmDialogsWords) {
    const struct {
        const char* lang;
        const char* title;
    } cases[] = {
        {"en_US.UTF-8", "Film Properties"},
        {"fr_FR.UTF-8", "Propri\u00e9t\u00e9s du film"},
        {"C.UTF-8", "Propri\u00e9t\u00e9s du film"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const QString language = LanguageFromEnvironment(
            [&c](const char* name) {
                return qstrcmp(name, "LANG") == 0 ? QString(c.lang) : QString();
            },
            AvailableLanguages(BuildTranslations()));
        LanguageScope scope(language);
        user.modalTitles.clear();
        CVelorineApp app(&user);
        ASSERT_TRUE(app.InitInstance({}));
        app.MainFrame()->Action(ID_FILE_NEW)->trigger();
        ASSERT_EQ(user.modalTitles.size(), 1u);
        EXPECT_EQ(user.modalTitles[0], QString::fromUtf8(c.title));
        for (FilmDocument* film : app.Documents()) film->SetClosing();
    }
}

}  // namespace
