// One PDF of films already in memory, on velorine-render's own road: the pages drawn into a
// part (render/PdfParts.h) and joined into the file with their exact boxes, through the atomic
// writer. The file is the one velorine-render makes of the same films, and it appears whole once
// Finish has put it on disk, or not at all: dropping the export before leaves nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/AtomicFile.h"
#include "render/AtomicFileDevice.h"
#include "render/CoverFiles.h"
#include "render/PdfMerge.h"
#include "render/PdfParts.h"

namespace velorine {

class PdfExport {
public:
    PdfExport(std::string path, const CoverJob& job);

    // False with the reason in the writers' words; the export is over then.
    bool AddPage(const CVelorineDoc& film, std::string& error);
    bool Finish(std::string& error);

private:
    // The part drawn so far into the file.
    bool WritePart(std::string& error);
    bool FileFailed(std::string& error) const;

    CoverJob job_;
    AtomicFile file_;
    std::optional<AtomicFileDevice> device_;
    std::optional<PdfPageJoiner> joiner_;
    PdfPart part_;
    std::size_t pages_ = 0;
};

}  // namespace velorine
