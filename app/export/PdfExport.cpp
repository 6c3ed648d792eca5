#include "app/export/PdfExport.h"

#include <utility>

namespace velorine {

PdfExport::PdfExport(std::string path, const CoverJob& job) : job_(job), file_(std::move(path)) {}

bool PdfExport::FileFailed(std::string& error) const {
    if (!file_.Failed()) return false;
    error = file_.ErrorText();
    return true;
}

bool PdfExport::AddPage(const CVelorineDoc& film, std::string& error) {
    // Opened with the first page: a file that cannot be written is said before anything more
    // is drawn.
    if (!joiner_) {
        if (!file_.Open()) {
            error = file_.ErrorText();
            return false;
        }
        device_.emplace(file_);
        joiner_.emplace(*device_, PagePoints(job_.page.widthMm), PagePoints(job_.page.heightMm),
                        PrintShopBoxes(job_));
    }
    if (!part_.AddPage(film, pages_, job_, error)) return false;
    ++pages_;
    // As long as a part of the batch, so that a long export holds no more memory.
    return part_.Growth() < kLongestPdfPart || WritePart(error);
}

bool PdfExport::WritePart(std::string& error) {
    PreparedPdfPart prepared;
    if (!part_.Prepare(*joiner_, prepared, error)) return false;
    return joiner_->Write(prepared, error) && !FileFailed(error);
}

bool PdfExport::Finish(std::string& error) {
    if (!joiner_ || (!part_.Empty() && !WritePart(error))) return false;
    if (!joiner_->Finish(error) || FileFailed(error)) return false;
    if (file_.Commit()) return true;
    error = file_.ErrorText();
    return false;
}

}  // namespace velorine
