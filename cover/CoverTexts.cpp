// The spine title and the texts in their boxes.
#include <cstring>

#include "cover/DrawCover.h"
#include "film/FilmTexts.h"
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


// The reference points lie on the baseline, and the glyphs stand on the side their tops face:
// the back panel at 900, the front panel at 2700 (SpineTitleLines mirrors the places).
//
// "&&" is how a title writes an ampersand for the back, so the spine draws it as one '&' too; a
// single '&' is drawn as it is (the spine underlines nothing). The lengths that choose the size
// and the split are those of the text as drawn.
void DrawSpineTitle(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                    const std::string& stored, LOGFONT lf, const CoverPassOptions& options) {
    const std::vector<SpineTitleLine> lines =
        SpineTitleLines(layout, PrintedText(stored), c, lf.lfEscapement);
    if (lines.empty()) return;
    lf.lfHeight = lines.front().height;
    const LOGFONT previous = dc.SelectObject(dc.CreatePointFontIndirect(lf));
    for (const SpineTitleLine& line : lines) {
        if (!options.textDrawn) {
            dc.TextOut(line.x, line.y, line.text);
            continue;
        }
        CoverTextDrawn drawn{FilmField::Title, nullptr, line.text, {}};
        dc.TextOut(line.x, line.y, line.text, drawn.fit);
        options.textDrawn(drawn);
    }
    dc.SelectObject(previous);
}

}  // namespace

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
    DrawSpineTitle(dc, layout, c, doc.m_strTitre, lf, options);
    dc.SetTextAlign(previousAlign);

    for (const CoverTextBox& t : layout.texts) {
        dc.SetTextColor(TextColourOf(style, t.field));
        lf.lfEscapement = 0;
        lf.lfHeight = t.height;
        const LOGFONT previous = dc.SelectObject(dc.CreatePointFontIndirect(lf));
        const CoverRect at = t.box.At(c);
        const RECT box{at.left, at.top, at.right, at.bottom};
        const std::string& text = doc.*FilmRecord::Member(t.field);
        if (options.textDrawn) {
            CoverTextDrawn drawn{t.field, &t, text, {}};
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
