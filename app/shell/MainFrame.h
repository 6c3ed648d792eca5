// The main window: the menu bar (one while no document window is active, another while one
// is), the toolbar, the status bar with its prompts and the panes of the lock keys the platform
// tells of, the document windows in an MDI area, and the print preview in their place while it
// is shown. Its actions, menus and
// toolbar are made from the command table; what they do is connected by the application.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/document/ViewZoom.h"
#include "app/shell/CommandTable.h"
#include "app/shell/LockKeys.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStackedWidget;
class QToolBar;

namespace velorine {

class CChildFrame;
class FilmDocument;
class MessagePane;
class PrintPreviewPane;
class RecentFileList;
class ViewZoomControls;
struct PrintSettings;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The recent files' items show recentFiles; the preview prints with printing.
    CMainFrame(std::span<const Command> commands, const RecentFileList& recentFiles,
               PrintSettings& printing);
    ~CMainFrame() override;

    // A new document window on document, shown and activated.
    CChildFrame* CreateChildFrame(std::shared_ptr<FilmDocument> document);
    void ActivateChildFrame(CChildFrame* frame);
    // The active document window, or null. While the preview shows, the window it previews.
    CChildFrame* ActiveMdiChild() const;
    // The films of the document windows in the windows' order, a film shown in several windows
    // once, at its first.
    std::vector<FilmDocument*> FilmsInWindowOrder() const;
    QMdiArea* MdiArea() const { return mdiArea_; }
    // How every document window shows its cover, and its commands and pane.
    ViewZoom& Zoom() { return zoom_; }
    ViewZoomControls& ZoomControls() const { return *zoomControls_; }

    // The action of a command (the menus' and toolbar's, shared between both menu bars).
    QAction* Action(CommandId id) const { return actions_.value(id); }
    // The menus of a menu bar, in menu-bar order.
    const QList<QMenu*>& Menus(MenuBar bar) const {
        return bar == MenuBar::NoDocument ? noDocumentMenus_ : documentMenus_;
    }
    QToolBar* ToolBar() const { return toolBar_; }
    // The status bar's message pane (the whole message) and its three lock-key panes ("MAJ",
    // "NUM", "DEF").
    QString MessageText() const;
    MessagePane* MessageShown() const { return message_; }
    // A message in the message pane, until the next prompt; names (the files it names) are
    // shortened in their middle when the whole does not fit.
    void ShowMessage(const QString& message, const QStringList& names = {});
    QLabel* IndicatorPane(int index) const { return indicators_[index]; }
    // The lock-key panes follow source (the platform's, from the start).
    void WatchLockKeys(LockKeySource source);

    // The menu of a right click on the toolbar or the menu bar: the "&Affichage" items.
    QMenu* createPopupMenu() override;

    // The recent-file items of both "&Fichier" menus, from the list.
    void UpdateRecentFileMenu();
    // Asked once every modified film has been offered for saving, before the window closes
    // (the settings question): false keeps the window and the program going.
    void SetCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

    // The commands of the window.
    void OnFileClose();
    void OnFilePrintPreview();
    void ShowToolBar(bool visible);
    void ShowStatusBar(bool visible);
    void OnWindowNew();
    void OnWindowArrange();

    void ClosePreview();
    PrintPreviewPane* Preview() const;

signals:
    // The window has closed, with every document window in it.
    void frameClosed();
    // The recent-file item index was chosen.
    void recentFileChosen(int index);

public slots:
    // Menu bar, enabled commands and title after the active document window changed.
    void UpdateMenus();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions(std::span<const Command> commands);
    void CreateRecentFileActions(const Command& recent);
    void CreateMenus(std::span<const Command> commands);
    void CreateToolBar(std::span<const Command> commands);
    void CreateStatusBar();
    QMenu* MakeMenu(const char* title);
    void AddRecentFileItems(QMenu* menu);
    void UpdateWindowMenu();
    void ShowPrompt(const QString& prompt);
    void ShowIdleMessage();
    void UpdateIndicators();
    // A new window placed in the cascade, as large as its cover within the area.
    void FitToArea(CChildFrame* child);
    void GrowFittedWindows();
    int ScrollBarBreadth() const;
    int TitleBarHeight(const QMdiSubWindow* window) const;

    const RecentFileList& recentFiles_;
    PrintSettings& printing_;
    QStackedWidget* centre_;
    QMdiArea* mdiArea_;
    QToolBar* toolBar_ = nullptr;
    MessagePane* message_ = nullptr;
    QLabel* indicators_[3] = {};
    LockKeyWatch* lockKeys_ = nullptr;
    QMap<unsigned, QAction*> actions_;
    QList<QAction*> documentActions_;  // enabled only while a document window is active
    QList<QAction*> notInPreview_;     // disabled while the preview shows
    QList<QAction*> windowCycling_;    // next and previous document window
    QList<QMenu*> noDocumentMenus_;
    QList<QMenu*> documentMenus_;
    const QList<QMenu*>* shownMenus_ = nullptr;
    QAction* recentPlaceholder_ = nullptr;
    QList<QAction*> recentActions_;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    QPointer<PrintPreviewPane> preview_;
    QPointer<CChildFrame> previewed_;
    bool toolBarBeforePreview_ = true;
    QList<QPointer<CChildFrame>> unsized_;
    std::optional<QPoint> lastPlaced_;  // where the last new window went
    ViewZoom zoom_;
    ViewZoomControls* zoomControls_ = nullptr;
    std::function<bool()> closeCheck_;
};

}  // namespace velorine
