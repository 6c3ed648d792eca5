// The cover view: the window inside a document frame that shows the film's cover. Every paint
// runs the whole cover pass; the view repaints whenever its document changes. It shows the cover
// at its physical size (measured on the screen, in device pixels), fitted to the window, or
// zoomed, as its ViewZoom says, and scrolls whenever the cover is larger than the window: only
// where the pass draws and at what resolution differ. The pictures it draws are kept from one
// paint to the next, for each film.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QTransform>
#include <memory>
#include <optional>

#include "app/document/CoverViewLayout.h"
#include "render/CoverPage.h"

namespace velorine {

class FilmDocument;
class ViewZoom;

class CVelorineView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CVelorineView(std::shared_ptr<FilmDocument> document, QWidget* parent = nullptr);
    ~CVelorineView() override;

    FilmDocument* GetDocument() const { return document_.get(); }
    const std::shared_ptr<FilmDocument>& SharedDocument() const { return document_; }

    // The document changed: the whole view is redrawn.
    void OnUpdate();

    // The mode to follow (every window's); without one, the physical size.
    void SetZoom(ViewZoom* zoom);
    ViewZoom* Zoom() const { return zoom_; }

    // View pixels per millimetre of the cover at its physical size, on the screen it is on.
    double PhysicalPixelsPerMm() const;
    // How the pass draws now: a page the cover's size, whose top-left corner is the cover's, in
    // device pixels at the zoom shown.
    PageSetup ScreenPageSetup() const;
    // Where the cover is shown now, in the scrolled area, and at what zoom.
    CoverViewLayout Layout() const;
    // How far the area is scrolled, in view pixels.
    QPointF Scroll() const;
    // From millimetres on the cover (from its top-left corner, y down) to the viewport's pixels,
    // scrolling included; inverted, from the viewport to the cover.
    QTransform CoverToViewport() const;
    // The cover's rectangle in the viewport, scrolling included.
    QRectF CoverInViewport() const;
    double ShownPercent() const { return Layout().percent; }

    int PaintCount() const { return paintCount_; }
    int UpdateCount() const { return updateCount_; }

    QSize sizeHint() const override;

signals:
    // The zoom shown changed (the mode, or a fitted window's size).
    void shownPercentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    // Asks for the film's properties.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CoverViewLayout LayoutFor(QSize viewport) const;
    // The film's title, as a screen reader names the view.
    void NameForScreenReaders();
    void FollowZoom();
    void UpdateScrollBars();

    std::shared_ptr<FilmDocument> document_;
    QPointer<ViewZoom> zoom_;
    // What the last layout showed (once there was one), and the viewport point that stays put
    // when the zoom changes (the pointer's for Ctrl + wheel; the middle otherwise).
    std::optional<CoverViewLayout> shown_;
    std::optional<QPointF> anchor_;
    int wheelAngle_ = 0;
    int paintCount_ = 0;
    int updateCount_ = 0;
};

}  // namespace velorine
