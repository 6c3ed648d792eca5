// The user's guide: F1 and "A&ide de Velorine" show it in a window of the program's own, in the
// interface's language, from the build tree as from an installed program; every page holds
// the same sections and shows pictures that are there.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <set>

#include "AppTestSupport.h"
#include "app/help/HelpWindow.h"
#include "app/help/UserGuide.h"

using namespace velorine;

namespace {

// The guide shown: its window after F1 on the main window.
HelpWindow* PressF1(CMainFrame* frame, CVelorineApp& app) {
    QTest::keyClick(frame, Qt::Key_F1);
    Settle();
    return app.Help();
}

using HelpWindowTest = RunningAppTest;

TEST_F(HelpWindowTest, F1ShowsTheGuideInTheInterfacesLanguage) {
    HelpWindow* help = PressF1(frame, *app);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Aide de Velorine");
    EXPECT_TRUE(help->Browser()->source().toLocalFile().endsWith("help/guide/fr.html"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains("guide de l'utilisateur"));
    // Pictures beside the pages, as installed.
    const QVariant picture =
        help->Browser()->loadResource(QTextDocument::ImageResource, QUrl("../properties.png"));
    EXPECT_FALSE(QImage::fromData(picture.toByteArray()).isNull());
    // Once open, F1 brings the same window up.
    EXPECT_EQ(PressF1(frame, *app), help);
    QTest::keyClick(help, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(app->Help(), nullptr);
}

TEST_F(EnglishAppTest, F1ShowsTheEnglishGuide) {
    HelpWindow* help = PressF1(frame, *app);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Velorine Help");
    EXPECT_TRUE(help->Browser()->source().toLocalFile().endsWith("help/guide/en.html"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains("User's Guide"));
}

// The item sits above the About box's in the "?" menu, a separator between them.
TEST_F(HelpWindowTest, TheHelpMenuHoldsTheGuideAboveTheAboutBox) {
    const QList<QAction*> items = frame->Menus(MenuBar::NoDocument).back()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], frame->Action(ID_HELP_FINDER));
    EXPECT_EQ(items[0]->text(), "A&ide de Velorine\tF1");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], frame->Action(ID_APP_ABOUT));
}

TEST(UserGuide, APageOfTheLanguageElseTheEnglishOne) {
    ScratchDir dir;
    const QString first = QString::fromStdString(dir.File("first"));
    const QString second = QString::fromStdString(dir.File("second"));
    for (const QString& page : {first + "/guide/en.html", second + "/guide/fr.html",
                                second + "/guide/en.html", second + "/guide/pt.html"}) {
        QDir().mkpath(QFileInfo(page).path());
        WriteBytes(page.toStdString(), "<html></html>");
    }
    const QStringList folders = {first, second};
    EXPECT_EQ(UserGuidePage("fr", folders), second + "/guide/fr.html");
    EXPECT_EQ(UserGuidePage("en", folders), first + "/guide/en.html");
    EXPECT_EQ(UserGuidePage("pt_BR", folders), second + "/guide/pt.html");
    EXPECT_EQ(UserGuidePage("de", folders), first + "/guide/en.html");
    EXPECT_EQ(UserGuidePage("fr", {}), "");
}

// Every page of the guide links its sections, holds those of every other page, and shows
// pictures that are there.
TEST(UserGuide, PagesHoldTheSameSectionsAndTheirPictures) {
    const QDir guide(QString::fromStdString(SourcePath("docs/guide")));
    const QStringList pages = guide.entryList({"*.html"}, QDir::Files);
    ASSERT_GE(pages.size(), 2);
    std::set<QString> firstSections;
    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        const QString html = QString::fromStdString(ReadBytes(guide.filePath(name).toStdString()));
        std::set<QString> sections, links;
        for (const auto& m : QRegularExpression("<a name=\"([^\"]+)\"").globalMatch(html))
            sections.insert(m.captured(1));
        for (const auto& m : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(html))
            links.insert(m.captured(1));
        EXPECT_EQ(links, sections);
        if (firstSections.empty()) firstSections = sections;
        EXPECT_EQ(sections, firstSections);
        for (const auto& m : QRegularExpression("<img src=\"([^\"]+)\"").globalMatch(html))
            EXPECT_TRUE(QFileInfo::exists(guide.filePath(m.captured(1))))
                << m.captured(1).toStdString();
        EXPECT_FALSE(html.contains("http://") || html.contains("https://"));
    }
}

}  // namespace
