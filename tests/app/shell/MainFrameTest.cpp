// The main window: which menu bar shows when, the prompts in the status bar, the toolbar, the
// bars' check marks and the keyboard's way into the menus.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "AccessibleChecks.h"
#include "AppTestSupport.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MessagePane.h"
#include "app/shell/VelorineApp.h"

using namespace velorine;

namespace {

// Drives the main window through its actions, made-up key, pointer and context-menu events and
// direct calls, then reads back the menus, status bar, toolbar and document windows. Small helpers
// turn a menu bar or a menu into text, so that one expectation compares a whole layout. All tests
// but the one on message fitting share a fixture whose base supplies app, frame and user. Dialogs
// are answered by a handler placed in user.onModal before the command is triggered, and what it
// recorded is checked afterwards.
QStringList MenuBarTitles(const CMainFrame& frame) {
    QStringList titles;
    for (QAction* a : frame.menuBar()->actions()) titles << a->text();
    return titles;
}

// A menu as one line: items by text, "-" for separators, hidden items left out, "(grisé)" after
// disabled ones.
QString Layout(const QMenu& menu) {
    QStringList items;
    for (QAction* a : menu.actions()) {
        // A hidden action stays in the menu's list, so without this skip it would turn up in the
        // line although nobody can see it.
        if (!a->isVisible()) continue;
        if (a->isSeparator())
            items << "-";
        else
            items << a->text() + (a->isEnabled() ? "" : " (grisé)");
    }
    return items.join(" | ");
}

// The title must match to the letter, ampersand included. A title that is not in the present menu
// bar gives null, and the tests dereference the result without looking.
QMenu* MenuNamed(const CMainFrame& frame, const QString& title) {
    for (QAction* a : frame.menuBar()->actions())
        if (a->text() == title) return a->menu();
    return nullptr;
}

class MainFrameTest : public RunningAppTest {
protected:
    // A failed ASSERT leaves this helper only, not the test that called it, so the test then goes
    // on without a film. The events are run so that what the opening has queued is done before the
    // menus are read.
    void OpenFilm() {
        ASSERT_NE(app->OpenDocumentFile(Film()), nullptr);
        QApplication::processEvents();
    }
};

// The two lists differ by the window menu alone, which stands just before the last entry while a
// document window is open.
const QStringList kNoDocumentMenus = {"&Fichier", "&Couleurs", "&Affichage", "&?"};
const QStringList kDocumentMenus = {"&Fichier", "&Couleurs", "&Affichage", "Fe&nêtre", "&?"};

TEST_F(MainFrameTest, MenuBarFollowsTheActiveDocumentWindow) {
    EXPECT_EQ(MenuBarTitles(*frame), kNoDocumentMenus);
    EXPECT_EQ(frame->windowTitle(), "Velorine");

    OpenFilm();
    EXPECT_EQ(MenuBarTitles(*frame), kDocumentMenus);
    EXPECT_EQ(frame->windowTitle(), "Velorine - le-voyage.Film");

    frame->ActiveMdiChild()->close();
    // The return to the bare menu bar and title is read after settling, not straight after the
    // close.
    Settle();
    EXPECT_EQ(MenuBarTitles(*frame), kNoDocumentMenus);
    EXPECT_EQ(frame->windowTitle(), "Velorine");
}

TEST_F(MainFrameTest, FileMenusHoldTheRecentFilesInTheirPlace) {
    EXPECT_EQ(Layout(*MenuNamed(*frame, "&Fichier")),
              "&Nouveau film\tCtrl+N | &Ouvrir...\tCtrl+O | I&mporter une collection... | - | "
              "C&onfiguration de l'impression... | &Calibrer l'imprimante... | - | "
              "Fichier récent (grisé) | - | &Quitter\tCtrl+Q");
    // The greyed entry holds the place while the list is empty. Opening a film puts its numbered
    // entry there, between the same two separators, and brings in the items that need a document.
    OpenFilm();
    EXPECT_EQ(Layout(*MenuNamed(*frame, "&Fichier")),
              "&Nouveau film\tCtrl+N | &Ouvrir...\tCtrl+O | I&mporter une collection... | "
              "&Fermer\tCtrl+W | &Enregistrer\tCtrl+S | Enregistrer &sous... | - | &Propriétés du "
              "film...\tAlt+Entrée | - | "
              "&Imprimer...\tCtrl+P | Imprimer to&us les films ouverts... | "
              "Aperçu a&vant impression | C&onfiguration de l'impression... | "
              "&Calibrer l'imprimante... | - | E&xporter... | "
              "Exporter &tous les films ouverts... | - | &1 /.../le-voyage.Film | - | "
              "&Quitter\tCtrl+Q");
}

TEST_F(MainFrameTest, WindowMenuListsTheOpenWindows) {
    OpenFilm();
    // A second window on the same document is what gives both titles their ":1" and ":2"; with a
    // single window these numbers would not be tested.
    frame->OnWindowNew();
    QMenu* window = MenuNamed(*frame, "Fe&nêtre");
    // Emitting the signal by hand makes the menu do what it does just before it is shown, without
    // opening a popup that would then have to be closed.
    emit window->aboutToShow();
    EXPECT_EQ(Layout(*window),
              "&Nouvelle fenêtre | &Cascade | &Mosaïque | &Réorganiser les icônes | - | "
              "&1 le-voyage.Film:1 | &2 le-voyage.Film:2");
    // The active one, the last opened, carries the check mark.
    QList<QAction*> items = window->actions();
    EXPECT_FALSE(items[items.size() - 2]->isChecked());
    EXPECT_TRUE(items.back()->isChecked());
}

TEST_F(MainFrameTest, PromptsOfTheItemUnderThePointer) {
    EXPECT_EQ(frame->MessageText(), "Prêt");

    struct Case {
        const char* menu;
        CommandId id;
        const char* shown;
    };
    // The first case expects an empty text: an item with no prompt of its own blanks the line and
    // does not leave "Prêt" standing.
    for (const Case& c :
         {Case{"&Couleurs", ID_COULEURS_NOIR, ""},
          Case{"&Fichier", ID_FILE_OPEN, "Ouvre un document existant"},
          Case{"&Affichage", ID_VIEW_STATUS_BAR, "Affiche ou masque la barre d'état"}}) {
        SCOPED_TRACE(c.menu);
        QMenu* menu = MenuNamed(*frame, c.menu);
        // Making the title active in the menu bar opens its popup, as the pointer would. The wait
        // that follows is needed because an item is made active only in a menu that is already up.
        frame->menuBar()->setActiveAction(menu->menuAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        menu->setActiveAction(frame->Action(c.id));
        EXPECT_EQ(frame->MessageText(), QString::fromUtf8(c.shown));
        menu->hide();
        // The idle text is waited for, so the next case starts from "Prêt" and cannot pass on a
        // prompt left over from this one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->MessageText() == "Prêt"; }));
    }
}

TEST(MessagePane, NamesAreShortenedInTheirMiddleAsLittleAsItTakes) {
    const QString film = QStringLiteral("Les Ombres du passé dans la vallée.Film");
    const QString poster = QStringLiteral("Les Ombres du passé dans la vallée.jpg");
    const QString message =
        QStringLiteral("« %1 » enregistré en Windows-1252. Affiche écrite : « %2 ».")
            .arg(film, poster);
    const QFontMetrics metrics{QFont()};
    // The widths to try are taken from the message measured in the font at hand, so the cases hold
    // whichever font the machine supplies.
    const int whole = metrics.horizontalAdvance(message);
    struct Case {
        int width;
        bool shortened, fits;
    };
    // The four widths are the full one, where nothing is cut; 60 pixels less and two thirds, where
    // the names give way; and a quarter, where even shortened names would not do.
    for (const Case c : {Case{whole, false, true}, Case{whole - 60, true, true},
                         Case{whole * 2 / 3, true, true}, Case{whole / 4, false, false}}) {
        SCOPED_TRACE(c.width);
        const FittedMessage fitted = FitMessage(message, {film, poster}, metrics, c.width);
        EXPECT_EQ(fitted.fits, c.fits);
        EXPECT_EQ(fitted.text.contains(u'…'), c.shortened);
        // When no shortening is enough the message comes back uncut with fits false, which leaves
        // the caller free to show it another way, such as on several lines.
        if (!c.fits) {
            EXPECT_EQ(fitted.text, message);
        }
        if (c.fits) {
            EXPECT_LE(metrics.horizontalAdvance(fitted.text), c.width);
        }
        // The words around the names stay whole, the names keep both their ends.
        EXPECT_TRUE(fitted.text.startsWith(QStringLiteral("« Les")));
        // Both names begin with the same words, so the ends tell them apart: ".Film" must survive
        // in the first and ".jpg" in the second.
        EXPECT_TRUE(
            fitted.text.contains(QStringLiteral(".Film » enregistré en Windows-1252. "
                                                "Affiche écrite : « Les")));
        EXPECT_TRUE(fitted.text.endsWith(QStringLiteral(".jpg ».")));
    }
}

TEST_F(MainFrameTest, ALongMessageShowsWholeInTheStatusBarWithoutWideningTheWindow) {
    const QString name = QStringLiteral("Un titre de film qui n'en finit pas de s'allonger.Film");
    const QString message = QStringLiteral(
                                "« %1 » enregistré en UTF-8 avec marque d'ordre des octets : "
                                "Windows-1252 ne peut pas tout écrire.")
                                .arg(name);
    // The window has to be in its normal state for the resize below to set the size it really has.
    frame->showNormal();
    // The list names the parts of the message that may be shortened; the words outside it must
    // come through whole.
    frame->ShowMessage(message, {name});
    EXPECT_EQ(frame->MessageText(), message);
    const QLabel* pane = frame->MessageShown();
    EXPECT_EQ(pane->toolTip(), message);
    // Wide enough with the name shortened: one line; narrower: the whole message, on more lines
    // than one, the status bar as tall as they are.
    for (const int width : {900, 520}) {
        SCOPED_TRACE(width);
        frame->resize(width, 400);
        // The status bar takes the pane's lines once its layout has been told.
        QApplication::processEvents();
        QApplication::processEvents();
        // A label normally asks for room for its whole text, which would push the window wider
        // than the size it was given. Equal widths show that the pane does not.
        EXPECT_EQ(frame->width(), width);
        EXPECT_LE(pane->geometry().right(), frame->statusBar()->width());
        EXPECT_LE(pane->geometry().bottom(), frame->statusBar()->height());
        // 700 merely separates the two widths tried: at 900 the pane keeps one line, at 520 it
        // wraps.
        EXPECT_EQ(pane->wordWrap(), width < 700);
        if (pane->wordWrap()) {
            EXPECT_EQ(pane->text(), message);
            // The height must cover what the wrapped text needs at this width, and at least two
            // lines of the font, or the last words would be cut off.
            EXPECT_GE(pane->height(), pane->heightForWidth(pane->width()));
            EXPECT_GE(pane->height(), 2 * pane->fontMetrics().height());
        } else {
            EXPECT_TRUE(pane->text().contains(u'…'));
            EXPECT_TRUE(pane->text().endsWith(QStringLiteral("ne peut pas tout écrire.")));
            // The text is measured against the contents rectangle, which leaves out the label's
            // frame and margins, so a text that fits the widget but not its inside fails.
            EXPECT_LE(pane->fontMetrics().horizontalAdvance(pane->text()),
                      pane->contentsRect().width());
            // One line, the status bar no taller than it was.
            EXPECT_LT(pane->height(), 2 * pane->fontMetrics().height());
        }
    }
}

TEST_F(MainFrameTest, ToolbarButtonPromptsWhileThePointerIsOverIt) {
    // The action itself receives no pointer events; the widget the toolbar made for it does, so
    // the enter and leave events are sent there.
    QWidget* open = frame->ToolBar()->widgetForAction(frame->Action(ID_FILE_OPEN));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(open, &enter);
    EXPECT_EQ(frame->MessageText(), "Ouvre un document existant");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(open, &leave);
    EXPECT_EQ(frame->MessageText(), "Prêt");
}

TEST_F(MainFrameTest, ToolbarButtonsAndPrintState) {
    QToolBar* bar = frame->ToolBar();
    QStringList layout;
    // The buttons are named by their tooltips, which carry neither ampersand nor shortcut, unlike
    // the menu texts of the same commands.
    for (QAction* a : bar->actions()) layout << (a->isSeparator() ? "-" : a->toolTip());
    EXPECT_EQ(layout, QStringList({"Nouveau film", "Ouvrir", "-", "Imprimer", "-", "A propos de"}));
    // Each button shows its own picture, drawn anew at a screen's scale: at 2, twice as many
    // pixels each way, and not its pixels at 1 made larger.
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    std::set<qint64> pictures;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        SCOPED_TRACE(a->toolTip().toStdString());
        // Asks the icon for 16 by 15 logical pixels at the given ratio and turns the result into
        // an image in one fixed format, so that pixels can be compared.
        const auto drawn = [a](double ratio) {
            return a->icon()
                .pixmap(QSize(16, 15), ratio)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        const QImage once = drawn(1), twice = drawn(2);
        // 16 by 15 at ratio 2 makes 32 by 30. The check is an ASSERT because images of different
        // sizes would differ anyway, and the comparison below would prove nothing.
        ASSERT_EQ(twice.size(), QSize(32, 30));
        // Both ways of enlarging are tried, since a picture stretched with either filter would be
        // the small one made larger.
        for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation})
            EXPECT_NE(twice, once.scaled(32, 30, Qt::IgnoreAspectRatio, mode)) << int(mode);
        // The set keeps one entry for each different key, so four entries for four buttons mean
        // that no two share an icon.
        pictures.insert(a->icon().cacheKey());
    }
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isFloatable());

    // The button is looked up anew at each call, and the cast gives null if the toolbar holds some
    // other kind of widget for the action.
    auto printButton = [&] {
        return qobject_cast<QToolButton*>(bar->widgetForAction(frame->Action(ID_FILE_PRINT)));
    };
    ASSERT_NE(printButton(), nullptr);
    EXPECT_FALSE(printButton()->isEnabled());
    // Opening needs no document, so this button is enabled while the print button is not. That
    // rules out a toolbar disabled as a whole.
    EXPECT_TRUE(bar->widgetForAction(frame->Action(ID_FILE_OPEN))->isEnabled());
    OpenFilm();
    EXPECT_TRUE(printButton()->isEnabled());
    frame->ActiveMdiChild()->close();
    Settle();
    EXPECT_FALSE(printButton()->isEnabled());
}

