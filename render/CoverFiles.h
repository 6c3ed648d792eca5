// Writing rendered covers to files: PDF pages, PNG and SVG images, traces.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/DibImageCache.h"
#include "render/CoverPage.h"
#include "settings/CoverStyle.h"

class QIODevice;
class QPainter;
class QPdfWriter;

namespace velorine {

class CVelorineDoc;
class CImageObject;
class PdfPictures;

enum class OutputKind { Pdf, Png, Svg, Trace };

// From the extension of the path (ASCII case ignored); nothing for any other extension.
std::optional<OutputKind> OutputKindOf(const std::string& path);
// OUT.png, index 1 -> OUT-1.png: the name of one film's file when several are rendered. The
// number goes before the extension, the text after the name's last dot, always (.png ->
// -1.png).
std::string NumberedPath(const std::string& path, int index);

struct CoverJob {
    PageSize page;
    CoverLayout layout = VideoCassetteLayout();  // the case drawn
    int dpi = 300;                               // PNG pixels and the trace's reported resolution
    int fit = 0;  // PNG only, when above 0: the page scaled to fit fit x fit pixels, not dpi
    CoverStyleRecord style;
    CImageObject* background = nullptr;
    // Told of each picture left out of a page because it could not be held.
    std::function<void(int width, int height)> pictureSkipped;
    // Told of each text a page draws and of what did not show of it (trace files draw none).
    std::function<void(const CoverTextDrawn&)> textDrawn;
};

// The most pixels a PNG page may have (1 GiB of pixels in memory), checked before anything is
// allocated.
inline constexpr std::int64_t kMaxPngPixels = std::int64_t(1) << 28;
std::int64_t PngPixels(const PageSize& page, double dpi);
// The highest whole resolution at which the page stays within kMaxPngPixels.
int MaxPngDpi(const PageSize& page);

// The pages of a PDF as the films come, into a document of its own in out (a part of the
// batch's document, which render/PdfMerge joins and gives its exact page boxes): nothing of a
// page is kept once it is drawn but the pictures it may share with the next pages. Pictures
// of 256 colours or fewer are kept beside the document (render/PdfPictures), for the joiner.
class PdfCoverWriter {
public:
    // out: open for writing; the caller completes it once Finish has written the end.
    PdfCoverWriter(QIODevice& out, const CoverJob& job);
    ~PdfCoverWriter();
    bool AddPage(const CVelorineDoc& film, std::string& error);
    // The document's end (fonts, cross-reference table). False when no page was added.
    bool Finish(std::string& error);
    int Pages() const { return pages_; }
    // The bytes of the pictures kept beside the document.
    std::size_t PictureBytes() const;
    // The pictures the document names by stand-ins; the joiner needs them with it.
    std::unique_ptr<PdfPictures> TakePictures();

private:
    bool Start(std::string& error);

    CoverJob job_;
    int pages_ = 0;
    DibImageCache images_;
    QIODevice& out_;
    std::unique_ptr<PdfPictures> pictures_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
};

// The exact page size of a PDF, in points.
double PagePoints(double millimetres);

// Each writes through platform/AtomicFile: the file appears whole once every byte is on disk,
// and a failure leaves no partial file and the old one as it was; a target that is not a
// regular file is refused. On failure error says why, in the system's words where it has them
// ("No space left on device").
// The pixels of a PNG page: drawn at dpi x supersampling, then scaled to size when larger.
struct PngSizes {
    double dpi = 300;
    int supersampling = 1;
    QSize size, drawSize;
};
PngSizes PngSizesOf(const CoverJob& job);
// Why WritePng failed when memory was short for the page.
inline constexpr const char* kPageTooLargeForMemory =
    "the page is too large for memory at this resolution";

bool WritePng(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error);
bool WriteSvg(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error);
bool WriteTrace(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
                std::string& error);

}  // namespace velorine
