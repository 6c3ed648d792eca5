#include "platform/RecordingSurface.h"

#include <cstdio>
#include <utility>

#include "platform/Palette.h"

namespace velorine {

namespace {

std::string Join(std::initializer_list<long long> values) {
    std::string s;
    for (long long v : values) {
        s += ' ';
        s += std::to_string(v);
    }
    return s;
}

std::string PaletteName(const CPalette* p) {
    return p ? "palette(" + std::to_string(p->GetEntryCount()) + ")" : "null";
}

std::string DibName(const std::uint8_t* dib) {
    if (!dib) return "null";
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    return "dib(" + std::to_string(h.biWidth) + "x" + std::to_string(h.biHeight) + "x" +
           std::to_string(h.biBitCount) + ")";
}

std::string RopName(std::uint32_t rop) {
    switch (rop) {
        case SRCCOPY:
            return "SRCCOPY";
        case SRCAND:
            return "SRCAND";
        case SRCPAINT:
            return "SRCPAINT";
        default: {
            char buf[16];
            std::snprintf(buf, sizeof buf, "0x%08X", rop);
            return buf;
        }
    }
}

}  // namespace

RecordingSurface::RecordingSurface(SurfaceMetrics metrics) : metrics_(metrics) {}

std::vector<std::string> RecordingSurface::CallsNamed(const std::string& op) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.compare(0, op.size(), op) == 0 && (c.size() == op.size() || c[op.size()] == ' '))
            out.push_back(c);
    return out;
}

std::string RecordingSurface::QuoteText(std::string_view text) {
    std::string s = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '\n':
                s += "\\n";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\t':
                s += "\\t";
                break;
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            default:
                if (c < 0x20 || c > 0x7E) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    s += buf;
                } else {
                    s += char(c);
                }
        }
    }
    return s + "\"";
}

std::string RecordingSurface::Colour(COLORREF color) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", color);
    return buf;
}

int RecordingSurface::SetMapMode(int mode) {
    Record("SetMapMode" + Join({mode}));
    const int previous = mapMode_;
    mapMode_ = mode;
    return previous;
}

int RecordingSurface::GetDeviceCaps(int index) const {
    int value = 0;
    switch (index) {
        case HORZSIZE:
            value = metrics_.widthMm;
            break;
        case VERTSIZE:
            value = metrics_.heightMm;
            break;
        case HORZRES:
            value = int(metrics_.widthMm * (long long)metrics_.dpi * 10 / 254);
            break;
        case VERTRES:
            value = int(metrics_.heightMm * (long long)metrics_.dpi * 10 / 254);
            break;
        case LOGPIXELSX:
        case LOGPIXELSY:
            value = metrics_.dpi;
            break;
        default:
            break;
    }
    Record("GetDeviceCaps" + Join({index}) + " -> " + std::to_string(value));
    return value;
}

bool RecordingSurface::IsPrinting() const {
    Record(std::string("IsPrinting -> ") + (metrics_.printing ? "1" : "0"));
    return metrics_.printing;
}

LOGPEN RecordingSurface::SelectObject(const LOGPEN& pen) {
    Record("SelectObject pen" + Join({pen.style, pen.width}) + " " + Colour(pen.color));
    return std::exchange(pen_, pen);
}

LOGBRUSH RecordingSurface::SelectObject(const LOGBRUSH& brush) {
    Record("SelectObject brush " + Colour(brush.color));
    return std::exchange(brush_, brush);
}

LOGFONT RecordingSurface::SelectObject(const LOGFONT& font) {
    Record("SelectObject font" + Join({font.lfHeight, font.lfEscapement, font.lfWeight}) + " " +
           QuoteText(font.lfFaceName));
    return std::exchange(font_, font);
}

void RecordingSurface::MoveTo(int x, int y) { Record("MoveTo" + Join({x, y})); }
void RecordingSurface::LineTo(int x, int y) { Record("LineTo" + Join({x, y})); }

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
    Record("Rectangle" + Join({left, top, right, bottom}));
}

void RecordingSurface::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    Record("FillSolidRect" + Join({x, y, cx, cy}) + " " + Colour(color));
}

int RecordingSurface::SetBkMode(int mode) {
    Record("SetBkMode" + Join({mode}));
    return std::exchange(bkMode_, mode);
}

COLORREF RecordingSurface::SetTextColor(COLORREF color) {
    Record("SetTextColor " + Colour(color));
    return std::exchange(textColor_, color);
}

unsigned RecordingSurface::SetTextAlign(unsigned align) {
    Record("SetTextAlign" + Join({align}));
    return std::exchange(textAlign_, align);
}

void RecordingSurface::TextOut(int x, int y, std::string_view text) {
    Record("TextOut" + Join({x, y}) + " " + QuoteText(text));
}

int RecordingSurface::DrawText(std::string_view text, const RECT& box, unsigned format) {
    Record("DrawText " + QuoteText(text) + Join({box.left, box.top, box.right, box.bottom}) +
           Join({format}));
    return 0;
}

bool RecordingSurface::MeasureText(const LOGFONT& font, std::string_view text, const RECT* box,
                                   unsigned format, bool allLines, TextFit& fit) const {
    if (measurer_) return measurer_->MeasureText(font, text, box, format, allLines, fit);
    return DrawingSurface::MeasureText(font, text, box, format, allLines, fit);
}

const CPalette* RecordingSurface::SelectPalette(const CPalette* palette, bool forceBackground) {
    Record("SelectPalette " + PaletteName(palette) + Join({forceBackground ? 1 : 0}));
    return std::exchange(palette_, palette);
}

unsigned RecordingSurface::RealizePalette() {
    Record("RealizePalette");
    return 0;
}

int RecordingSurface::SetStretchBltMode(int mode) {
    Record("SetStretchBltMode" + Join({mode}));
    return std::exchange(stretchMode_, mode);
}

int RecordingSurface::SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc,
                                        int ySrc, unsigned startScan, unsigned scanLines,
                                        const std::uint8_t*, const std::uint8_t* dib,
                                        unsigned usage) {
    Record("SetDIBitsToDevice" +
           Join({xDest, yDest, width, height, xSrc, ySrc, startScan, scanLines}) + " " +
           DibName(dib) + Join({usage}));
    return int(scanLines);
}

int RecordingSurface::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc,
                                    int ySrc, int srcWidth, int srcHeight, const std::uint8_t*,
                                    const std::uint8_t* dib, unsigned usage, std::uint32_t rop) {
    Record("StretchDIBits" +
           Join({xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight}) + " " +
           DibName(dib) + Join({usage}) + " " + RopName(rop));
    return srcHeight;
}

}  // namespace velorine
