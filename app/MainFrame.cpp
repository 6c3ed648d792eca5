#include "app/MainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <utility>

#include "app/ChildFrame.h"
#include "app/CommandIds.h"
#include "app/FilmDocument.h"
#include "app/LockKeys.h"
#include "app/PrintPreviewPane.h"
#include "app/ShellResources.h"
#include "app/StringTable.h"
#include "app/VelorineApp.h"
#include "app/VelorineView.h"

namespace velorine {

CMainFrame::CMainFrame(CVelorineApp& app)
    : app_(app), centre_(new QStackedWidget), mdiArea_(new QMdiArea) {
    centre_->addWidget(mdiArea_);
    setCentralWidget(centre_);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::updateMenus);

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    UpdateRecentFileMenu();
    updateMenus();

    setWindowIcon(ApplicationIcon());
    // The whole screen: the cover is drawn at its physical size where the display would centre
    // it, so a smaller window shows less of it.
    if (const QScreen* display = screen()) setGeometry(display->availableGeometry());
}

CMainFrame::~CMainFrame() {
    // Document windows go first, while the frame they tell about still exists.
    disconnect(mdiArea_, nullptr, this, nullptr);
    for (QMdiSubWindow* child : mdiArea_->subWindowList()) delete child;
}

QAction* CMainFrame::makeAction(unsigned id, const char* text) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setData(id);
    action->setStatusTip(StatusPrompt(id));
    const QString tip = ToolTipPrompt(id);
    if (!tip.isEmpty()) {
        action->setToolTip(tip);
        action->setIconText(tip);
    }
    action->setIconVisibleInMenu(false);
    actions_.insert(id, action);
    return action;
}

void CMainFrame::createActions() {
    QAction* open = makeAction(ID_FILE_OPEN, "&Ouvrir...\tCtrl+O");
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, &app_, &CVelorineApp::OnFileOpen);

    QAction* close = makeAction(ID_FILE_CLOSE, "&Fermer");
    connect(close, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeMdiChild()) child->GetDocument()->OnCloseDocument();
    });

    QAction* print = makeAction(ID_FILE_PRINT, "&Imprimer...\tCtrl+P");
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeMdiChild()) child->View()->OnFilePrint(app_.Printer());
    });

    QAction* preview = makeAction(ID_FILE_PRINT_PREVIEW, "Aperçu a&vant impression");
    connect(preview, &QAction::triggered, this, &CMainFrame::OnFilePrintPreview);

    QAction* setup = makeAction(ID_FILE_PRINT_SETUP, "C&onfiguration de l'impression...");
    connect(setup, &QAction::triggered, &app_, &CVelorineApp::OnFilePrintSetup);

    QAction* exit = makeAction(ID_APP_EXIT, "&Quitter");
    connect(exit, &QAction::triggered, &app_, &CVelorineApp::OnAppExit);

    connect(makeAction(ID_COULEURS_NOIR, "&Noir"), &QAction::triggered, &app_,
            &CVelorineApp::OnNoir);
    connect(makeAction(ID_COULEURS_BLANC, "&Blanc"), &QAction::triggered, &app_,
            &CVelorineApp::OnBlanc);
    connect(makeAction(ID_COULEURS_OPTIONS, "&Options"), &QAction::triggered, &app_,
            &CVelorineApp::OnOptions);

    QAction* toolBar = makeAction(ID_VIEW_TOOLBAR, "&Barre d'outils");
    toolBar->setCheckable(true);
    toolBar->setChecked(true);
    connect(toolBar, &QAction::triggered, this, [this](bool on) { toolBar_->setVisible(on); });
    QAction* statusBarItem = makeAction(ID_VIEW_STATUS_BAR, "Barre d'é&tat");
    statusBarItem->setCheckable(true);
    statusBarItem->setChecked(true);
    connect(statusBarItem, &QAction::triggered, this,
            [this](bool on) { statusBar()->setVisible(on); });

    connect(makeAction(ID_WINDOW_NEW, "&Nouvelle fenêtre"), &QAction::triggered, this,
            &CMainFrame::OnWindowNew);
    connect(makeAction(ID_WINDOW_CASCADE, "&Cascade"), &QAction::triggered, mdiArea_,
            &QMdiArea::cascadeSubWindows);
    connect(makeAction(ID_WINDOW_TILE_HORZ, "&Mosaïque"), &QAction::triggered, mdiArea_,
            &QMdiArea::tileSubWindows);
    connect(makeAction(ID_WINDOW_ARRANGE, "&Réorganiser les icônes"), &QAction::triggered, this,
            &CMainFrame::OnWindowArrange);

    connect(makeAction(ID_APP_ABOUT, "&A propos de Velorine..."), &QAction::triggered, &app_,
            &CVelorineApp::OnAppAbout);

    recentPlaceholder_ = new QAction(QStringLiteral("Fichier récent"), this);
    recentPlaceholder_->setEnabled(false);
    for (int i = 0; i < app_.RecentFiles().Size(); ++i) {
        auto* recent = new QAction(this);
        recent->setData(unsigned(ID_FILE_MRU_FILE1 + i));
        recent->setStatusTip(StatusPrompt(ID_FILE_MRU_FILE1 + i));
        connect(recent, &QAction::triggered, this, [this, i] { app_.OnOpenRecentFile(i); });
        recentActions_.append(recent);
    }

    // The accelerators work whichever menu is shown: their actions belong to the window too.
    addAction(open);
    addAction(print);
    // Those without a handler take their keys and do nothing.
    const QKeySequence idle[] = {
        QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert),
        QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
        QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace),
        QKeySequence(Qt::Key_F6),           QKeySequence(Qt::SHIFT | Qt::Key_F6),
    };
    for (const QKeySequence& keys : idle) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        addAction(action);
    }
}

