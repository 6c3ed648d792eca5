#include "app/shell/ViewZoomControls.h"

#include <QAction>
#include <QLabel>
#include <cmath>

#include "app/document/VelorineView.h"
#include "app/document/ViewZoom.h"

namespace velorine {

ViewZoomControls::ViewZoomControls(ViewZoom& zoom, QAction* actualSize, QAction* fit,
                                   QWidget* parent)
    : QObject(parent), zoom_(zoom), actualSize_(actualSize), fit_(fit), pane_(new QLabel(parent)) {
    pane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane_->setAlignment(Qt::AlignCenter);
    pane_->setMinimumWidth(pane_->fontMetrics().horizontalAdvance(tr("%1\u00a0%").arg(400)) + 8);
    pane_->setToolTip(tr("Zoom"));
    connect(&zoom_, &ViewZoom::changed, this, &ViewZoomControls::Update);
    Update();
}

void ViewZoomControls::Follow(CVelorineView* view) {
    if (view == view_) return;
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view_) connect(view_, &CVelorineView::shownPercentChanged, this, &ViewZoomControls::Update);
    Update();
}

double ViewZoomControls::Shown() const {
    if (view_) return view_->ShownPercent();
    return zoom_.Mode() == ViewMode::Zoom ? zoom_.Percent() : 100;
}

void ViewZoomControls::Update() {
    actualSize_->setChecked(zoom_.Mode() == ViewMode::PhysicalSize);
    fit_->setChecked(zoom_.Mode() == ViewMode::Fit);
    // A fitted cover without a window shows no zoom of its own.
    const bool known = view_ || zoom_.Mode() != ViewMode::Fit;
    pane_->setText(known ? tr("%1\u00a0%").arg(std::lround(Shown())) : QString());
}

// A checked item clicked again would lose its mark: the marks follow the mode, not the clicks.
void ViewZoomControls::ShowActualSize() {
    zoom_.SetPhysicalSize();
    Update();
}

void ViewZoomControls::ShowFitted() {
    zoom_.SetFit();
    Update();
}

void ViewZoomControls::ZoomIn() { zoom_.ZoomIn(Shown()); }
void ViewZoomControls::ZoomOut() { zoom_.ZoomOut(Shown()); }

}  // namespace velorine
