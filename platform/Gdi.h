// Records and constants of the drawing platform that the cover and image code speak.
// Values match the platform's numbering, because profiles, traces and tests quote them.
#pragma once

#include <cstdint>

#include "platform/LittleEndian.h"

namespace velorine {

using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr std::uint8_t GetRValue(COLORREF c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t GetGValue(COLORREF c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(COLORREF c) { return std::uint8_t((c >> 16) & 0xFF); }

struct RECT {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct PALETTEENTRY {
    std::uint8_t peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
};

struct RGBQUAD {
    std::uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};

// The 40-byte header that starts every packed bitmap block. The block is a byte buffer, so the
// header is read and written field by field (ReadInfoHeader / WriteInfoHeader), never by casting.
struct BITMAPINFOHEADER {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

constexpr BITMAPINFOHEADER ReadInfoHeader(const std::uint8_t* block) {
    BITMAPINFOHEADER h;
    h.biSize = ReadLE32(block);
    h.biWidth = std::int32_t(ReadLE32(block + 4));
    h.biHeight = std::int32_t(ReadLE32(block + 8));
    h.biPlanes = ReadLE16(block + 12);
    h.biBitCount = ReadLE16(block + 14);
    h.biCompression = ReadLE32(block + 16);
    h.biSizeImage = ReadLE32(block + 20);
    h.biXPelsPerMeter = std::int32_t(ReadLE32(block + 24));
    h.biYPelsPerMeter = std::int32_t(ReadLE32(block + 28));
    h.biClrUsed = ReadLE32(block + 32);
    h.biClrImportant = ReadLE32(block + 36);
    return h;
}
constexpr void WriteInfoHeader(std::uint8_t* block, const BITMAPINFOHEADER& h) {
    WriteLE32(block, h.biSize);
    WriteLE32(block + 4, std::uint32_t(h.biWidth));
    WriteLE32(block + 8, std::uint32_t(h.biHeight));
    WriteLE16(block + 12, h.biPlanes);
    WriteLE16(block + 14, h.biBitCount);
    WriteLE32(block + 16, h.biCompression);
    WriteLE32(block + 20, h.biSizeImage);
    WriteLE32(block + 24, std::uint32_t(h.biXPelsPerMeter));
    WriteLE32(block + 28, std::uint32_t(h.biYPelsPerMeter));
    WriteLE32(block + 32, h.biClrUsed);
    WriteLE32(block + 36, h.biClrImportant);
}

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

// Pens and brushes are small value records; SelectObject makes one current and hands back the
// one it replaces.
struct LOGPEN {
    int style = 0;  // PS_SOLID
    int width = 0;  // logical units; 0 = the thinnest line the device draws
    COLORREF color = 0;
};
struct LOGBRUSH {
    COLORREF color = 0x00FFFFFF;
};

// Mapping modes and device capabilities.
constexpr int MM_TEXT = 1;
constexpr int MM_HIMETRIC = 3;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Background modes, text alignment, DrawText formats.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_NOPREFIX = 0x800;

// Pens and fonts.
constexpr int PS_SOLID = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t OUT_STRING_PRECIS = 1;
constexpr std::uint8_t CLIP_DEFAULT_PRECIS = 0;
constexpr std::uint8_t DRAFT_QUALITY = 1;

// Bitmaps and blits.
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr unsigned DIB_RGB_COLORS = 0;
constexpr unsigned DIB_PAL_COLORS = 1;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Message boxes.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONINFORMATION = 0x40;  // with MB_OK: news, not a warning
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

}  // namespace velorine
