#include "render/TextFitNotes.h"

#include <QPainter>
#include <QPicture>
#include <algorithm>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "render/CoverPage.h"

namespace velorine {

namespace {

// The texts in the words of the notes.
const char* NameOf(FilmField field) {
    switch (field) {
        case FilmField::Title:
            return "title";
        case FilmField::Director:
            return "director";
        case FilmField::Year:
            return "year";
        case FilmField::Country:
            return "country";
        case FilmField::Genre:
            return "genre";
        case FilmField::Duration:
            return "running time";
        case FilmField::Cast:
            return "cast";
        case FilmField::Summary:
            return "summary";
    }
    return "";
}

std::string Lines(int n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

std::string ClippedNote(const TextFitReport::Clipped& fit) {
    const std::string sides = "at the sides: a word wider than its box";
    std::string note = (fit.front ? "front " : "") + std::string(NameOf(fit.field)) + " clipped ";
    if (!fit.cutBelow) return note + sides;
    note += fit.wholeLines > 0 ? "after " + Lines(fit.wholeLines) : "to less than a line";
    return fit.cutAtSides ? note + ", and " + sides : note;
}

}  // namespace

TextFitRecorder::TextFitRecorder(const FilmRecord& film, const CoverLayout& layout) : film_(film) {
    for (const SpineStrip& strip : layout.spineTitle.strips)
        if (spineRoom_ == 0 || strip.room < spineRoom_) spineRoom_ = strip.room;
}

void TextFitRecorder::Record(const CoverTextDrawn& drawn) {
    const TextFit& fit = drawn.fit;
    if (!drawn.box) {
        spineDrawn_ = true;
        spineShown_ = spineShown_ || !drawn.text.empty();
        spineExtent_ = std::max(spineExtent_, fit.extent);
    } else if (fit.cutBelow || fit.cutAtSides) {
        back_.push_back(
            {drawn.field, drawn.box->front, fit.wholeLines, fit.cutBelow, fit.cutAtSides});
    }
}

TextFitReport TextFitRecorder::Report() const {
    TextFitReport report;
    if (!film_.m_strTitre.empty() && !spineShown_)
        report.spineTitle = spineDrawn_ ? TextFitReport::SpineTitle::NoSpaceToCut
                                        : TextFitReport::SpineTitle::TooLong;
    report.spineOverruns = spineExtent_ > spineRoom_;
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
    QPicture page;
    QPainter painter(&page);
    QPainterSurface surface(painter, options);
    CoverPassOptions pass;
    pass.textDrawn = [&recorder](const CoverTextDrawn& drawn) { recorder.Record(drawn); };
    DrawCover(surface, setup.layout, texts, style, nullptr, pass);
}

// The texts alone decide: the pass runs on a copy without the poster and with no background
// picture (a recording device's fonts measure as every other device's do).
template <class Result>
Result OfTexts(const CVelorineDoc& film, const CoverStyleRecord& style, const PageSetup& setup,
               Result (TextFitRecorder::*result)() const) {
    CVelorineDoc texts;
    static_cast<FilmRecord&>(texts) = film;
    TextFitRecorder recorder(texts, setup.layout);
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
