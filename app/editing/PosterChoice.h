// A picture made a film's poster, as "Choisir..." in the film's properties and a picture dropped
// on the film's window do: read whatever its kind, made into the poster's JPEG, and drawn at
// once; it is written beside the film when the film is saved. A picture of another shape than
// the front panel's is framed in the film's properties first.
#pragma once

#include <QSizeF>
#include <QString>
#include <memory>
#include <string>

#include "app/document/PosterEdit.h"
#include "poster/PosterFraming.h"

class QWidget;

namespace velorine {

class CImageObject;
class FilmDocument;
class UserInteraction;
struct CoverLayout;

// The size of the layout's front panel, in millimetres: the shape a poster is framed to.
QSizeF FrontPanelSize(const CoverLayout& layout);

// The picture at path read as a poster for layout's front panel; false with the message to
// show (the path and the reason, in French), chosen unchanged.
bool ReadPosterPicture(const QString& path, const CoverLayout& layout, ChosenPicture& chosen,
                       QString& message);

// The picture at path becomes document's poster, one step of its history: at once when it has
// the front panel's shape, through the film's properties (over parent), framed, otherwise. A
// picture that cannot be used is reported and the poster stays. True when it was used.
bool UsePictureAsPoster(FilmDocument& document, const QString& path, UserInteraction& user,
                        QWidget* parent);

// What the film's poster is, in a few French words for the dialog: the picture chosen and what
// became of it (copied, converted, made smaller, framed), the file beside the film, or none.
QString PosterDescription(const FilmDocument& document);

// The filter of the picture chooser, in the seam's form: the kinds the poster import reads.
QString PosterPictureFilter();

}  // namespace velorine