QMenu* CMainFrame::makeMenu(const char* title) {
    auto* menu = new QMenu(QString::fromUtf8(title), this);
    // Back to the idle prompt once no menu is open any more.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::activePopupWidget()) showIdleMessage();
        });
    });
    return menu;
}

void CMainFrame::addRecentFileItems(QMenu* menu) {
    menu->addAction(recentPlaceholder_);
    menu->addActions(recentActions_);
}

void CMainFrame::createMenus() {
    auto a = [this](unsigned id) { return actions_.value(id); };

    QMenu* file128 = makeMenu("&Fichier");
    file128->addAction(a(ID_FILE_OPEN));
    file128->addSeparator();
    file128->addAction(a(ID_FILE_PRINT_SETUP));
    file128->addSeparator();
    addRecentFileItems(file128);
    file128->addSeparator();
    file128->addAction(a(ID_APP_EXIT));

    QMenu* file129 = makeMenu("&Fichier");
    file129->addAction(a(ID_FILE_OPEN));
    file129->addAction(a(ID_FILE_CLOSE));
    file129->addSeparator();
    file129->addAction(a(ID_FILE_PRINT));
    file129->addAction(a(ID_FILE_PRINT_PREVIEW));
    file129->addAction(a(ID_FILE_PRINT_SETUP));
    file129->addSeparator();
    addRecentFileItems(file129);
    file129->addSeparator();
    file129->addAction(a(ID_APP_EXIT));

    auto colours = [&] {
        QMenu* menu = makeMenu("&Couleurs");
        menu->addActions({a(ID_COULEURS_NOIR), a(ID_COULEURS_BLANC), a(ID_COULEURS_OPTIONS)});
        return menu;
    };
    auto view = [&] {
        QMenu* menu = makeMenu("&Affichage");
        menu->addActions({a(ID_VIEW_TOOLBAR), a(ID_VIEW_STATUS_BAR)});
        return menu;
    };
    auto help = [&] {
        QMenu* menu = makeMenu("&?");
        menu->addAction(a(ID_APP_ABOUT));
        return menu;
    };

    windowMenu_ = makeMenu("Fe&nêtre");
    windowMenu_->addActions(
        {a(ID_WINDOW_NEW), a(ID_WINDOW_CASCADE), a(ID_WINDOW_TILE_HORZ), a(ID_WINDOW_ARRANGE)});
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::updateWindowMenu);

    menus128_ = {file128, colours(), view(), help()};
    menus129_ = {file129, colours(), view(), windowMenu_, help()};
}

