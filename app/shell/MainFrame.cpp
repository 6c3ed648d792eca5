/*
 * Builds the main window from a table of commands and keeps its menus, toolbar, status bar and
 * title in step with the current document window. Actions are made once and shared by both sets of
 * menus and the toolbar; UpdateMenus then recomputes what is enabled and shown, and window
 * activation, state changes, new titles and the preview all lead to it. The print preview takes
 * the place of the window area in a stacked widget, and meanwhile ActiveMdiChild answers with the
 * previewed window. Work caused by a window's destruction waits for a zero timer, so that the
 * window has gone first.
 */
#include "app/shell/MainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/printing/PrintPreviewPane.h"
#include "app/printing/PrintSettings.h"
#include "app/resources/ShellResources.h"
#include "app/shell/LockKeys.h"
#include "app/shell/MessagePane.h"
#include "app/shell/RecentFileList.h"
#include "app/shell/ViewZoomControls.h"
#include "app/shell/WindowCascade.h"
#include "app/shell/WindowCycling.h"

namespace velorine {

namespace {

// The idle text of the status bar's message pane.
constexpr const char* kIdleMessage = QT_TRANSLATE_NOOP("velorine::CMainFrame", "Prêt");
// The lock-key panes, shown while their lock is on: caps, num, scroll.
constexpr const char* kIndicators[3] = {QT_TRANSLATE_NOOP("velorine::CMainFrame", "MAJ"),
                                        QT_TRANSLATE_NOOP("velorine::CMainFrame", "NUM"),
                                        QT_TRANSLATE_NOOP("velorine::CMainFrame", "DEF")};

// Their locks, for a screen reader.
constexpr const char* kLockNames[3] = {
    QT_TRANSLATE_NOOP("velorine::CMainFrame", "Verrouillage des majuscules"),
    QT_TRANSLATE_NOOP("velorine::CMainFrame", "Verrouillage du pavé numérique"),
    QT_TRANSLATE_NOOP("velorine::CMainFrame", "Arrêt du défilement"),
};
// The size the frame last gave a document window, on the window.
constexpr const char* kFittedSize = "velorineFittedSize";

}  // namespace

CMainFrame::CMainFrame(std::span<const Command> commands, const RecentFileList& recentFiles,
                       PrintSettings& printing)
    : recentFiles_(recentFiles),
      printing_(printing),
      centre_(new QStackedWidget),
      mdiArea_(new QMdiArea) {
    centre_->addWidget(mdiArea_);
    setCentralWidget(centre_);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateMenus);
    // GrowFittedWindows measures the viewport, so it is the viewport's resizing that eventFilter
    // has to see, not the frame's.
    mdiArea_->viewport()->installEventFilter(this);

    // The order of these calls matters: CreateActions fills the map that the menus, the toolbar
    // and the zoom controls read by id, CreateStatusBar places the pane of the zoom controls, and
    // UpdateMenus needs the window menu and the cycling actions.
    CreateActions(commands);
    CreateMenus(commands);
    CreateToolBar(commands);
    zoomControls_ =
        new ViewZoomControls(zoom_, Action(ID_VIEW_ACTUAL_SIZE), Action(ID_VIEW_FIT), this);
    CreateStatusBar();
    windowCycling_ = CreateWindowCycling(*this, *mdiArea_);
    UpdateRecentFileMenu();
    UpdateMenus();

    setWindowIcon(ApplicationIcon());
}

CMainFrame::~CMainFrame() {
    // Document windows go first, while the frame they tell about still exists.
    disconnect(mdiArea_, nullptr, this, nullptr);
    // The list is a copy, so deleting windows does not disturb the loop. Each destroyed signal
    // still posts a zero timer, but with the frame as its context, and Qt drops it when the frame
    // goes.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(window))
            disconnect(child->GetDocument(), nullptr, this, nullptr);
        delete window;
    }
}

