// The menus made from the command table: every item's text, shortcut and prompt as the user
// sees them, and no two items of a menu answering the same underlined letter.
#include <QMenu>
#include <QTest>
#include <functional>
#include <optional>

#include "AppTestSupport.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

using namespace velorine;

namespace {

// The letter after the single '&' of an item's text (before its tab), in lower case.
std::optional<QChar> Mnemonic(const QString& text) {
    // Only the part before the tab is searched: "&Ouvrir...\tCtrl+O" is cut to "&Ouvrir...", so
    // nothing in the spelled shortcut can be taken for a mnemonic.
    const QString shown = text.section(u'\t', 0, 0);
    // Stopping one short of the end keeps shown[i + 1] in range. An empty text or a lone '&' at
    // the end therefore has no mnemonic.
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        if (shown[i] != u'&') continue;
        // In "Tom && &Jerry" the first '&' is followed by another, so both are stepped over and
        // the search goes on to the 'J'. Without the extra step the second '&' would be read as a
        // marker and the space after it returned.
        if (shown[i + 1] != u'&') return shown[i + 1].toLower();
        ++i;  // "&&" is a '&' shown
    }
    return std::nullopt;
}

// The pairs of visible items that share a mnemonic, "first / second", one a line, but the one
// pair the program has always had.
std::string SharedMnemonics(const QList<QAction*>& items) {
    // Matched against the whole text of an item, tab and shortcut included, so rewording either
    // item ends the exception. The texts are French, so an English menu gets no exception from it.
    const QStringList allowed = {QString::fromUtf8("&Ouvrir...\tCtrl+O"),
                                 QString::fromUtf8("C&onfiguration de l'impression...")};
    QStringList shared;
    // Starting j after i meets each pair once and no item with itself. Three items on one letter
    // give up to three lines.
    for (qsizetype i = 0; i < items.size(); ++i)
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            const QAction* a = items[i];
            const QAction* b = items[j];
            // A hidden item cannot be reached by its letter, so it may reuse one that a visible
            // item has.
            if (!a->isVisible() || !b->isVisible() || a->isSeparator() || b->isSeparator())
                continue;
            const std::optional<QChar> letter = Mnemonic(a->text());
            // Once letter is known to hold a value, comparing it with an empty optional gives
            // unequal, so an item without a mnemonic clashes with nothing.
            if (!letter || letter != Mnemonic(b->text())) continue;
            // Both items must be in the list: either of them against some third item on 'o' is
            // still reported.
            if (allowed.contains(a->text()) && allowed.contains(b->text())) continue;
            shared << a->text() + " / " + b->text();
        }
    // No clash gives an empty string, which is what the callers compare with; otherwise the
    // failure message names the offending pairs.
    return shared.join(u'\n').toStdString();
}

// Checks the two helpers themselves, since the menu tests below would pass without a word if
// Mnemonic missed letters.
TEST(Mnemonics, AreFoundAndComparedWithoutRegardToCase) {
    EXPECT_EQ(Mnemonic("Barre d'\u00e9&tat"), QChar(u't'));
    EXPECT_EQ(Mnemonic("&Ouvrir...\tCtrl+O"), QChar(u'o'));
    EXPECT_EQ(Mnemonic("Tom && &Jerry"), QChar(u'j'));
    EXPECT_EQ(Mnemonic("Fichier r\u00e9cent"), std::nullopt);
    EXPECT_EQ(Mnemonic("Fe&n\u00eatre"), QChar(u'n'));

    QMenu menu;
    menu.addAction("&Ouvrir...\tCtrl+O");
    menu.addAction("C&onfiguration de l'impression...");
    EXPECT_EQ(SharedMnemonics(menu.actions()), "");
    menu.addAction("&Options");
    // All three items answer 'o', yet only two of the three pairs are listed: the one between the
    // first two items is the exception.
    EXPECT_EQ(SharedMnemonics(menu.actions()),
              "&Ouvrir...\tCtrl+O / &Options\nC&onfiguration de l'impression... / &Options");
    menu.actions().back()->setVisible(false);
    EXPECT_EQ(SharedMnemonics(menu.actions()), "");
}

using CommandTableTest = RunningAppTest;

