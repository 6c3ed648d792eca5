// The main window: the menu bar (menu 128 while no document window is active, menu 129 while one
// is), the toolbar, the status bar with its prompts and lock-key panes, the document windows in
// an MDI area, and the print preview in their place while it is shown.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <memory>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolBar;

namespace velorine {

class CChildFrame;
class CVelorineApp;
class FilmDocument;
class PrintPreviewPane;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CVelorineApp& app);
    ~CMainFrame() override;

    // A new document window on document, shown and activated.
    CChildFrame* CreateChildFrame(std::shared_ptr<FilmDocument> document);
    void ActivateChildFrame(CChildFrame* frame);
    // The active document window, or null.
    CChildFrame* activeMdiChild() const;
    QMdiArea* MdiArea() const { return mdiArea_; }

    // The action of a command id (the menus' and toolbar's, shared between both menus).
    QAction* Action(unsigned id) const { return actions_.value(id); }
    // The menus of menu resource 128 or 129, in menu-bar order.
    const QList<QMenu*>& Menus(int resource) const {
        return resource == 128 ? menus128_ : menus129_;
    }
    QToolBar* ToolBar() const { return toolBar_; }
    // The status bar's message pane and its three lock-key panes ("MAJ", "NUM", "DEF").
    QString MessageText() const;
    QLabel* IndicatorPane(int index) const { return indicators_[index]; }

    // The recent-file items of both "&Fichier" menus, from the application's list.
    void UpdateRecentFileMenu();

    // "Aperçu a&vant impression" on the active document window.
    void OnFilePrintPreview();
    void ClosePreview();
    PrintPreviewPane* Preview() const;
    void RefreshPreview();

    void OnWindowNew();
    void OnWindowArrange();

signals:
    // The window has closed, with every document window in it.
    void frameClosed();

public slots:
    // Menu bar, enabled commands and title after the active document window changed.
    void updateMenus();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    QAction* makeAction(unsigned id, const char* text);
    QMenu* makeMenu(const char* title);
    void addRecentFileItems(QMenu* menu);
    void updateWindowMenu();
    void showPrompt(const QString& prompt);
    void showIdleMessage();
    void updateIndicators();
    void FitToArea(CChildFrame* child);

    CVelorineApp& app_;
    QStackedWidget* centre_;
    QMdiArea* mdiArea_;
    QToolBar* toolBar_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* indicators_[3] = {};
    QTimer* indicatorTimer_ = nullptr;
    QMap<unsigned, QAction*> actions_;
    QList<QMenu*> menus128_;
    QList<QMenu*> menus129_;
    const QList<QMenu*>* shownMenus_ = nullptr;
    QAction* recentPlaceholder_ = nullptr;
    QList<QAction*> recentActions_;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    QPointer<PrintPreviewPane> preview_;
    bool toolBarBeforePreview_ = true;
    QList<QPointer<CChildFrame>> unsized_;
};

}  // namespace velorine
