#include "render/TextFitNotes.h"

#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <iterator>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "render/CoverPage.h"

namespace velorine {

namespace {

// The back texts in the words of the notes, by the field of the film they show, in the order
// the pass draws them: each text is known by its place among the pass's boxes.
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

const char* NameOf(const std::string FilmRecord::*field) {
    for (const BoxName& box : kBoxNames)
        if (box.text == field) return box.name;
    return "";
}


// The spine title is centred 78 mm below the small poster's box and as far above the cover's
// bottom edge: a longer line runs over the one and off the other.
constexpr double kSpineRoom = 15600;  // 0.01 mm

std::string Lines(int n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

std::string ClippedNote(const TextFitReport::Clipped& fit) {
    const std::string sides = "at the sides: a word wider than its box";
    std::string note = std::string(NameOf(fit.field)) + " clipped ";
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
    } else {
        const auto field = kBoxNames[boxesDrawn_++ % std::size(kBoxNames)].text;
        if (fit.cutBelow || fit.cutAtSides)
            back_.push_back({field, fit.wholeLines, fit.cutBelow, fit.cutAtSides});
    }
}

TextFitReport TextFitRecorder::Report() const {
    TextFitReport report;
    if (!film_.m_strTitre.empty() && !spineShown_)
        report.spineTitle = spineDrawn_ ? TextFitReport::SpineTitle::NoSpaceToCut
                                        : TextFitReport::SpineTitle::TooLong;
    report.spineOverruns = spineExtent_ > kSpineRoom;
    report.clipped = back_;
    return report;
}

std::vector<std::string> TextFitRecorder::Notes() const {
    // The spine is drawn first: its notes come first.
    const TextFitReport report = Report();
    std::vector<std::string> notes;
    if (report.spineTitle == TextFitReport::SpineTitle::NoSpaceToCut)
        notes.push_back("title too long for the spine without a space to split it: not drawn");
    if (report.spineTitle == TextFitReport::SpineTitle::TooLong)
        notes.push_back("title too long for the spine: not drawn");
    if (report.spineOverruns)
        notes.push_back(
            "title longer than the spine: runs over the small poster and off the cover");
    for (const TextFitReport::Clipped& clipped : report.clipped)
        notes.push_back(ClippedNote(clipped));
    return notes;
}

namespace {

// The pass on film's texts onto a recording device, told to recorder.
void LayOutTexts(const CVelorineDoc& texts, const CoverStyleRecord& style, const PageSetup& setup,
                 TextFitRecorder& recorder) {
    QPainterSurfaceOptions options = SurfaceOptionsFor(setup);
    options.images = nullptr;
    options.pictureSkipped = nullptr;
    options.textDrawn = [&recorder](const TextFit& fit) { recorder.Record(fit); };
    QPicture page;
    QPainter painter(&page);
    QPainterSurface surface(painter, options);
    DrawCover(surface, texts, style, nullptr);
}

// The texts alone decide: the pass runs on a copy without the poster and with no background
// picture (a recording device's fonts measure as every other device's do).
template <class Result>
Result OfTexts(const CVelorineDoc& film, const CoverStyleRecord& style, const PageSetup& setup,
               Result (TextFitRecorder::*result)() const) {
    CVelorineDoc texts;
    static_cast<FilmRecord&>(texts) = film;
    TextFitRecorder recorder(texts);
    LayOutTexts(texts, style, setup, recorder);
    return (recorder.*result)();
}

}  // namespace

std::vector<std::string> TextFitNotes(const CVelorineDoc& film, const CoverStyleRecord& style,
                                      const PageSetup& setup) {
    return OfTexts(film, style, setup, &TextFitRecorder::Notes);
}

TextFitReport TextFitReportOf(const CVelorineDoc& film, const CoverStyleRecord& style,
                              const PageSetup& setup) {
    return OfTexts(film, style, setup, &TextFitRecorder::Report);
}

}  // namespace velorine
