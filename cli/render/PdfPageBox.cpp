/*
 * Rewrites the page boxes inside a finished PDF held as a string, then repairs the byte offsets
 * that the longer numbers shift. A first pass copies the text with each box replaced and notes its
 * growth; a second corrects the cross-reference table and the tail from those notes. The result is
 * swapped into the caller's string as the last step.
 */
#include "cli/render/PdfPageBox.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

struct Edit {
    std::size_t position;  // in the original text
    std::ptrdiff_t growth;
};

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

}  // namespace

bool SetExactPageBoxes(std::string& pdf, double widthPoints, double heightPoints) {
    static constexpr std::string_view kBox = "/MediaBox [";
    std::string out;
    out.reserve(pdf.size() + 256);
    std::vector<Edit> edits;
    std::size_t copied = 0;
    for (std::size_t at = pdf.find(kBox); at != std::string::npos; at = pdf.find(kBox, at + 1)) {
        const std::size_t open = at + kBox.size();
        const std::size_t close = pdf.find(']', open);
        if (close == std::string::npos) return false;
        double llx, lly, urx, ury;
        if (std::sscanf(pdf.c_str() + open, "%lf %lf %lf %lf", &llx, &lly, &urx, &ury) != 4)
            return false;
        // With a box of 0 0 842 595 and a height of 595.275591, the lower edge becomes -0.275591;
        // for a width of 841.889764 the text goes from 11 to 33 characters, a growth of 22.
        const std::string box = "0 " + Number(ury - heightPoints) + " " + Number(widthPoints) +
                                " " + Number(ury);
        out.append(pdf, copied, open - copied);
        out += box;
        edits.push_back({open, std::ptrdiff_t(box.size()) - std::ptrdiff_t(close - open)});
        copied = close;
    }
    if (edits.empty()) return false;
    out.append(pdf, copied, std::string::npos);

    // Offsets are those of the original text. After one edit at 300 that grew by 22, offset 500
    // becomes 522 and offset 200 stays.
    auto moved = [&](std::size_t offset) {
        std::ptrdiff_t shift = 0;
        for (const Edit& e : edits)
            if (e.position < offset) shift += e.growth;
        return std::size_t(std::ptrdiff_t(offset) + shift);
    };

    // The cross-reference table: "xref", "0 N", then N entries of exactly 20 bytes.
    const std::size_t start = out.rfind("startxref");
    if (start == std::string::npos) return false;
    const std::size_t xrefOld = std::strtoull(out.c_str() + start + 9, nullptr, 10);
    const std::size_t xref = moved(xrefOld);
    if (out.compare(xref, 4, "xref") != 0) return false;
    std::size_t line = out.find('\n', xref);
    unsigned first = 0, count = 0;
    if (line == std::string::npos || std::sscanf(out.c_str() + line + 1, "%u %u", &first, &count) != 2)
        return false;
    line = out.find('\n', line + 1);
    if (line == std::string::npos || line + 1 + std::size_t(count) * 20 > out.size()) return false;
    for (unsigned i = 0; i < count; ++i) {
        char* entry = out.data() + line + 1 + std::size_t(i) * 20;
        // Byte 17 comes after ten offset digits, a space, five generation digits and a space.
        // Entries not marked n are free and hold no position to move.
        if (entry[17] != 'n') continue;
        char digits[11];
        std::snprintf(digits, sizeof digits, "%010zu", moved(std::strtoull(entry, nullptr, 10)));
        // The terminating null is left out, so the space after the digits survives and the entry
        // keeps its 20 bytes.
        std::copy(digits, digits + 10, entry);
    }
    const std::string newStart = "startxref\n" + std::to_string(xref) + " \n%%EOF\n";
    out.replace(start, std::string::npos, newStart);
    pdf.swap(out);
    return true;
}