void CMainFrame::CreateActions(std::span<const Command> commands) {
    for (const Command& command : commands) {
        // One row of the table becomes several actions here. They are kept out of actions_, which
        // is why CreateMenus treats this id apart instead of looking it up.
        if (command.id == ID_FILE_MRU_FILE1) {
            CreateRecentFileActions(command);
            continue;
        }
        auto* action = new QAction(MenuText(command), this);
        action->setData(unsigned(command.id));
        action->setStatusTip(CommandWords(command.prompt));
        // The texts are tested by their first character: a command without a tooltip or keys has
        // an empty string, and a null pointer would be dereferenced. The tooltip is also the icon
        // text, which is what a text-only toolbar button shows.
        if (*command.toolTip) {
            action->setToolTip(CommandWords(command.toolTip));
            action->setIconText(CommandWords(command.toolTip));
        }
        action->setIconVisibleInMenu(false);
        if (command.checkable) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // UpdateMenus works from these two lists: an action in documentActions_ needs a window and
        // no preview, one in notInPreview_ needs just the absence of a preview, and one in neither
        // is enabled at each update.
        if (command.needsDocument) documentActions_.append(action);
        if (!command.duringPreview) notInPreview_.append(action);
        if (*command.keys) {
            action->setShortcut(QKeySequence::fromString(QString::fromLatin1(command.keys),
                                                         QKeySequence::PortableText));
            // The accelerators work whichever menu bar is shown: the window holds them too.
            addAction(action);
        }
        actions_.insert(command.id, action);
    }
    // These actions hold a shortcut and are connected to nothing here: the window matches the keys
    // and no command runs. They are not in actions_, so UpdateMenus leaves them alone.
    for (const char* keys : kUnusedAccelerators) {
        auto* action = new QAction(this);
        action->setShortcut(
            QKeySequence::fromString(QString::fromLatin1(keys), QKeySequence::PortableText));
        addAction(action);
    }
}

// The greyed placeholder, and one item per place of the list, numbered from the command's id.
void CMainFrame::CreateRecentFileActions(const Command& recent) {
    recentPlaceholder_ = new QAction(CommandWords(recent.text), this);
    recentPlaceholder_->setEnabled(false);
    // The number of items is settled here by Size(); UpdateRecentFileMenu later shows, hides and
    // retitles them without adding any. Each captures its place in the list: the first carries the
    // command's id and emits 0, the fourth carries that id plus 3 and emits 3.
    for (int i = 0; i < recentFiles_.Size(); ++i) {
        auto* item = new QAction(this);
        item->setData(unsigned(ID_FILE_MRU_FILE1 + i));
        item->setStatusTip(CommandWords(recent.prompt));
        connect(item, &QAction::triggered, this, [this, i] { emit recentFileChosen(i); });
        recentActions_.append(item);
    }
}

QMenu* CMainFrame::MakeMenu(const char* title) {
    auto* menu = new QMenu(CommandWords(title), this);
    // Back to the idle prompt once no menu is open any more.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // aboutToHide comes while the menu is still up, and moving along the menu bar opens the
        // next one just after. Asked at once, the test would see the closing menu; asked from the
        // event loop, it sees what is really open.
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::activePopupWidget()) ShowIdleMessage();
        });
    });
    return menu;
}

// Both menu bars receive the same action objects, so one call of UpdateRecentFileMenu changes the
// list in both.
void CMainFrame::AddRecentFileItems(QMenu* menu) {
    menu->addAction(recentPlaceholder_);
    menu->addActions(recentActions_);
}

void CMainFrame::CreateMenus(std::span<const Command> commands) {
    // Both sets of menus are built once, and UpdateMenus swaps them. Each set has its own QMenu
    // objects but shares the actions, so enabling or checking an action shows in both.
    for (const MenuBar bar : {MenuBar::NoDocument, MenuBar::Document}) {
        QList<QMenu*>& menus = bar == MenuBar::NoDocument ? noDocumentMenus_ : documentMenus_;
        for (const MenuInfo& info : kMenus) {
            if (info.documentOnly && bar == MenuBar::NoDocument) continue;
            QMenu* menu = MakeMenu(info.title);
            const Command* previous = nullptr;
            for (const Command& command : commands) {
                if (command.menu != info.menu) continue;
                if (command.needsDocument && bar == MenuBar::NoDocument) continue;
                // previous moves only on commands that were kept, so a separator stands between
                // two groups that both have an item. Groups 1, 1, 2 give one separator, before the
                // third item; if group 2 is left out between 1 and 3, there is still just one.
                if (previous && previous->group != command.group) menu->addSeparator();
                previous = &command;
                if (command.id == ID_FILE_MRU_FILE1)
                    AddRecentFileItems(menu);
                else
                    menu->addAction(Action(command.id));
            }
            // The document bar is built last, so windowMenu_ ends up as its menu. UpdateWindowMenu
            // uses the pointer without a test, so the table of menus has to contain this one.
            if (info.menu == Menu::Window) {
                // The open windows follow its items.
                windowMenu_ = menu;
                connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowMenu);
            }
            menus.append(menu);
        }
    }
}

