#include "film/VelorineDoc.h"

#include "film/FilmReader.h"
#include "image/ImageObject.h"

CVelorineDoc::CVelorineDoc() = default;
CVelorineDoc::~CVelorineDoc() = default;

bool CVelorineDoc::OnOpenDocument(const std::string& path, std::string& error) {
    if (!LoadFilmFile(path, *this, error)) return false;
    m_strPathName = path;
    return true;
}
