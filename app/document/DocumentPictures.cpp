/*
 * Finds or creates the one picture cache of a document and empties it at each changed().
 */
#include "app/document/DocumentPictures.h"

#include "app/document/FilmDocument.h"

namespace velorine {

DocumentPictures::DocumentPictures(FilmDocument& document) : QObject(&document) {
    connect(&document, &FilmDocument::changed, this, [this] { cache_.Clear(); });
}

ScreenPictureCache& DocumentPictures::Of(FilmDocument& document) {
    // Found by type alone; being the document's child is what makes later calls return it.
    auto* pictures = document.findChild<DocumentPictures*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pictures) pictures = new DocumentPictures(document);
    return pictures->cache_;
}

}  // namespace velorine