TEST_F(MainFrameTest, ViewMenuTogglesTheBarsWithCheckMarks) {
    for (CommandId id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // The two branches have different pointer types, and the conditional needs a common one,
        // hence the cast to QWidget on the first.
        QWidget* bar =
            id == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(frame->ToolBar()) : frame->statusBar();
        QAction* item = frame->Action(id);
        EXPECT_TRUE(item->isChecked());
        // Triggered twice, each item ends as it began, so the second round and its first check
        // start with both bars shown.
        item->trigger();
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(bar->isVisible());
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(bar->isVisible());
    }
}

// A right click on the toolbar offers the "&Affichage" items themselves: what it hides, the menu
// knows.
TEST_F(MainFrameTest, ToolbarsContextMenuKeepsTheViewMenuInStep) {
    QToolBar* bar = frame->ToolBar();
    // Two pixels from the right end, half way down, is meant to fall on the bar's own surface
    // beyond its buttons.
    const QPoint at(bar->width() - 2, bar->height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &click);
    // The popup is looked for after sendEvent has returned, so the bar must open it without
    // waiting there for a choice.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    // The lists compare pointers: the popup has to hold the very actions of the menu, not copies,
    // because shared actions are what keeps the check marks in step.
    EXPECT_EQ(popup->actions(),
              QList<QAction*>({frame->Action(ID_VIEW_TOOLBAR), frame->Action(ID_VIEW_STATUS_BAR)}));
    popup->actions().front()->trigger();
    popup->close();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(frame->Action(ID_VIEW_TOOLBAR)->isChecked());
    // One click brings it back.
    frame->Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(frame->Action(ID_VIEW_TOOLBAR)->isChecked());
}

