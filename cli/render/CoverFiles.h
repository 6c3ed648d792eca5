// Writing rendered covers to files: PDF pages, PNG and SVG images, traces.
#pragma once

#include "cli/render/RenderOptions.h"
#include "settings/CoverStyle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CVelorineDoc;
class CImageObject;

enum class OutputKind { Pdf, Png, Svg, Trace };

// From the extension of the path (ASCII case ignored); nothing for any other extension.
std::optional<OutputKind> OutputKindOf(const std::string& path);
// OUT.png, index 1 -> OUT-1.png: the name of one film's file when several are rendered.
std::string NumberedPath(const std::string& path, int index);

struct CoverJob {
    PageSize page;
    int dpi = 300;  // PNG pixels and the trace's reported resolution
    CoverStyleRecord style;
    CImageObject* background = nullptr;
};

// Each writes through a temporary file renamed into place, so a failure leaves no partial
// file; on failure error says why. WritePdf calls pageDone after each page.
bool WritePdf(const std::string& path, const std::vector<const CVelorineDoc*>& films,
              const CoverJob& job, std::string& error,
              const std::function<void()>& pageDone = {});
bool WritePng(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error);
bool WriteSvg(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error);
bool WriteTrace(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
                std::string& error);