void CMainFrame::CreateToolBar(std::span<const Command> commands) {
    toolBar_ = new QToolBar(tr("Barre d'outils"), this);
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setFloatable(true);
    toolBar_->setMovable(true);
    bool pictures = true;
    const Command* previous = nullptr;
    for (const Command& command : commands) {
        // A negative group keeps a command off the toolbar; the others stand in the order of the
        // table, with separators placed as in the menus.
        if (command.toolBarGroup < 0) continue;
        if (previous && previous->toolBarGroup != command.toolBarGroup) toolBar_->addSeparator();
        previous = &command;
        QAction* action = Action(command.id);
        const QIcon icon = ToolbarIcon(command.icon);
        // The style is chosen for the whole bar after the loop: a single null icon among ten gives
        // all ten buttons words, rather than a mix of pictures and text.
        pictures = pictures && !icon.isNull();
        action->setIcon(icon);
        toolBar_->addAction(action);
    }
    if (pictures)
        toolBar_->setIconSize(QSize(kToolbarIconWidth, kToolbarIconHeight));
    else
        // Without every picture the buttons carry their tooltips' words.
        toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // Qt's button for the buttons the bar has no room for: a check box without a name.
    if (auto* more = toolBar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("Autres boutons de la barre d'outils"));
}

void CMainFrame::CreateStatusBar() {
    message_ = new MessagePane(this);
    statusBar()->addWidget(message_, 1);
    statusBar()->addPermanentWidget(zoomControls_->Pane());
    for (int i = 0; i < 3; ++i) {
        indicators_[i] = new QLabel(this);
        indicators_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        indicators_[i]->setAlignment(Qt::AlignCenter);
        // Wide enough for the word plus 8 pixels, so that the pane does not shrink, and the ones
        // beside it do not shift, when its text is emptied as the lock goes off.
        indicators_[i]->setMinimumWidth(
            indicators_[i]->fontMetrics().horizontalAdvance(tr(kIndicators[i])) + 8);
        statusBar()->addPermanentWidget(indicators_[i]);
    }
    ShowIdleMessage();
    WatchLockKeys(LockKeySourceFor(QGuiApplication::platformName()));
}

// May be called again with another source: deleting the former watch ends its timer or its event
// filter. The panes are updated directly because a new watch takes its first state without
// emitting changed().
void CMainFrame::WatchLockKeys(LockKeySource source) {
    delete lockKeys_;
    lockKeys_ = new LockKeyWatch(source, this);
    connect(lockKeys_, &LockKeyWatch::changed, this, &CMainFrame::UpdateIndicators);
    UpdateIndicators();
}

// A lock that cannot be known has no pane: an empty one would say it is off.
void CMainFrame::UpdateIndicators() {
    const LockKeyState& state = lockKeys_->State();
    // Same order as kIndicators, kLockNames and indicators_: an index has to mean the same lock in
    // all four.
    const std::optional<bool> on[3] = {state.capsLock, state.numLock, state.scrollLock};
    for (int i = 0; i < 3; ++i) {
        indicators_[i]->setVisible(on[i].has_value());
        indicators_[i]->setText(on[i].value_or(false) ? tr(kIndicators[i])
                                                      : QString());
        indicators_[i]->setAccessibleName(tr("%1 : %2").arg(
            tr(kLockNames[i]), on[i].value_or(false) ? tr("activé") : tr("désactivé")));
    }
}

QString CMainFrame::MessageText() const { return message_->Message(); }

void CMainFrame::ShowMessage(const QString& message, const QStringList& names) {
    message_->ShowMessage(message, names);
}

void CMainFrame::ShowPrompt(const QString& prompt) {
    // An empty prompt inside an open menu is an item without one: the pane stays empty. Outside
    // menus it means the pointer left a button.
    if (prompt.isEmpty() && !QApplication::activePopupWidget())
        ShowIdleMessage();
    else
        message_->ShowMessage(prompt);
}

// While a preview is open its own text stands for the idle one, so leaving a menu or a button
// brings back the preview's status and not the usual prompt.
void CMainFrame::ShowIdleMessage() {
    message_->ShowMessage(preview_ ? preview_->StatusText() : tr(kIdleMessage));
}

