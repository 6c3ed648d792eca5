// The spine title and the texts in their boxes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "cover/DrawCover.h"
#include "film/FilmReader.h"
#include "film/FilmTexts.h"
#include "film/TextCoding.h"
#include "film/VelorineDoc.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

LOGFONT CoverFont() {
    LOGFONT f;  // zero-filled, then the fields every cover text shares
    f.lfWeight = FW_BOLD;
    f.lfCharSet = ANSI_CHARSET;
    f.lfOutPrecision = OUT_STRING_PRECIS;
    f.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    f.lfQuality = DRAFT_QUALITY;
    std::strcpy(f.lfFaceName, "Times New Roman");
    return f;
}


// The steps a text is made smaller by when it does not fit: 100, 95, ... 70 per cent.
template <typename Try>
void ForEachFitPercent(Try attempt) {
    for (int percent = 100; percent >= kSmallestFitPercent; percent -= kFitStepPercent)
        if (attempt(percent)) return;
}

int Percent(int tenths, int percent) { return int(std::lround(tenths * percent / 100.0)); }

// Whether the cast as printed starts with a line of words above the names ("Avec..."): the style
// may have none.
bool CastHeading(const CoverStyleRecord& style) { return !style.PrefixeActeurs.empty(); }

// The names of a cast left out when only its first bytes are drawn: its lines after them that
// hold a name (a heading above them is none).
int NamesLeftOut(std::string_view cast, std::size_t drawn, bool heading) {
    int names = 0;
    for (std::size_t from = drawn; from < cast.size();) {
        const std::size_t end = std::min(cast.find('\n', from), cast.size());
        const bool blank = cast.find_first_not_of(" \r", from) >= end;
        if (!blank && !(heading && from == 0)) ++names;
        from = end + 1;
    }
    return names;
}

// A back text made to fit its box: the largest step at which nothing is cut, else the largest at
// which nothing is cut below (a word wider than the box stays cut at its sides), else the
// smallest, with only its whole lines (a cast's whole names). Without a surface that lays text
// out, the text as it is.
struct FittedText {
    LOGFONT font;
    std::size_t bytes;  // drawn from the text's start
    int percent = 100;
    int leftOut = 0;
};

// count: find how many lines are left out, which lays out the whole text (a summary may be
// 1 MiB long): only for a caller that is told.
FittedText FitInBox(const DrawingSurface& dc, LOGFONT lf, const CoverTextBox& t,
                    std::string_view text, const RECT& box, bool count, bool castHeading) {
    std::optional<FittedText> fits, wholeBelow, smallest;
    TextFit m;
    ForEachFitPercent([&](int percent) {
        lf.lfHeight = Percent(t.height, percent);
        FittedText candidate{dc.CreatePointFontIndirect(lf), text.size(), percent};
        if (!dc.MeasureText(candidate.font, text, &box, t.format, false, m)) {
            fits = candidate;  // nothing to go by
            return true;
        }
        smallest = candidate;
        if (!m.cutBelow && !m.cutAtSides) fits = candidate;
        if (!m.cutBelow && !wholeBelow) wholeBelow = candidate;
        return fits.has_value();
    });
    if (fits) return *fits;
    if (wholeBelow) return *wholeBelow;
    FittedText f = *smallest;
    if (count) dc.MeasureText(f.font, text, &box, t.format, true, m);
    f.bytes = m.wholeBytes;
    if (t.field == FilmField::Cast) {
        // A name that wraps is left out whole.
        if (f.bytes < text.size() && text[f.bytes] != '\n' && text[f.bytes] != '\r') {
            const std::size_t newline = text.rfind('\n', f.bytes);
            f.bytes = newline == std::string_view::npos ? 0 : newline;
        }
        f.leftOut = NamesLeftOut(text, f.bytes, castHeading);
    } else {
        f.leftOut = m.linesLeftOut;
    }
    return f;
}

// The reference points lie on the baseline, and the glyphs stand on the side their tops face:
// the back panel at 900, the front panel at 2700 (SpineTitleLines mirrors the places).
//
// "&&" is how a title writes an ampersand for the back, so the spine draws it as one '&' too; a
// single '&' is drawn as it is (the spine underlines nothing). The lengths that choose the size
// and the split are those of the text as drawn. Made to fit, the lines are made smaller in steps
// until each fits its strip's room, or to the smallest step.
void DrawSpineTitle(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                    const std::string& stored, LOGFONT lf, bool fit,
                    const CoverPassOptions& options) {
    const std::string title = PrintedText(stored);
    std::vector<SpineTitleLine> lines;
    LOGFONT font;
    int shownPercent = 100;
    ForEachFitPercent([&](int percent) {
        lines = SpineTitleLines(layout, title, c, lf.lfEscapement, percent);
        if (lines.empty()) return true;
        lf.lfHeight = lines.front().height;
        font = dc.CreatePointFontIndirect(lf);
        shownPercent = percent;
        if (!fit) return true;
        std::size_t line = 0;
        for (const SpineStrip& strip : layout.spineTitle.strips)
            for (std::size_t i = 0; i < lines.size() / layout.spineTitle.strips.size(); ++i) {
                TextFit m;
                if (dc.MeasureText(font, lines[line++].text, nullptr, 0, false, m) &&
                    m.extent > strip.room)
                    return false;
            }
        return true;
    });
    if (lines.empty()) return;
    const LOGFONT previous = dc.SelectObject(font);
    for (const SpineTitleLine& line : lines) {
        if (!options.textDrawn) {
            dc.TextOut(line.x, line.y, line.text);
            continue;
        }
        CoverTextDrawn drawn{FilmField::Title, nullptr, line.text, {}, shownPercent};
        dc.TextOut(line.x, line.y, line.text, drawn.fit);
        options.textDrawn(drawn);
    }
    dc.SelectObject(previous);
}

