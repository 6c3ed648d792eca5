// The pictures a film's views keep between paints: one ScreenPictureCache per document, shared by
// its windows and dropped whenever what they draw changes (changed(): the film, its poster, the
// settings). It lives with the document, as a child of it.
#pragma once

#include <QObject>

#include "platform/qt/ScreenPictureCache.h"

namespace velorine {

class FilmDocument;

class DocumentPictures : public QObject {
    Q_OBJECT
public:
    // The document's own, made on first use.
    static ScreenPictureCache& Of(FilmDocument& document);

private:
    explicit DocumentPictures(FilmDocument& document);
    ScreenPictureCache cache_;
};

}  // namespace velorine
