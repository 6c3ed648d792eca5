// The film's poster as the cover draws it (the picture the document holds), fitted within the
// widget with its proportions kept; a crossed frame when the film has none.
#pragma once

#include <QWidget>

#include "platform/qt/DibImageCache.h"

namespace velorine {

class FilmDocument;

class PosterThumbnail : public QWidget {
public:
    PosterThumbnail(const FilmDocument& document, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FilmDocument& document_;
    DibImageCache images_;
};

}  // namespace velorine
