// The film's poster as the cover draws it (the picture the document holds), fitted within the
// widget with its proportions kept, the widget having the proportions of the layout's front
// poster box, in the cover's background colour; a crossed frame when the film has none. While a
// picture is framed, the frame's part of it, following the frame as it moves (the document's
// poster follows after a pause).
#pragma once

#include <QWidget>

#include "cover/CoverLayout.h"
#include "platform/qt/DibImageCache.h"

namespace velorine {

class FilmDocument;
class PosterFramer;

class PosterThumbnail : public QWidget {
public:
    PosterThumbnail(const FilmDocument& document, const CoverLayout& layout,
                    QWidget* parent = nullptr);
    // The framer whose frame it shows while it has a picture.
    void Follow(PosterFramer* framer);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The framed part of the framer's picture, drawn as the poster will be.
    void PaintFraming(QPainter& painter);

    const FilmDocument& document_;
    const PosterFramer* framer_ = nullptr;
    CoverLayout layout_;
    DibImageCache images_;
};

}  // namespace velorine
