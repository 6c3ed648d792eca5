// A picture made a film's poster, as "Choisir..." in the film's properties and a picture dropped
// on the film's window do: read whatever its kind, made into the poster's JPEG, and drawn at
// once; it is written beside the film when the film is saved.
#pragma once

#include <QString>
#include <memory>

#include "app/document/PosterEdit.h"

class QWidget;

namespace velorine {

class CImageObject;
class FilmDocument;
class UserInteraction;

// The picture at path as a poster change and the image the cover draws; false with the message
// to show (the path and the reason, in French), edit and image unchanged.
bool ReadPosterPicture(const QString& path, PosterEdit& edit, std::unique_ptr<CImageObject>& image,
                       QString& message);

// The picture at path becomes document's poster; a picture that cannot be used is reported
// and the poster stays. True when it was used.
bool UsePictureAsPoster(FilmDocument& document, const QString& path, UserInteraction& user);

// What the film's poster is, in a few French words for the dialog: the picture chosen and what
// became of it (copied, converted, made smaller), the file beside the film, or none.
QString PosterDescription(const FilmDocument& document);

// The filter of the picture chooser, in the seam's form: the kinds the poster import reads.
QString PosterPictureFilter();

}  // namespace velorine
