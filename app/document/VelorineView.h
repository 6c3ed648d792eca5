// The cover view: the window inside a document frame that shows the film's cover. Every paint
// runs the whole cover pass; the view repaints whenever its document changes.
#pragma once

#include <QWidget>
#include <memory>

#include "render/CoverPage.h"

namespace velorine {

class FilmDocument;

class CVelorineView : public QWidget {
    Q_OBJECT
public:
    explicit CVelorineView(std::shared_ptr<FilmDocument> document, QWidget* parent = nullptr);
    ~CVelorineView() override;

    FilmDocument* GetDocument() const { return document_.get(); }
    const std::shared_ptr<FilmDocument>& SharedDocument() const { return document_; }

    // The document changed: the whole view is redrawn.
    void OnUpdate();

    // How this widget draws: the display's reported size in whole millimetres, at its device
    // pixel density, for the screen.
    PageSetup ScreenPageSetup() const;
    // The right and bottom edges of the cover, in widget pixels: the size that shows it whole.
    QSize CoverExtent() const;

    int PaintCount() const { return paintCount_; }
    int UpdateCount() const { return updateCount_; }

    QSize sizeHint() const override { return CoverExtent(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Asks for the film's properties.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<FilmDocument> document_;
    int paintCount_ = 0;
    int updateCount_ = 0;
};

}  // namespace velorine
