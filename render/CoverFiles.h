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

class AtomicFile;
class AtomicFileDevice;
class CVelorineDoc;
class CImageObject;
class ExactPageBoxDevice;

enum class OutputKind { Pdf, Png, Svg, Trace };

// From the extension of the path (ASCII case ignored); nothing for any other extension.
std::optional<OutputKind> OutputKindOf(const std::string& path);
// OUT.png, index 1 -> OUT-1.png: the name of one film's file when several are rendered.
std::string NumberedPath(const std::string& path, int index);

struct CoverJob {
    PageSize page;
    int dpi = 300;  // PNG pixels and the trace's reported resolution
    int fit = 0;    // PNG only, when above 0: the page scaled to fit fit x fit pixels, not dpi
    CoverStyleRecord style;
    CImageObject* background = nullptr;
    // Told of each picture left out of a page because it could not be held.
    std::function<void(int width, int height)> pictureSkipped;
};

// The most pixels a PNG page may have (1 GiB of pixels in memory), checked before anything is
// allocated.
inline constexpr std::int64_t kMaxPngPixels = std::int64_t(1) << 28;
std::int64_t PngPixels(const PageSize& page, double dpi);
// The highest whole resolution at which the page stays within kMaxPngPixels.
int MaxPngDpi(const PageSize& page);

// Each writes through platform/AtomicFile: the file appears whole once every byte is on disk,
// and a failure leaves no partial file and the old one as it was; a target that is not a
// regular file is refused. On failure error says why, in the system's words where it has them
// ("No space left on device").

// A PDF of one page per film, written as the films come: nothing of a page is kept once it is
// drawn but the pictures it may share with the next pages. The file appears only on Finish.
class PdfCoverWriter {
public:
    PdfCoverWriter(std::string path, const CoverJob& job);
    // Into out, which the caller opened and completes (a part of a larger document).
    PdfCoverWriter(QIODevice& out, const CoverJob& job);
    ~PdfCoverWriter();
    bool AddPage(const CVelorineDoc& film, std::string& error);
    // False when no page was added or the file cannot be completed.
    bool Finish(std::string& error);

private:
    bool Start(std::string& error);

    std::string path_;
    CoverJob job_;
    int pages_ = 0;
    DibImageCache images_;
    QIODevice* target_ = nullptr;
    std::unique_ptr<AtomicFile> file_;
    std::unique_ptr<AtomicFileDevice> fileDevice_;
    std::unique_ptr<ExactPageBoxDevice> device_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
};

bool WritePdf(const std::string& path, const std::vector<const CVelorineDoc*>& films,
              const CoverJob& job, std::string& error);
bool WritePng(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error);
bool WriteSvg(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error);
bool WriteTrace(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
                std::string& error);

}  // namespace velorine