// text with the style's words (UTF-8) in place of the reader's before it, and its separator
// after them; the separator goes with the words when they are empty.
std::string_view Reworded(const std::string& text, std::string_view reader,
                          std::string_view separator, const std::string& style,
                          std::string& buffer) {
    const std::string words = Utf8ToCp1252(style);
    if (text.compare(0, reader.size(), reader) != 0 || words + std::string(separator) == reader)
        return text;
    buffer = words.empty() ? std::string() : words + std::string(separator);
    buffer.append(text, reader.size());
    return buffer;
}

}  // namespace

std::string_view PrintedBackText(const FilmRecord& film, FilmField field,
                                 const CoverStyleRecord& style, std::string& buffer) {
    if (field == FilmField::Director)
        return Reworded(film.m_strRealisateur, kDirectorPrefix, "", style.PrefixeRealisateur,
                        buffer);
    if (field == FilmField::Cast)
        return Reworded(film.m_strActeurs, kCastPrefix, "\n", style.PrefixeActeurs, buffer);
    return film.*FilmRecord::Member(field);
}

COLORREF TextColourOf(const CoverStyleRecord& style, FilmField field) {
    switch (field) {
        case FilmField::Title:
            return style.CouleurTitre;
        case FilmField::Director:
            return style.CouleurRealisateur;
        case FilmField::Year:
            return style.CouleurAnnee;
        case FilmField::Country:
            return style.CouleurPays;
        case FilmField::Genre:
            return style.CouleurType;
        case FilmField::Duration:
            return style.CouleurDuree;
        case FilmField::Cast:
            return style.CouleurActeurs;
        case FilmField::Summary:
            return style.CouleurResume;
    }
    return style.CouleurTitre;
}

std::pair<std::string, std::string> SplitSpineTitle(std::string_view title) {
    const std::size_t n = title.size();
    const std::size_t half = n / 2;
    auto isSpace = [&](std::size_t pos) { return pos < n && title[pos] == ' '; };
    for (std::size_t i = 0; i <= half; ++i) {
        std::size_t k;
        if (isSpace(half + i))
            k = half + i;
        else if (isSpace(half - i))
            k = half - i;
        else
            continue;
        return {std::string(title.substr(0, k)), std::string(title.substr(k + 1))};
    }
    return {};
}

void DrawCoverTexts(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                    const CVelorineDoc& doc, const CoverStyleRecord& style, int titleEscapement,
                    const CoverPassOptions& options) {
    dc.SetBkMode(TRANSPARENT);
    const unsigned previousAlign = dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    dc.SetTextColor(style.CouleurTitreTranche);
    LOGFONT lf = CoverFont();
    lf.lfEscapement = titleEscapement;
    const bool fit = style.ReduireTextes != 0;
    DrawSpineTitle(dc, layout, c, doc.m_strTitre, lf, fit, options);
    dc.SetTextAlign(previousAlign);

    for (const CoverTextBox& t : layout.texts) {
        dc.SetTextColor(TextColourOf(style, t.field));
        lf.lfEscapement = 0;
        lf.lfHeight = t.height;
        const CoverRect at = t.box.At(c);
        const RECT box{at.left, at.top, at.right, at.bottom};
        std::string buffer;
        const std::string_view whole = PrintedBackText(doc, t.field, style, buffer);
        const FittedText fitted =
            fit ? FitInBox(dc, lf, t, whole, box, bool(options.textDrawn), CastHeading(style))
                : FittedText{dc.CreatePointFontIndirect(lf), whole.size()};
        const LOGFONT previous = dc.SelectObject(fitted.font);
        const std::string_view text = whole.substr(0, fitted.bytes);
        if (options.textDrawn) {
            CoverTextDrawn drawn{t.field, &t, text, {}, fitted.percent, fitted.leftOut};
            dc.DrawText(text, box, t.format, drawn.fit);
            options.textDrawn(drawn);
        } else {
            dc.DrawText(text, box, t.format);
        }
        dc.SelectObject(previous);
    }
    dc.SetBkMode(OPAQUE);
}

}  // namespace velorine
