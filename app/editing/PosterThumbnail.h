// The film's poster as the cover draws it (the picture the document holds), fitted within the
// widget with its proportions kept, the widget having the proportions of the layout's front
// poster box; a crossed frame when the film has none.
#pragma once

#include <QWidget>

#include "cover/CoverLayout.h"
#include "platform/qt/DibImageCache.h"

namespace velorine {

class FilmDocument;

class PosterThumbnail : public QWidget {
public:
    PosterThumbnail(const FilmDocument& document, const CoverLayout& layout,
                    QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FilmDocument& document_;
    CoverLayout layout_;
    DibImageCache images_;
};

}  // namespace velorine