// Returning here without calling QMainWindow keeps the tip out of the status bar's temporary
// message, which would hide the message pane while it shows.
bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The preview goes first, so its page setting is back in printing_ before closeCheck_ runs. A
    // close that is then cancelled leaves the preview closed.
    ClosePreview();
    // Each modified film is offered for saving, in the order the films were opened, then the
    // settings; "Annuler" keeps the program running, and nothing closes.
    const std::vector<FilmDocument*> documents = FilmsInWindowOrder();
    // Every question is asked before the first SetClosing: a refusal at the third film returns
    // with all the windows still open, though the first two films may have been saved by then.
    for (FilmDocument* document : documents) {
        if (document->SaveModified()) continue;
        event->ignore();
        return;
    }
    if (closeCheck_ && !closeCheck_()) {
        event->ignore();
        return;
    }
    for (FilmDocument* document : documents) document->SetClosing();
    mdiArea_->closeAllSubWindows();
    event->accept();
    emit frameClosed();
}

// A film shown in several windows appears once, at the place of its first window: windows on A, B,
// A give A, B. closeEvent therefore asks about it a single time.
std::vector<FilmDocument*> CMainFrame::FilmsInWindowOrder() const {
    std::vector<FilmDocument*> films;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<CChildFrame*>(window))
            if (std::find(films.begin(), films.end(), child->GetDocument()) == films.end())
                films.push_back(child->GetDocument());
    return films;
}

// Null when no document window is current; the callers here test for it.
CChildFrame* CMainFrame::ActiveMdiChild() const {
    // While the preview replaces the windows, the commands act on the film it shows.
    if (preview_ && previewed_) return previewed_;
    // The current window stays current while a dialog has the focus.
    return qobject_cast<CChildFrame*>(mdiArea_->currentSubWindow());
}

void CMainFrame::UpdateMenus() {
    CChildFrame* child = ActiveMdiChild();
    const QList<QMenu*>& wanted = Menus(child ? MenuBar::Document : MenuBar::NoDocument);
    // Addresses are compared, not contents: each set is one lasting list, so the menu bar is
    // cleared and refilled only when the other set is wanted.
    if (shownMenus_ != &wanted) {
        menuBar()->clear();
        for (QMenu* menu : wanted) menuBar()->addMenu(menu);
        shownMenus_ = &wanted;
    }
    const bool previewing = preview_ != nullptr;
    // The order of the loops matters. This one enables whatever the preview does not forbid,
    // document commands included; the next one then disables those again when there is no window.
    for (QAction* action : actions_)
        action->setEnabled(!previewing || !notInPreview_.contains(action));
    for (QAction* action : documentActions_ + windowCycling_)
        action->setEnabled(child != nullptr && !previewing);
    for (QAction* action : recentActions_) action->setEnabled(!previewing);
    if (zoomControls_) zoomControls_->Follow(child ? child->View() : nullptr);
    // A maximised window shows its own title, number included, in brackets after the program's.
    QString title = QString::fromUtf8(kAppTitle);
    // Outside the maximised state the title is the film's and not the window's, so two windows on
    // one film give the main window the same title.
    if (child && child->isMaximized())
        title += QStringLiteral(" - [") + child->windowTitle() + ']';
    else if (child)
        title += QStringLiteral(" - ") + child->GetDocument()->ShownTitle();
    setWindowTitle(title);
    UpdateWindowMenu();
}

void CMainFrame::UpdateWindowMenu() {
    // windowListActions_ holds what this function itself added, separator included, so the menu's
    // fixed commands stay in place when the list is rebuilt.
    for (QAction* action : windowListActions_) {
        windowMenu_->removeAction(action);
        delete action;
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    windowListActions_.append(windowMenu_->addSeparator());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QString title = window->windowTitle();
        // A single ampersand would be taken as the mark of a keyboard letter and vanish from the
        // title; doubled, it is shown as one.
        title.replace('&', QStringLiteral("&&"));
        // The first nine windows get their digit as a key. The tenth is a plain "10", since "&10"
        // would claim the key 1 a second time.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QAction* item = windowMenu_->addAction(number + ' ' + title);
        item->setCheckable(true);
        item->setChecked(window == mdiArea_->currentSubWindow());
        connect(item, &QAction::triggered, this, [this, window] {
            // The pointer is looked up among the open windows before use, so an item whose window
            // has gone does nothing.
            if (mdiArea_->subWindowList().contains(window)) mdiArea_->setActiveSubWindow(window);
        });
        windowListActions_.append(item);
    }
}