// Every menu with all it can hold: ten recent files and a list of windows.
void ExpectNoSharedMnemonics(CVelorineApp& app, const std::function<QString(std::string)>& film) {
    // A failed ASSERT leaves only this function, which must return void for that; the calling test
    // goes on with its next statement.
    for (int i = 1; i <= 11; ++i)
        ASSERT_NE(app.OpenDocumentFile(film("film-" + std::to_string(i) + ".Film")), nullptr);
    // Both bars are checked with the films open, whichever of them is on screen.
    for (const MenuBar bar : {MenuBar::NoDocument, MenuBar::Document}) {
        QList<QAction*> titles;
        for (QMenu* menu : app.MainFrame()->Menus(bar)) {
            titles << menu->menuAction();
            // Qt sends this signal just before a menu opens. Sending it by hand lets anything that
            // fills the menu at that moment run, without a popup on screen.
            emit menu->aboutToShow();
            // An empty menu would pass the check below without proving anything.
            ASSERT_GT(menu->actions().size(), 0);
            EXPECT_EQ(SharedMnemonics(menu->actions()), "") << menu->title().toStdString();
        }
        // The titles compete for letters as the items of one menu do. A menu's own action carries
        // its title as text, so the same helper serves; the list starts afresh for each bar.
        EXPECT_EQ(SharedMnemonics(titles), "") << "menu bar " << int(bar);
    }
}

TEST_F(CommandTableTest, NoTwoItemsOfAMenuShareTheirMnemonic) {
    ExpectNoSharedMnemonics(*app, [this](const std::string& name) { return Film(name); });
}

// English has its own letters, and not even the one pair French has always shared.
TEST_F(EnglishAppTest, NoTwoItemsOfAMenuShareTheirMnemonicInEnglish) {
    ExpectNoSharedMnemonics(*app, [this](const std::string& name) { return Film(name); });
    // Here the two commands that share 'o' in French answer 'o' and 'r'.
    EXPECT_EQ(frame->Action(ID_FILE_OPEN)->text(), "&Open\u2026\tCtrl+O");
    EXPECT_EQ(frame->Action(ID_FILE_PRINT_SETUP)->text(), "P&rint Setup\u2026");
}

TEST_F(CommandTableTest, ShortcutsAreSpelledOnceAndWorkWithEitherMenuBar) {
    for (const Command& command : Commands()) {
        // An empty string marks a command without a shortcut; the pointer is read here, so it must
        // not be null.
        if (!*command.keys) continue;
        SCOPED_TRACE(command.text);
        const QKeySequence keys = frame->Action(command.id)->shortcut();
        // A key sequence can hold several strokes pressed one after the other; each shortcut here
        // must be a single one.
        EXPECT_EQ(keys.count(), 1);
        // The portable form is not translated, so it can be compared with the table in any
        // language, while the menu text may show a French key name such as "Alt+Entrée".
        EXPECT_EQ(keys.toString(QKeySequence::PortableText), command.keys);
        // The action must belong to the window itself: one held only by the menus of a bar could
        // lose its shortcut when the other bar takes its place.
        EXPECT_TRUE(frame->actions().contains(frame->Action(command.id)));
    }
}

