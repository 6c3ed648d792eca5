// "Exporter..." and "Exporter tous les films ouverts...": covers written to files through
// velorine-render's own writers (render/CoverFiles.h), so a file of the desktop program is the
// file the renderer makes of the same film and page: drawn as a printed page, written whole or
// not at all. Each asks for the file, then writes it; a failure is told with the file's path and
// the reason.
#pragma once

#include <QString>
#include <vector>

#include "render/CoverPage.h"

class QWidget;

namespace velorine {

class FilmDocument;
class UserInteraction;

enum class ExportFormat { Pdf, Png, Svg };

// The format a name asks for by its extension (ASCII case ignored), or the filter's when it
// names none of the three; path gets the filter's extension then.
ExportFormat ExportFormatFor(QString& path, const QString& filter);

// The active film's cover, of the case layout, as PDF, PNG (at a resolution asked for) or SVG,
// on page.
void ExportCover(UserInteraction& user, QWidget* parent, const FilmDocument& film,
                 const PageSize& page, const CoverLayout& layout);
// One PDF of films, a page each in their order, with a progress box; "Annuler" writes nothing.
void ExportAllCovers(UserInteraction& user, QWidget* parent,
                     const std::vector<const FilmDocument*>& films, const PageSize& page,
                     const CoverLayout& layout);
// For a print shop: the active film's cover as PDF or PNG with the bleed and crop marks asked
// for (PrintShopDialog), on a page of the cover's own.
void ExportCoverForPrintShop(UserInteraction& user, QWidget* parent, const FilmDocument& film,
                             const CoverLayout& layout);

}  // namespace velorine
