#include "render/TextFitNotes.h"

#include <QPainter>
#include <QPicture>
#include <algorithm>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "render/CoverPage.h"

namespace velorine {

namespace {

// The back texts in the words of the notes, by the field of the film they show. The pass hands
// DrawText the film's own strings, so each text is known by where its bytes are.
struct BoxName {
    const std::string FilmRecord::*text;
    const char* name;
};

const BoxName kBoxNames[] = {
    {&FilmRecord::m_strTitre, "title"},  {&FilmRecord::m_strRealisateur, "director"},
    {&FilmRecord::m_strActeurs, "cast"}, {&FilmRecord::m_strResume, "summary"},
    {&FilmRecord::m_strAnnee, "year"},   {&FilmRecord::m_strPays, "country"},
    {&FilmRecord::m_strType, "genre"},   {&FilmRecord::m_strDuree, "running time"},
};

const char* BoxNameOf(const FilmRecord& film, std::string_view text) {
    for (const BoxName& box : kBoxNames)
        if (text.data() == (film.*box.text).data()) return box.name;
    return nullptr;
}

// The spine title is centred 78 mm below the small poster's box and as far above the cover's
// bottom edge: a longer line runs over the one and off the other.
constexpr double kSpineRoom = 15600;  // 0.01 mm

std::string Lines(int n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

std::string ClippedNote(const char* name, const TextFit& fit) {
    const std::string sides = "at the sides: a word wider than its box";
    std::string note = std::string(name) + " clipped ";
    if (!fit.cutBelow) return note + sides;
    note += fit.wholeLines > 0 ? "after " + Lines(fit.wholeLines) : "to less than a line";
    return fit.cutAtSides ? note + ", and " + sides : note;
}

}  // namespace

TextFitRecorder::TextFitRecorder(const FilmRecord& film) : film_(film) {}

void TextFitRecorder::Record(const TextFit& fit) {
    if (!fit.inBox) {
        spineDrawn_ = true;
        spineShown_ = spineShown_ || !fit.text.empty();
        spineExtent_ = std::max(spineExtent_, fit.extent);
    } else if (fit.cutBelow || fit.cutAtSides) {
        if (const char* name = BoxNameOf(film_, fit.text)) back_.push_back(ClippedNote(name, fit));
    }
}

std::vector<std::string> TextFitRecorder::Notes() const {
    // The spine is drawn first: its notes come first.
    std::vector<std::string> notes;
    if (!film_.m_strTitre.empty() && !spineShown_)
        notes.push_back(spineDrawn_ ? "title too long for the spine without a space to split "
                                      "it: not drawn"
                                    : "title too long for the spine: not drawn");
    if (spineExtent_ > kSpineRoom)
        notes.push_back(
            "title longer than the spine: runs over the small poster and off the cover");
    notes.insert(notes.end(), back_.begin(), back_.end());
    return notes;
}

std::vector<std::string> TextFitNotes(const CVelorineDoc& film, const CoverStyleRecord& style,
                                      const PageSetup& setup) {
    // The texts alone decide: the pass runs on a copy without the poster and with no background
    // picture, onto a recording device (its fonts measure as every other device's do).
    CVelorineDoc texts;
    static_cast<FilmRecord&>(texts) = film;
    TextFitRecorder recorder(texts);
    QPainterSurfaceOptions options = SurfaceOptionsFor(setup);
    options.images = nullptr;
    options.pictureSkipped = nullptr;
    options.textDrawn = [&recorder](const TextFit& fit) { recorder.Record(fit); };
    QPicture page;
    {
        QPainter painter(&page);
        QPainterSurface surface(painter, options);
        DrawCover(surface, texts, style, nullptr);
    }
    return recorder.Notes();
}

}  // namespace velorine