// The items as the two menu bars show them: text, then the status prompt and the tooltip.
TEST_F(CommandTableTest, EveryItemShowsItsTextAndPrompt) {
    // Writes a bar as plain lines, a title at the margin and its items indented by two spaces, so
    // one comparison covers wording, order and missing or extra items.
    const auto items = [&](MenuBar bar) {
        QStringList lines;
        for (QMenu* menu : frame->Menus(bar)) {
            lines << menu->title();
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    lines << "  " + a->text() + " | " + a->statusTip() + " | " + a->toolTip();
        }
        return lines.join(u'\n').toStdString();
    };
    // Joins the expected lines just as items does, so a failure can be read line by line.
    const auto text = [](const QStringList& lines) { return lines.join(u'\n').toStdString(); };
    // Nothing between the two bars means that the item must have an empty status prompt. The
    // tooltip is still expected, without the '&'.
    const QStringList colours = {"&Couleurs", "  &Noir |  | Noir", "  &Blanc |  | Blanc",
                                 "  &Options |  | Options"};
    const QStringList view = {
        "&Affichage", "  &Barre d'outils | Affiche ou masque la barre d'outils | Barre d'outils",
        "  Barre d'\u00e9&tat | Affiche ou masque la barre d'\u00e9tat | Barre d'\u00e9tat"};
    const QStringList help = {
        "&?", "  A&ide de Velorine\tF1 | Affiche le guide de l'utilisateur | Aide de Velorine",
        "  &A propos de Velorine... | Affiche des informations sur le programme, le "
        "num\u00e9ro de version et le copyright | A propos de"};
    // The lines from here to exit stand in the first menu of both bars. They are written once, so
    // a text that differed between the bars would fail one of the comparisons.
    const QString newFilm =
        "  &Nouveau film\tCtrl+N | Cr\u00e9e une nouvelle jaquette | Nouveau film";
    const QString open = "  &Ouvrir...\tCtrl+O | Ouvre un document existant | Ouvrir";
    const QString import =
        "  I&mporter une collection... | \u00c9crit les films d'une collection dans un dossier "
        "et ouvre le premier | Importer une collection";
    const QString setup =
        "  C&onfiguration de l'impression... | Change les options d'imprimante et "
        "d'impression | Configuration de l'impression";
    const QString calibrate =
        "  &Calibrer l'imprimante... | Imprime une page de calibration et corrige la position "
        "des jaquettes imprim\u00e9es | Calibrer l'imprimante";
    // No film has been opened in this test, so the recent files are expected as this single item,
    // without prompt.
    const QString recent = "  Fichier r\u00e9cent |  | Fichier r\u00e9cent";
    const QString exit =
        "  &Quitter\tCtrl+Q | Ferme l'application ; propose d'enregistrer les documents | "
        "Quitter";
    EXPECT_EQ(
        items(MenuBar::NoDocument),
        text(QStringList({"&Fichier", newFilm, open, import, setup, calibrate, recent, exit}) +
             colours + view + help));
    // The four lines added after view have no title before them because they continue that same
    // menu, which is longer in this bar. The window menu then comes before help, and lists no
    // window since no film is open.
    EXPECT_EQ(
        items(MenuBar::Document),
        text(
            QStringList(
                {"&Fichier", newFilm, open, import,
                 "  &Fermer\tCtrl+W | Ferme le document actif | Fermer",
                 "  &Enregistrer\tCtrl+S | Enregistre le document actif | Enregistrer",
                 "  Enregistrer &sous... | Enregistre le document actif sous un nouveau nom | "
                 "Enregistrer sous",
                 "  &Propri\u00e9t\u00e9s du film...\tAlt+Entr\u00e9e | Modifie les textes et "
                 "l'affiche du film actif | Propri\u00e9t\u00e9s du film",
                 "  &Imprimer...\tCtrl+P | Imprime le document actif | Imprimer",
                 "  Imprimer to&us les films ouverts... | Imprime les jaquettes de tous les "
                 "films ouverts, une par page | Imprimer tous les films",
                 "  Aper\u00e7u a&vant impression | Affiche des pages enti\u00e8res | Aper\u00e7u "
                 "avant impression",
                 setup, calibrate,
                 "  E&xporter... | Enregistre la jaquette du document actif en PDF, PNG ou SVG | "
                 "Exporter",
                 "  Exporter &tous les films ouverts... | Enregistre les jaquettes de tous les "
                 "films ouverts dans un PDF, une par page | Exporter tous les films",
                 recent, exit}) +
            colours + view +
            QStringList(
                {"  Ta&ille r\u00e9elle | Affiche les jaquettes \u00e0 leur taille r\u00e9elle | "
                 "Taille r\u00e9elle",
                 "  &Ajuster \u00e0 la fen\u00eatre | Affiche chaque jaquette enti\u00e8re dans sa "
                 "fen\u00eatre | Ajuster \u00e0 la fen\u00eatre",
                 "  Zoom a&vant\tCtrl++ | Agrandit l'affichage des jaquettes | Zoom avant",
                 "  Zoom a&rri\u00e8re\tCtrl+- | R\u00e9duit l'affichage des jaquettes | Zoom "
                 "arri\u00e8re"}) +
            QStringList(
                {"Fe&n\u00eatre",
                 "  &Nouvelle fen\u00eatre | Ouvre une nouvelle fen\u00eatre pour le document "
                 "actif | Nouvelle fen\u00eatre",
                 "  &Cascade | R\u00e9organise les fen\u00eatres en cascade | Cascade",
                 "  &Mosa\u00efque | R\u00e9organise les fen\u00eatres en une mosa\u00efque | "
                 "Mosa\u00efque",
                 "  &R\u00e9organiser les ic\u00f4nes | R\u00e9organise les ic\u00f4nes en bas de "
                 "la fen\u00eatre | R\u00e9organise les ic\u00f4nes"}) +
            help));
}

}  // namespace
