#include "render/PdfParts.h"

#include <algorithm>
#include <new>

#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"
#include "render/FilmBoard.h"
#include "render/PdfMerge.h"
#include "render/PdfPictures.h"

namespace velorine {

std::int64_t PdfPartGrowth(int workers) {
    constexpr std::int64_t kAllParts = std::int64_t(16) << 20, kShortest = std::int64_t(1) << 20;
    return std::clamp(kAllParts / std::max(1, workers), kShortest, kLongestPdfPart);
}

bool PdfPart::AddPage(const CVelorineDoc& doc, std::size_t film, const CoverJob& job,
                      QByteArray buffer, std::string& error) {
    if (!writer_) {
        bytes_ = std::move(buffer);
        bytes_.resize(0);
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

bool PdfPart::Finish(QByteArray& bytes, std::vector<std::size_t>& films,
                     std::unique_ptr<PdfPictures>& pictures, std::string& error) {
    const bool ok = writer_ && writer_->Finish(error);
    if (writer_) pictures = writer_->TakePictures();
    writer_.reset();
    device_.reset();
    bytes = std::move(bytes_);
    films = std::move(films_);
    bytes_ = {};
    films_.clear();
    firstPage_ = 0;
    return ok;
}

void PdfPart::Discard() {
    writer_.reset();
    device_.reset();
    bytes_ = {};
    films_.clear();
    firstPage_ = 0;
}

PdfJoining::PdfJoining(PdfPageJoiner& joiner, AtomicFile& file, FilmBoard& board,
                       std::string output, std::size_t maxWaiting, std::size_t maxSpares)
    : joiner_(joiner),
      file_(file),
      board_(board),
      output_(std::move(output)),
      maxWaiting_(maxWaiting),
      maxSpares_(maxSpares) {}

PdfJoining::~PdfJoining() = default;

void PdfJoining::Hand(QByteArray bytes, std::vector<std::size_t> films,
                      std::unique_ptr<PdfPictures> pictures) {
    bool mustJoin = false;
    try {
        const std::lock_guard lock(queueMutex_);
        if (board_.Stopped()) return;
        waiting_.push_back({std::move(bytes), std::move(films), std::move(pictures)});
        mustJoin = waiting_.size() > maxWaiting_;
    } catch (const std::bad_alloc&) {
        board_.Stop(output_, std::string(kOutOfMemoryReason));
        return;
    }
    for (;;) {
        std::unique_lock join(joinMutex_, std::defer_lock);
        if (mustJoin)
            join.lock();
        else if (!join.try_lock())
            return;  // the thread that is joining takes this part too
        JoinWaiting();
        join.unlock();
        // A part handed on while this thread let go of the joining would wait for the next.
        const std::lock_guard lock(queueMutex_);
        if (waiting_.empty()) return;
        mustJoin = false;
    }
}

void PdfJoining::Drain() {
    const std::lock_guard join(joinMutex_);
    JoinWaiting();
}

void PdfJoining::JoinWaiting() {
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
        const bool joined = joiner_.Append(part.bytes, part.films, part.pictures.get(), error);
        // A write that failed is the file's to tell, in the system's words.
        if (file_.Failed() || !joined) {
            board_.Stop(output_, file_.Failed() ? file_.ErrorText() : error);
            const std::lock_guard lock(queueMutex_);
            waiting_.clear();
            return;
        }
        part.bytes.resize(0);  // keeps its capacity
        const std::lock_guard lock(queueMutex_);
        if (spares_.size() < maxSpares_) spares_.push_back(std::move(part.bytes));
    }
}

QByteArray PdfJoining::SpareBuffer() {
    const std::lock_guard lock(queueMutex_);
    if (spares_.empty()) return {};
    QByteArray b = std::move(spares_.back());
    spares_.pop_back();
    return b;
}

}  // namespace velorine