TEST_F(MainFrameTest, TileHorizontallyStacksFullWidthWindows) {
    OpenFilm();
    frame->OnWindowNew();
    ASSERT_NE(app->OpenDocumentFile(Film("autre.Film")), nullptr);
    QMdiSubWindow* active = frame->MdiArea()->currentSubWindow();
    // The active window starts maximized, so the command has to restore it before it can give it a
    // third of the area.
    active->showMaximized();
    frame->Action(ID_WINDOW_TILE_HORZ)->trigger();

    const QSize area = frame->MdiArea()->viewport()->size();
    QList<QMdiSubWindow*> windows = frame->MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    // The list does not come in the order of the screen, so the windows are sorted by their top
    // edge before they are walked from top to bottom.
    std::sort(windows.begin(), windows.end(),
              [](QMdiSubWindow* a, QMdiSubWindow* b) { return a->y() < b->y(); });
    EXPECT_EQ(windows.front(), active);
    int top = 0;
    for (QMdiSubWindow* window : windows) {
        EXPECT_FALSE(window->isMaximized());
        // Each window must start where the one above ended and span the full width. The height is
        // taken from the window itself and checked on the next line.
        EXPECT_EQ(window->geometry(), QRect(0, top, area.width(), window->height()));
        // One pixel is allowed for the division: an area 400 high gives 133 as its third, and one
        // window has to take 134 for the sum to reach 400.
        EXPECT_NEAR(window->height(), area.height() / 3, 1);
        top += window->height();
    }
    EXPECT_EQ(top, area.height());
}

