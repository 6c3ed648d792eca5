#include "film/VelorineDoc.h"

#include "film/FilmReader.h"
#include "film/PosterPath.h"
#include "image/ImageObject.h"

namespace velorine {

CVelorineDoc::CVelorineDoc() = default;
CVelorineDoc::~CVelorineDoc() = default;

bool CVelorineDoc::OnOpenDocument(const std::string& path, std::string& error) {
    if (!LoadFilmFile(path, *this, error, &m_nReplacedCharacters)) return false;
    m_strPathName = path;
    LoadPoster(path);
    return true;
}

void CVelorineDoc::LoadPoster(const std::string& filmPath) {
    // Always read as JPEG, whatever the name; only a picture with a size is kept, and the film
    // opens whatever happens to its poster.
    auto poster = std::make_unique<CImageObject>(BuildPosterPath(filmPath), IMAGE_JPEG);
    if (poster->GetWidth() > 0 && poster->GetHeight() > 0) {
        m_pAffiche = std::move(poster);
        m_strPosterError.clear();
    } else {
        m_pAffiche.reset();
        m_strPosterError = poster->LastError();
    }
}

}  // namespace velorine
