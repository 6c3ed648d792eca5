#include "render/PdfParts.h"

#include <algorithm>
#include <new>

#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"
#include "render/FilmBoard.h"
#include "render/MemoryBudget.h"
#include "render/PdfPictures.h"

namespace velorine {

std::int64_t PdfPartGrowth(int workers) {
    constexpr std::int64_t kAllParts = std::int64_t(16) << 20, kShortest = std::int64_t(1) << 20;
    return std::clamp(kAllParts / std::max(1, workers), kShortest, kLongestPdfPart);
}

PdfPart::PdfPart() = default;
PdfPart::~PdfPart() = default;

bool PdfPart::AddPage(const CVelorineDoc& doc, std::size_t film, const CoverJob& job,
                      std::string& error) {
    if (!writer_) {
        bytes_.resize(0);  // keeps its capacity
        device_ = std::make_unique<QBuffer>(&bytes_);
        device_->open(QIODevice::WriteOnly);
        writer_ = std::make_unique<PdfCoverWriter>(*device_, job);
    }
    if (!writer_->AddPage(doc, error)) return false;
    films_.push_back(film);
    if (films_.size() == 1)
        firstPage_ = std::int64_t(bytes_.size()) + std::int64_t(writer_->PictureBytes());
    return true;
}

std::int64_t PdfPart::Growth() const {
    if (!writer_) return 0;
    return std::int64_t(bytes_.size()) + std::int64_t(writer_->PictureBytes()) - firstPage_;
}

std::int64_t PdfPart::EndCost() const {
    // What Qt's engine needs to end any document (its zlib stream, the font subset).
    constexpr std::int64_t kEnding = std::int64_t(2) << 20;
    if (!writer_) return 0;
    // The document is read by qpdf and copied into the prepared part; each picture's bytes are
    // copied there too, into a buffer that grows by doubling.
    return kEnding + 3 * std::int64_t(bytes_.size()) + 3 * std::int64_t(writer_->PictureBytes());
}

bool PdfPart::Prepare(PdfPageJoiner& joiner, PreparedPdfPart& prepared, std::string& error) {
    // Running out of memory leaves the part as it is, its films to be drawn again.
    if (!writer_ || !writer_->Finish(error)) {
        Discard();
        return false;
    }
    const std::unique_ptr<PdfPictures> pictures = writer_->TakePictures();
    const bool ok = joiner.Prepare(bytes_, films_, pictures.get(), prepared, error);
    Discard();
    return ok;
}

void PdfPart::Discard() {
    writer_.reset();
    device_.reset();
    bytes_.resize(0);
    films_.clear();
    firstPage_ = 0;
}

PdfJoining::PdfJoining(PdfPageJoiner& joiner, AtomicFile& file, FilmBoard& board,
                       std::string output, std::size_t maxWaiting)
    : joiner_(joiner),
      file_(file),
      board_(board),
      output_(std::move(output)),
      maxWaiting_(maxWaiting) {}

PdfJoining::~PdfJoining() = default;

void PdfJoining::Hand(PreparedPdfPart part, std::unique_ptr<MemoryCharge> charge) {
    bool mustWrite = false;
    try {
        const std::lock_guard lock(queueMutex_);
        if (board_.Stopped()) return;
        waiting_.push_back({std::move(part), std::move(charge)});
        mustWrite = waiting_.size() > maxWaiting_;
    } catch (const std::bad_alloc&) {
        board_.Stop(output_, std::string(kOutOfMemoryReason));
        return;
    }
    for (;;) {
        std::unique_lock write(writeMutex_, std::defer_lock);
        if (mustWrite)
            write.lock();
        else if (!write.try_lock())
            return;  // the thread that is writing takes this part too
        WriteWaiting();
        write.unlock();
        // A part handed on while this thread let go of the writing would wait for the next.
        const std::lock_guard lock(queueMutex_);
        if (waiting_.empty()) return;
        mustWrite = false;
    }
}

void PdfJoining::Drain() {
    const std::lock_guard write(writeMutex_);
    WriteWaiting();
}

void PdfJoining::WriteWaiting() {
    for (;;) {
        Waiting part;
        {
            const std::lock_guard lock(queueMutex_);
            if (waiting_.empty()) return;
            part = std::move(waiting_.front());
            waiting_.pop_front();
            if (board_.Stopped()) continue;
        }
        std::string error;
        const bool written = joiner_.Write(part.part, error);
        // A write that failed is the file's to tell, in the system's words.
        if (file_.Failed() || !written) {
            board_.Stop(output_, file_.Failed() ? file_.ErrorText() : error);
            const std::lock_guard lock(queueMutex_);
            waiting_.clear();
            return;
        }
    }
}

}  // namespace velorine