TEST_F(MainFrameTest, KeysMoveBetweenTheDocumentWindowsAndQuit) {
    OpenFilm();
    frame->OnWindowNew();
    ASSERT_NE(app->OpenDocumentFile(Film("autre.Film")), nullptr);
    // Creation order stays the same while windows are activated, so the indices below keep meaning
    // the same windows.
    const QList<QMdiSubWindow*> windows = frame->MdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(frame->MdiArea()->currentSubWindow(), windows[2]);
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int active;
    };
    // The presses build on one another: from window 2, Ctrl+Tab wraps to 0 and Ctrl+F6 goes on to
    // 1, then the shifted keys go back to 0 and wrap round to 2. Qt reports Shift+Tab as
    // Key_Backtab.
    for (const Press& press :
         {Press{Qt::Key_Tab, Qt::ControlModifier, 0}, Press{Qt::Key_F6, Qt::ControlModifier, 1},
          Press{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
          Press{Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, 2}}) {
        QTest::keyClick(frame, press.key, press.modifiers);
        EXPECT_EQ(frame->MdiArea()->currentSubWindow(), windows[press.active]) << press.key;
    }
    QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, MnemonicsReachTheCommandsFromTheKeyboard) {
    // Alt+C opens "&Couleurs", B runs "&Blanc".
    QTest::keyClick(frame, Qt::Key_C, Qt::AltModifier);
    QMenu* colours = MenuNamed(*frame, "&Couleurs");
    ASSERT_TRUE(QTest::qWaitFor([&] { return colours->isVisible(); }));
    // The letter goes to the popup, not to the frame, because an open menu is what takes the
    // keyboard.
    QTest::keyClick(colours, Qt::Key_B);
    // White is the background the preset sets, and the mark on the next line shows that the whole
    // command ran, not just the colour change.
    EXPECT_EQ(CoverStyle.CouleurFondVelorine, 0x00FFFFFFu);
    EXPECT_EQ(IsOptionsModifiees, 1);
}

