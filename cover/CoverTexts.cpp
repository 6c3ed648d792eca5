// The spine title and the eight back texts.
#include <cstring>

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

struct BackText {
    const std::string FilmRecord::*text;
    COLORREF CoverStyleRecord::*colour;
    int height;                    // tenths of a point
    int left, top, right, bottom;  // from the page centre
    unsigned format;
};

constexpr unsigned kCentred = DT_CENTER | DT_WORDBREAK;
constexpr unsigned kLeft = DT_WORDBREAK;
constexpr unsigned kStrip = DT_CENTER | DT_VCENTER | DT_WORDBREAK;

const BackText kBackTexts[] = {
    {&FilmRecord::m_strTitre, &CoverStyleRecord::CouleurTitre, -250, -12800, 9290, -1800, 6090,
     kCentred},
    {&FilmRecord::m_strRealisateur, &CoverStyleRecord::CouleurRealisateur, -150, -12800, 5880,
     -1800, 5080, kCentred},
    {&FilmRecord::m_strActeurs, &CoverStyleRecord::CouleurActeurs, -150, -12800, 4870, -1800, 1050,
     kCentred},
    {&FilmRecord::m_strResume, &CoverStyleRecord::CouleurResume, -150, -12800, 750, -1800, -7900,
     kLeft},
    {&FilmRecord::m_strAnnee, &CoverStyleRecord::CouleurAnnee, -150, -12800, -8100, -10590, -9610,
     kStrip},
    {&FilmRecord::m_strPays, &CoverStyleRecord::CouleurPays, -150, -10590, -8100, -6910, -9610,
     kStrip},
    {&FilmRecord::m_strType, &CoverStyleRecord::CouleurType, -150, -6910, -8100, -3790, -9610,
     kStrip},
    {&FilmRecord::m_strDuree, &CoverStyleRecord::CouleurDuree, -150, -3790, -8100, -1800, -9610,
     kStrip},
};

// The reference points lie on the baseline, and the glyphs stand on the side their tops face:
// the back panel at 900, the front panel at 2700. The places are those of 900, mirrored about
// the spine's centre line at 2700, so that the letters stay between the folds and the first
// line is the one read first once the cover is turned to read the spine.
//
// "&&" is how a title writes an ampersand for the back, so the spine draws it as one '&' too; a
// single '&' is drawn as it is (the spine underlines nothing). The lengths that choose the size
// and the split are those of the text as drawn.
void DrawSpineTitle(DrawingSurface& dc, CoverCentre c, const std::string& stored, LOGFONT lf) {
    const std::string title = PrintedText(stored);
    const std::size_t n = title.size();
    if (n > 100) return;
    const int side = lf.lfEscapement == 900 ? 1 : -1;
    lf.lfHeight = n <= 12 ? -500 : -350;
    const LOGFONT previous = dc.SelectObject(dc.CreatePointFontIndirect(lf));
    if (n <= 12) {
        dc.TextOut(c.Xc + side * 700, c.Yc - 2050, title);
    } else {
        const auto [first, second] = SplitSpineTitle(title);
        dc.TextOut(c.Xc - side * 200, c.Yc - 2050, first);
        dc.TextOut(c.Xc + side * 1000, c.Yc - 2050, second);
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

std::string_view PrintedBackText(const FilmRecord& film, const std::string FilmRecord::*text,
                                 const CoverStyleRecord& style, std::string& buffer) {
    if (text == &FilmRecord::m_strRealisateur)
        return Reworded(film.m_strRealisateur, kDirectorPrefix, "", style.PrefixeRealisateur,
                        buffer);
    if (text == &FilmRecord::m_strActeurs)
        return Reworded(film.m_strActeurs, kCastPrefix, "\n", style.PrefixeActeurs, buffer);
    return film.*text;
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

void DrawCoverTexts(DrawingSurface& dc, CoverCentre c, const CVelorineDoc& doc,
                    const CoverStyleRecord& style, int titleEscapement) {
    dc.SetBkMode(TRANSPARENT);
    const unsigned previousAlign = dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    dc.SetTextColor(style.CouleurTitreTranche);
    LOGFONT lf = CoverFont();
    lf.lfEscapement = titleEscapement;
    DrawSpineTitle(dc, c, doc.m_strTitre, lf);
    dc.SetTextAlign(previousAlign);

    for (const BackText& t : kBackTexts) {
        dc.SetTextColor(style.*t.colour);
        lf.lfEscapement = 0;
        lf.lfHeight = t.height;
        const LOGFONT previous = dc.SelectObject(dc.CreatePointFontIndirect(lf));
        const RECT box{c.Xc + t.left, c.Yc + t.top, c.Xc + t.right, c.Yc + t.bottom};
        std::string buffer;
        dc.DrawText(PrintedBackText(doc, t.text, style, buffer), box, t.format);
        dc.SelectObject(previous);
    }
    dc.SetBkMode(OPAQUE);
}

}  // namespace velorine