void CMainFrame::createToolBars() {
    toolBar_ = new QToolBar(QStringLiteral("Barre d'outils"), this);
    toolBar_->setObjectName(QStringLiteral("toolbar128"));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setFloatable(true);
    toolBar_->setMovable(true);
    const std::vector<QIcon> icons = ToolbarIcons();
    if (icons.size() == 3) {
        toolBar_->setIconSize(QSize(16, 15));
        Action(ID_FILE_OPEN)->setIcon(icons[0]);
        Action(ID_FILE_PRINT)->setIcon(icons[1]);
        Action(ID_APP_ABOUT)->setIcon(icons[2]);
    } else {
        // Without the bitmap the buttons carry their tooltips' words.
        toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    toolBar_->addAction(Action(ID_FILE_OPEN));
    toolBar_->addSeparator();
    toolBar_->addAction(Action(ID_FILE_PRINT));
    toolBar_->addSeparator();
    toolBar_->addAction(Action(ID_APP_ABOUT));
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

void CMainFrame::createStatusBar() {
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(message_, 1);
    const char* names[3] = {kCapsIndicator, kNumIndicator, kScrollIndicator};
    for (int i = 0; i < 3; ++i) {
        indicators_[i] = new QLabel(this);
        indicators_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        indicators_[i]->setAlignment(Qt::AlignCenter);
        indicators_[i]->setMinimumWidth(
            indicators_[i]->fontMetrics().horizontalAdvance(QString::fromUtf8(names[i])) + 8);
        statusBar()->addPermanentWidget(indicators_[i]);
    }
    showIdleMessage();
    if (ReadLockKeys()) {
        indicatorTimer_ = new QTimer(this);
        connect(indicatorTimer_, &QTimer::timeout, this, &CMainFrame::updateIndicators);
        indicatorTimer_->start(200);
        updateIndicators();
    }
}

void CMainFrame::updateIndicators() {
    const std::optional<LockKeyState> state = ReadLockKeys();
    const bool on[3] = {state && state->capsLock, state && state->numLock,
                        state && state->scrollLock};
    const char* names[3] = {kCapsIndicator, kNumIndicator, kScrollIndicator};
    for (int i = 0; i < 3; ++i)
        indicators_[i]->setText(on[i] ? QString::fromUtf8(names[i]) : QString());
}

QString CMainFrame::MessageText() const { return message_->text(); }

void CMainFrame::showPrompt(const QString& prompt) {
    // An empty prompt inside an open menu is an item without one: the pane stays empty. Outside
    // menus it means the pointer left a button.
    if (prompt.isEmpty() && !QApplication::activePopupWidget())
        showIdleMessage();
    else
        message_->setText(prompt);
}

void CMainFrame::showIdleMessage() {
    message_->setText(preview_ ? preview_->StatusText() : QString::fromUtf8(kIdleMessage));
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        showPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    ClosePreview();
    // Documents are never modified: their windows close without a question.
    mdiArea_->closeAllSubWindows();
    event->accept();
    emit frameClosed();
}

CChildFrame* CMainFrame::activeMdiChild() const {
    // While the preview replaces the windows, the commands act on the film it shows.
    if (preview_ && preview_->View())
        return qobject_cast<CChildFrame*>(preview_->View()->parentWidget());
    // The current window stays current while a dialog has the focus.
    return qobject_cast<CChildFrame*>(mdiArea_->currentSubWindow());
}

void CMainFrame::updateMenus() {
    CChildFrame* child = activeMdiChild();
    const QList<QMenu*>& wanted = child ? menus129_ : menus128_;
    if (shownMenus_ != &wanted) {
        menuBar()->clear();
        for (QMenu* menu : wanted) menuBar()->addMenu(menu);
        shownMenus_ = &wanted;
    }
    for (unsigned id : {ID_FILE_CLOSE, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_WINDOW_NEW,
                        ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
        Action(id)->setEnabled(child != nullptr);
    // A maximised window shows its own title, number included, in brackets after the program's.
    QString title = QString::fromUtf8(kAppTitle);
    if (child && child->isMaximized())
        title += QStringLiteral(" - [") + child->windowTitle() + ']';
    else if (child)
        title += QStringLiteral(" - ") + child->GetDocument()->Title();
    setWindowTitle(title);
    updateWindowMenu();
}

void CMainFrame::updateWindowMenu() {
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
        title.replace('&', QStringLiteral("&&"));
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QAction* item = windowMenu_->addAction(number + ' ' + title);
        item->setCheckable(true);
        item->setChecked(window == mdiArea_->currentSubWindow());
        connect(item, &QAction::triggered, this, [this, window] {
            if (mdiArea_->subWindowList().contains(window)) mdiArea_->setActiveSubWindow(window);
        });
        windowListActions_.append(item);
    }
}

void CMainFrame::UpdateRecentFileMenu() {
    const QStringList& files = app_.RecentFiles().Files();
    const QString here = QDir::currentPath();
    recentPlaceholder_->setVisible(files.isEmpty());
    for (qsizetype i = 0; i < recentActions_.size(); ++i) {
        recentActions_[i]->setVisible(i < files.size());
        if (i < files.size()) recentActions_[i]->setText(app_.RecentFiles().MenuText(int(i), here));
    }
}

CChildFrame* CMainFrame::CreateChildFrame(std::shared_ptr<FilmDocument> document) {
    auto* child = new CChildFrame(std::move(document));
    mdiArea_->addSubWindow(child);
    if (isVisible())
        FitToArea(child);
    else
        unsized_.append(child);  // the area has its size once the frame is shown
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &CMainFrame::updateMenus); });
    connect(child, &CChildFrame::stateChanged, this,
            [this] { QTimer::singleShot(0, this, &CMainFrame::updateMenus); });
    child->show();
    ActivateChildFrame(child);
    return child;
}