TEST_F(MainFrameTest, OpenAcceleratorWorksWithEitherMenu) {
    // One name is supplied for each of the two openings. The first happens with the menus shown
    // without a document, the second with those of an open one.
    user.files = {Film("a.Film"), Film("b.Film")};
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(app->Documents().size(), 1u);
    // Filters are joined by ";;" in one string; section 0 is the first of them, the one offered at
    // the start.
    EXPECT_EQ(user.lastFilters.section(";;", 0, 0), "Fichier Velorine (*.Film)");
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(app->Documents().size(), 2u);
}

TEST_F(MainFrameTest, LockKeyPanesShowTheLocksThePlatformTellsOf) {
    // "-" for no pane, the pane's text in brackets.
    const auto panes = [this] {
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            const QLabel* pane = frame->IndicatorPane(i);
            shown << (pane->isHidden() ? QStringLiteral("-") : '[' + pane->text() + ']');
        }
        return shown.join(' ');
    };
    // The offscreen platform tells of none: no pane, where an empty one would say "off".
    EXPECT_EQ(panes(), "- - -");

    // As on Wayland: the modifiers that come with the key events, those from before each event
    // (Lock for Caps Lock, Mod2 for Num Lock); Scroll Lock is none of them.
    frame->WatchLockKeys(LockKeySource::KeyEvents);
    EXPECT_EQ(panes(), "- - -") << "nothing is known before a key";
    // The state goes in the last argument, the native modifiers, while Qt's own modifiers stay
    // empty because they have no flag for the locks. The event is sent to the window handle, ahead
    // of any widget that has the focus.
    const auto key = [this](QEvent::Type type, int code, quint32 modifiers) {
        QKeyEvent event(type, code, Qt::NoModifier, 0, 0, modifiers);
        QCoreApplication::sendEvent(frame->windowHandle(), &event);
    };
    constexpr quint32 kLock = 1u << 1, kMod2 = 1u << 4;
    key(QEvent::KeyPress, Qt::Key_A, kLock);
    EXPECT_EQ(panes(), "[MAJ] [] -");
    key(QEvent::KeyPress, Qt::Key_CapsLock, kLock);
    EXPECT_EQ(panes(), "[] [] -") << "the lock key's press turns its lock over";
    key(QEvent::KeyRelease, Qt::Key_CapsLock, kLock);
    EXPECT_EQ(panes(), "[] [] -") << "its release still carries the state from before";
    // The event says that both locks were off before it, so the press leaves Num Lock on and Caps
    // Lock off.
    key(QEvent::KeyPress, Qt::Key_NumLock, 0);
    EXPECT_EQ(panes(), "[] [NUM] -");
    key(QEvent::KeyPress, Qt::Key_B, kLock | kMod2);
    EXPECT_EQ(panes(), "[MAJ] [NUM] -");
    // A screen reader hears the lock and its state, where the pane's text may be empty.
    EXPECT_EQ(AccessibleName(frame->IndicatorPane(0)), "Verrouillage des majuscules : activé");
    // The mask holds Caps Lock alone, which puts Num Lock off again: its pane is then empty, and
    // only the accessible name still says which lock it is.
    key(QEvent::KeyPress, Qt::Key_C, kLock);
    EXPECT_EQ(AccessibleName(frame->IndicatorPane(1)),
              "Verrouillage du pavé numérique : désactivé");
    // While another program has the keyboard, its keys may turn a lock over unseen.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(panes(), "- - -");
}

