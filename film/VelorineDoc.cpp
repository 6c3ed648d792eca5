#include "film/VelorineDoc.h"

#include <cerrno>

#include "film/FilmReader.h"
#include "film/PosterPath.h"
#include "image/ImageObject.h"

namespace velorine {

std::string FilmRecord::*FilmRecord::Member(FilmField field) {
    switch (field) {
        case FilmField::Title:
            return &FilmRecord::m_strTitre;
        case FilmField::Director:
            return &FilmRecord::m_strRealisateur;
        case FilmField::Year:
            return &FilmRecord::m_strAnnee;
        case FilmField::Country:
            return &FilmRecord::m_strPays;
        case FilmField::Genre:
            return &FilmRecord::m_strType;
        case FilmField::Duration:
            return &FilmRecord::m_strDuree;
        case FilmField::Cast:
            return &FilmRecord::m_strActeurs;
        case FilmField::Summary:
            return &FilmRecord::m_strResume;
    }
    return &FilmRecord::m_strTitre;
}

CVelorineDoc::CVelorineDoc() = default;
CVelorineDoc::~CVelorineDoc() = default;

bool CVelorineDoc::OnOpenDocument(const std::string& path, FailureReason& reason) {
    if (!LoadFilmFile(path, *this, reason, &m_nReplacedCharacters)) return false;
    m_strPathName = path;
    LoadPoster(path);
    return true;
}

bool CVelorineDoc::OnOpenDocument(const std::string& path, std::string& error) {
    FailureReason reason;
    if (OnOpenDocument(path, reason)) return true;
    error = EnglishText(reason);
    return false;
}

void CVelorineDoc::OpenRecord(const FilmRecord& record, std::size_t replacedCharacters,
                              const std::string& name) {
    static_cast<FilmRecord&>(*this) = record;
    m_nReplacedCharacters = replacedCharacters;
    m_strPathName = name;
    TakePoster(nullptr, {});
}

void CVelorineDoc::LoadPoster(const std::string& filmPath) {
    // Always read as JPEG, whatever the name; the film opens whatever happens to its poster.
    const std::string path = BuildPosterPath(filmPath);
    TakePoster(std::make_unique<CImageObject>(path, IMAGE_JPEG), path);
}

void CVelorineDoc::TakePoster(std::unique_ptr<CImageObject> poster, const std::string& where) {
    m_strPosterPath = where;
    if (!poster) {
        m_pAffiche.reset();
        m_strPosterError.clear();
        m_posterState = PosterState::kAbsent;
        m_posterProblem = {};
        return;
    }
    // Only a picture with a size is kept.
    m_posterProblem = poster->LoadProblem();
    if (poster->GetWidth() > 0 && poster->GetHeight() > 0) {
        m_pAffiche = std::move(poster);
        m_strPosterError.clear();
        m_posterState = m_posterProblem ? PosterState::kIncomplete : PosterState::kShown;
        return;
    }
    m_pAffiche.reset();
    m_strPosterError = poster->LastError();
    // The open says whether a file is there: no second look at the name, which could change.
    const bool absent = m_posterProblem.code == ReasonCode::kSystem &&
                        (m_posterProblem.detail == ENOENT || m_posterProblem.detail == ENOTDIR);
    m_posterState = absent ? PosterState::kAbsent : PosterState::kUnreadable;
    if (absent) m_posterProblem = {};
}

}  // namespace velorine