void CMainFrame::UpdateRecentFileMenu() {
    const QStringList& files = recentFiles_.Files();
    const QString here = QDir::currentPath();
    // With three files and five places, the first three items are shown and retitled, the other
    // two hidden, and the placeholder too; with no file the placeholder alone is visible.
    recentPlaceholder_->setVisible(files.isEmpty());
    for (qsizetype i = 0; i < recentActions_.size(); ++i) {
        recentActions_[i]->setVisible(i < files.size());
        if (i < files.size()) recentActions_[i]->setText(recentFiles_.MenuText(int(i), here));
    }
}

// A second window on a film comes through here with the same document. That is why the title
// connection is unique: each titleChanged queues one UpdateMenus, however many windows show the
// film.
CChildFrame* CMainFrame::CreateChildFrame(std::shared_ptr<FilmDocument> document) {
    auto* child = new CChildFrame(std::move(document));
    child->View()->SetZoom(&zoom_);
    mdiArea_->addSubWindow(child);
    if (isVisible())
        FitToArea(child);
    else
        unsized_.append(child);  // the area has its size once the frame is shown
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &CMainFrame::UpdateMenus); });
    connect(child, &CChildFrame::stateChanged, this,
            [this] { QTimer::singleShot(0, this, &CMainFrame::UpdateMenus); });
    // A renamed film, or a window more or less, retitles the main window.
    connect(child->GetDocument(), &FilmDocument::titleChanged, this, &CMainFrame::UpdateMenus,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    child->show();
    ActivateChildFrame(child);
    return child;
}

void CMainFrame::FitToArea(CChildFrame* child) {
    // The child is already in the area, so a count of 1 means it is alone and the cascade starts
    // afresh. Otherwise the corner of the last window placed is the point to continue from.
    if (mdiArea_->subWindowList().size() == 1) lastPlaced_.reset();
    const QRect place = CascadePlace(mdiArea_->viewport()->size(), child->sizeHint(),
                                     ScrollBarBreadth(), lastPlaced_, TitleBarHeight(child));
    child->setGeometry(place);
    lastPlaced_ = place.topLeft();
    child->setProperty(kFittedSize, place.size());
}

int CMainFrame::ScrollBarBreadth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The height of the title bar plus one frame width: a bar of 24 pixels and a frame of 4 give 28.
// The window's own style is asked, as it can differ from the main window's.
int CMainFrame::TitleBarHeight(const QMdiSubWindow* window) const {
    QStyleOptionTitleBar title;
    title.initFrom(window);
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, window) +
           window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
}

// The event is observed and passed on, so the viewport still handles its own resizing.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize) GrowFittedWindows();
    return QMainWindow::eventFilter(watched, event);
}

// The area reaches its full size only once the window manager has maximised the main window,
// after the windows of the command line were placed: a window the frame placed, and nobody has
// resized since, grows with the area up to the cover's size.
void CMainFrame::GrowFittedWindows() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        auto* child = qobject_cast<CChildFrame*>(window);
        // The stored size is compared with the present one to find out whether somebody resized
        // the window. Where none was stored, as for a window still waiting in unsized_, toSize
        // gives an invalid size that matches no real one, and the window is skipped.
        if (!child || child->isMaximized() || child->isMinimized() ||
            child->size() != child->property(kFittedSize).toSize())
            continue;
        // What is left from the window's top left corner to the far edges: in an area of 1000 by
        // 700, a window at (40, 30) has 960 by 670.
        const QSize room = mdiArea_->viewport()->size() - QSize(child->x(), child->y());
        // The larger of the two is taken in each direction, so a window never shrinks here: one of
        // 600 by 400 with a fitted size of 500 by 450 becomes 600 by 450.
        const QSize grown =
            FittedWindowSize(child->sizeHint(), room, ScrollBarBreadth()).expandedTo(child->size());
        if (grown == child->size()) continue;
        child->resize(grown);
        // Without the new size on record, the window would look resized by hand at the next change
        // of the area and stop growing.
        child->setProperty(kFittedSize, grown);
    }
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The list is emptied as it is taken, so a later show, after hiding for instance, places
    // nothing again. A window destroyed before the first show has left a null pointer and is
    // passed over.
    for (const QPointer<CChildFrame>& child : std::exchange(unsized_, {}))
        if (child) FitToArea(child);
}

