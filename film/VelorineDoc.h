// A film opened from its .Film file: the eight texts as Windows-1252 bytes (a UTF-8 file is
// converted on reading), and its poster.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "film/FilmTexts.h"
#include "platform/FailureReason.h"

namespace velorine {

class CImageObject;

struct FilmRecord {
    std::string m_strTitre;
    std::string m_strRealisateur;
    std::string m_strAnnee;
    std::string m_strPays;
    std::string m_strType;
    std::string m_strDuree;
    std::string m_strActeurs;
    std::string m_strResume;

    // The member that holds field's line: the one list of where each field is kept.
    static std::string FilmRecord::*Member(FilmField field);
};

class CVelorineDoc : public FilmRecord {
public:
    CVelorineDoc();
    ~CVelorineDoc();
    CVelorineDoc(const CVelorineDoc&) = delete;
    CVelorineDoc& operator=(const CVelorineDoc&) = delete;

    // Reads the film's eight lines from path, then its poster (see LoadPoster). On failure, returns
    // false with the reason and leaves the document as it was.
    bool OnOpenDocument(const std::string& path, FailureReason& reason);
    // The same with the reason in English (the system's error text).
    bool OnOpenDocument(const std::string& path, std::string& error);
    // The path of the file read, empty before; after a save under another name, that name; for a
    // film made from another file, the name given to OpenRecord.
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path) { m_strPathName = path; }
    // The JPEG beside the film file (BuildPosterPath), kept only when it has a size: read when
    // the film is opened, and again once a save has written or removed it.
    void LoadPoster(const std::string& filmPath);

    // A film that has no .Film file of its own (a collection's entry): its texts as the reader
    // would give them, the characters it shows as '?', and name, which stands for the path in
    // GetPathName but names no file. No poster; TakePoster gives it one.
    void OpenRecord(const FilmRecord& record, std::size_t replacedCharacters,
                    const std::string& name);
    // poster, read from where (m_strPosterPath), kept as LoadPoster keeps a poster read from its
    // file: a picture with a size, whole or damaged; null or without a size, the film has none.
    void TakePoster(std::unique_ptr<CImageObject> poster, const std::string& where);

    // The poster, or null; when set, both its width and height are above 0.
    std::unique_ptr<CImageObject> m_pAffiche;
    // Why there is no poster (the reader's reason, "No such file or directory" when there is no
    // picture beside the film); empty when there is one. The film opens either way: this is for
    // a caller that wants to say why its cover has no picture.
    std::string m_strPosterError;

    // What came of the poster, for a caller that tells the user: a film without a picture
    // beside it is no news, one whose picture is there but gives nothing, or only part of
    // itself, is.
    enum class PosterState {
        kShown,       // read whole
        kAbsent,      // no file at the poster's path
        kUnreadable,  // a file is there, but no picture came of it: m_posterProblem says why
        kIncomplete,  // a picture came of it, damaged or cut short: m_posterProblem says how
    };
    PosterState m_posterState = PosterState::kAbsent;
    // A collection entry's film, whose poster's warning was told when the entry was read, is
    // kAbsent with the reason kept here all the same.
    FailureReason m_posterProblem;
    std::string m_strPosterPath;  // where the poster was looked for (BuildPosterPath)

    // Characters of a UTF-8 film that Windows-1252 cannot hold, shown as '?' (see ReadFilm).
    std::size_t m_nReplacedCharacters = 0;

private:
    std::string m_strPathName;
};

}  // namespace velorine