void CMainFrame::FitToArea(CChildFrame* child) {
    // As large as the cover, within the area.
    child->resize(child->sizeHint().boundedTo(mdiArea_->size()));
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    for (const QPointer<CChildFrame>& child : std::exchange(unsized_, {}))
        if (child) FitToArea(child);
}

void CMainFrame::ActivateChildFrame(CChildFrame* frame) {
    mdiArea_->setActiveSubWindow(frame);
    updateMenus();
}

void CMainFrame::OnWindowNew() {
    if (CChildFrame* child = activeMdiChild()) CreateChildFrame(child->View()->SharedDocument());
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
    CChildFrame* child = activeMdiChild();
    if (!child) return;
    ClosePreview();
    preview_ = new PrintPreviewPane(child->View(), app_.Printer(), app_.PreviewPages(), centre_);
    centre_->addWidget(preview_);
    centre_->setCurrentWidget(preview_);
    // The preview's own bar takes the place of the menus and the toolbar.
    toolBarBeforePreview_ = toolBar_->isVisible();
    toolBar_->hide();
    menuBar()->hide();
    PrintPreviewPane* pane = preview_;
    CVelorineView* view = child->View();
    connect(pane, &PrintPreviewPane::closeRequested, this, &CMainFrame::ClosePreview);
    connect(pane, &PrintPreviewPane::printRequested, this, [this, view] {
        QPointer<CVelorineView> target(view);
        ClosePreview();
        if (target) target->OnFilePrint(app_.Printer());
    });
    connect(view, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &CMainFrame::ClosePreview); });
    preview_->setFocus();
    showIdleMessage();
    updateMenus();
}

void CMainFrame::ClosePreview() {
    if (!preview_) return;
    app_.SetPreviewPages(preview_->Pages());
    PrintPreviewPane* pane = preview_;
    preview_ = nullptr;
    centre_->setCurrentWidget(mdiArea_);
    centre_->removeWidget(pane);
    pane->deleteLater();
    toolBar_->setVisible(toolBarBeforePreview_);
    menuBar()->show();
    showIdleMessage();
    updateMenus();
}

PrintPreviewPane* CMainFrame::Preview() const { return preview_; }

void CMainFrame::RefreshPreview() {
    if (preview_) preview_->Refresh();
}

}  // namespace velorine