// The menus are updated directly because the area emits no activation signal for a window that is
// already the active one.
void CMainFrame::ActivateChildFrame(CChildFrame* frame) {
    mdiArea_->setActiveSubWindow(frame);
    UpdateMenus();
}

// The request goes to the film's document, not to the one window in front.
void CMainFrame::OnFileClose() {
    if (CChildFrame* child = ActiveMdiChild()) child->GetDocument()->OnCloseDocument();
}

// Qt's caller owns the menu that is returned; the two actions belong to the frame and outlive it.
QMenu* CMainFrame::createPopupMenu() {
    // The items of "&Affichage" themselves, so that its check marks follow what this menu does
    // (Qt's own menu hides the toolbar behind their back).
    auto* menu = new QMenu(this);
    menu->addAction(Action(ID_VIEW_TOOLBAR));
    menu->addAction(Action(ID_VIEW_STATUS_BAR));
    return menu;
}

void CMainFrame::ShowToolBar(bool visible) { toolBar_->setVisible(visible); }

void CMainFrame::ShowStatusBar(bool visible) { statusBar()->setVisible(visible); }

// The new window shares the document of the current one; no file is opened again.
void CMainFrame::OnWindowNew() {
    if (CChildFrame* child = ActiveMdiChild()) CreateChildFrame(child->View()->SharedDocument());
}

void CMainFrame::OnWindowArrange() {
    // Minimised windows in a row along the bottom of the area, left to right.
    int x = 0;
    const int bottom = mdiArea_->viewport()->height();
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized()) continue;
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

void CMainFrame::OnFilePrintPreview() {
    CChildFrame* child = ActiveMdiChild();
    if (!child) return;
    // The window was taken beforehand because closing an earlier preview clears previewed_, which
    // ActiveMdiChild reads.
    ClosePreview();
    preview_ = new PrintPreviewPane(child->GetDocument(), printing_.printer,
                                    printing_.PreviewPages(), centre_);
    previewed_ = child;
    centre_->addWidget(preview_);
    centre_->setCurrentWidget(preview_);
    // The preview's own bar takes the place of the menus and the toolbar.
    toolBarBeforePreview_ = toolBar_->isVisible();
    // Hidden only after its visibility was noted, so that a toolbar the user had already hidden
    // stays hidden when the preview closes.
    toolBar_->hide();
    menuBar()->hide();
    PrintPreviewPane* pane = preview_;
    connect(pane, &PrintPreviewPane::closeRequested, this, &CMainFrame::ClosePreview);
    // The bar's "&Imprimer..." is the print command on the window it previews.
    connect(pane, &PrintPreviewPane::printRequested, this, [this] {
        // A copy, since ClosePreview clears previewed_. The preview has to close before the
        // trigger: its UpdateMenus enables the document commands again, and triggering a disabled
        // action does nothing. Activating the window first makes it the one the print command
        // finds.
        const QPointer<CChildFrame> target = previewed_;
        ClosePreview();
        if (!target) return;
        ActivateChildFrame(target);
        Action(ID_FILE_PRINT)->trigger();
    });
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &CMainFrame::ClosePreview); });
    preview_->setFocus();
    ShowIdleMessage();
    UpdateMenus();
}

void CMainFrame::ClosePreview() {
    // Closing without a preview does nothing, so closeEvent and OnFilePrintPreview call this
    // without asking.
    if (!preview_) return;
    printing_.previewPages = preview_->Pages();
    PrintPreviewPane* pane = preview_;
    // Cleared before the calls below, since ShowIdleMessage and UpdateMenus both read preview_ and
    // would otherwise keep the preview's text and its disabled commands.
    preview_ = nullptr;
    previewed_ = nullptr;
    centre_->setCurrentWidget(mdiArea_);
    centre_->removeWidget(pane);
    // This often runs inside a signal of the pane itself, so the pane is destroyed later, from the
    // event loop. Taking it out of the stack does not delete it.
    pane->deleteLater();
    toolBar_->setVisible(toolBarBeforePreview_);
    menuBar()->show();
    ShowIdleMessage();
    UpdateMenus();
}

PrintPreviewPane* CMainFrame::Preview() const { return preview_; }

}  // namespace velorine