TEST_F(MainFrameTest, AScreenReaderHearsTheToolbarsButtonsAndTheCoversTitle) {
    // The four buttons, and Qt's own for the buttons the bar has no room for.
    const QList<QToolButton*> buttons = frame->ToolBar()->findChildren<QToolButton*>();
    EXPECT_EQ(buttons.size(), 5);
    for (QToolButton* button : buttons)
        EXPECT_FALSE(AccessibleName(button).isEmpty()) << button->metaObject()->className();

    OpenFilm();
    CChildFrame* child = frame->ActiveMdiChild();
    ASSERT_NE(child, nullptr);
    CVelorineView* view = child->View();
    EXPECT_EQ(AccessibleName(view), "Jaquette de « Le Voyage »");
    // The texts are a copy to be changed and handed back with SetTexts. The view's name must
    // follow by itself, since nothing else is called in between.
    FilmTexts texts = child->GetDocument()->Edit().Texts();
    // The ampersand must be heard as part of the title and neither doubled nor dropped as a
    // mnemonic mark.
    texts.title = "L'Été & les autres";
    child->GetDocument()->SetTexts(texts);
    EXPECT_EQ(AccessibleName(view), "Jaquette de « L'Été & les autres »");
    // An empty title has a wording of its own, so that no empty pair of quotation marks is read
    // out.
    texts.title.clear();
    child->GetDocument()->SetTexts(texts);
    EXPECT_EQ(AccessibleName(view), "Jaquette d'un film sans titre");
}

TEST_F(MainFrameTest, AboutBoxThroughTheSeam) {
    QString version;
    QPushButton* defaultButton = nullptr;
    // The handler runs inside the trigger below and writes to these locals by reference. The
    // button pointer is used in here only, while the box exists.
    user.onModal = [&](QDialog& box) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text().startsWith("Velorine")) version = label->text();
            // The icon, a picture, by a name of its own.
            EXPECT_FALSE(AccessibleName(label).isEmpty());
        }
        for (QPushButton* b : box.findChildren<QPushButton*>())
            if (b->isDefault()) defaultButton = b;
        // An ASSERT returns without a value and would not compile in a lambda that returns int, so
        // the check is an EXPECT and the pointer is tested again before use.
        EXPECT_NE(defaultButton, nullptr);
        if (defaultButton) {
            EXPECT_EQ(defaultButton->text(), "OK");
        }
        return int(QDialog::Rejected);
    };
    frame->Action(ID_APP_ABOUT)->trigger();
    ASSERT_EQ(user.modalTitles.size(), 1u);
    EXPECT_EQ(user.modalTitles[0], "A propos de Velorine");
    EXPECT_EQ(version, "Velorine version 1.2");
}

}  // namespace

namespace {

TEST_F(MainFrameTest, OptionsItemRunsTheOptionsDialogOnTheMainWindow) {
    QWidget* parent = nullptr;
    QString caption;
    // Parent and caption are taken out while the dialog is running, because they are compared
    // after the command has returned.
    user.onModal = [&](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<COptionsDialog*>(&dialog), nullptr);
        parent = dialog.parentWidget();
        caption = dialog.windowTitle();
        return int(QDialog::Rejected);
    };
    frame->Action(ID_COULEURS_OPTIONS)->trigger();
    EXPECT_EQ(parent, frame);
    EXPECT_EQ(caption, "Options");
    // A dialog left by Rejected must not mark the settings as changed.
    EXPECT_EQ(IsOptionsModifiees, 0);
}

}  // namespace
