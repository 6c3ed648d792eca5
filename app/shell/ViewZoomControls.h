// The zoom in the main window: the check marks of "Taille réelle" and "Ajuster à la fenêtre", the
// status bar's pane with the zoom the active window shows, and the zoom commands, which step
// from what the active window shows.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QWidget;

namespace velorine {

class CVelorineView;
class ViewZoom;

class ViewZoomControls : public QObject {
    Q_OBJECT
public:
    ViewZoomControls(ViewZoom& zoom, QAction* actualSize, QAction* fit, QWidget* parent);

    QLabel* Pane() const { return pane_; }
    // The view of the active window, or null.
    void Follow(CVelorineView* view);

    void ShowActualSize();
    void ShowFitted();
    void ZoomIn();
    void ZoomOut();

private:
    void Update();
    double Shown() const;

    ViewZoom& zoom_;
    QAction* actualSize_;
    QAction* fit_;
    QLabel* pane_;
    QPointer<CVelorineView> view_;
};

}  // namespace velorine
