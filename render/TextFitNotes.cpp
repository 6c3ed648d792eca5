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

std::vector<std::string> TextFitNotes(const CVelorineDoc& film, const CoverStyleRecord& style,
                                      const PageSetup& setup) {
    // The texts alone decide: the pass runs on a copy without the poster and with no background
    // picture, onto a recording device (its fonts measure as every other device's do).
    CVelorineDoc texts;
    static_cast<FilmRecord&>(texts) = film;
    bool spineDrawn = false, spineShown = false;
    double spineExtent = 0;  // the longest spine line
    std::vector<std::string> back;
    QPainterSurfaceOptions options = SurfaceOptionsFor(setup);
    options.images = nullptr;
    options.pictureSkipped = nullptr;
    options.textDrawn = [&](const TextFit& fit) {
        if (!fit.inBox) {
            spineDrawn = true;
            spineShown = spineShown || !fit.text.empty();
            spineExtent = std::max(spineExtent, fit.extent);
        } else if (fit.cutBelow || fit.cutAtSides) {
            if (const char* name = BoxNameOf(texts, fit.text))
                back.push_back(ClippedNote(name, fit));
        }
    };
    QPicture page;
    {
        QPainter painter(&page);
        QPainterSurface surface(painter, options);
        DrawCover(surface, texts, style, nullptr);
    }

    // The spine is drawn first: its notes come first.
    std::vector<std::string> notes;
    if (!texts.m_strTitre.empty() && !spineShown)
        notes.push_back(spineDrawn ? "title too long for the spine without a space to split it: "
                                     "not drawn"
                                   : "title too long for the spine: not drawn");
    if (spineExtent > kSpineRoom)
        notes.push_back(
            "title longer than the spine: runs over the small poster and off the cover");
    notes.insert(notes.end(), back.begin(), back.end());
    return notes;
}

}  // namespace velorine
