// The parts of a batch's PDF: each worker draws its pages into a document of its own in memory,
// and once the part is large enough makes its objects ready under numbers of the joined
// document (render/PdfMerge.h); the prepared parts are then written into the output as they
// come, by whichever worker finds the writing free, so no thread waits for a joiner of its
// own and what is done one at a time is only the copy of the bytes.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "render/CoverFiles.h"
#include "render/PdfMerge.h"

namespace velorine {

// A worker hands its part on once the part holds its share of 16 MiB past its first page (1 to
// 2 MiB): longer parts make fewer font subsets (each part embeds its own), shorter ones hold
// less memory, and every worker holds one.
inline constexpr std::int64_t kLongestPdfPart = std::int64_t(2) << 20;
std::int64_t PdfPartGrowth(int workers);

class AtomicFile;
class FilmBoard;
class MemoryCharge;
class PdfPictures;

// One worker's part in the making.
class PdfPart {
public:
    PdfPart();
    ~PdfPart();
    PdfPart(const PdfPart&) = delete;
    PdfPart& operator=(const PdfPart&) = delete;

    // Draws film as the part's next page; film is the page's place in the document.
    bool AddPage(const CVelorineDoc& doc, std::size_t film, const CoverJob& job,
                 std::string& error);
    bool Empty() const { return films_.empty(); }
    // Bytes past the first page, which holds what the part's pages share (the background), with
    // the pictures kept beside the document.
    std::int64_t Growth() const;
    // The most the part takes while it is ended and prepared: its document, then Qt's
    // compression of its last page and its fonts, the pictures beside it and their copy into
    // the prepared part, which waits with it until written.
    std::int64_t EndCost() const;
    const std::vector<std::size_t>& Films() const { return films_; }
    // Ends the document and makes its objects ready to be written; the part is empty again,
    // its buffer kept for the next.
    bool Prepare(PdfPageJoiner& joiner, PreparedPdfPart& prepared, std::string& error);
    // Drops what was drawn.
    void Discard();

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> device_;
    std::unique_ptr<PdfCoverWriter> writer_;
    std::vector<std::size_t> films_;
    std::int64_t firstPage_ = 0;
};

class PdfJoining {
public:
    ~PdfJoining();
    // Writes prepared parts through joiner, whose output is file; a failure stops the batch
    // on board.
    PdfJoining(PdfPageJoiner& joiner, AtomicFile& file, FilmBoard& board, std::string output,
               std::size_t maxWaiting);
    PdfJoining(const PdfJoining&) = delete;
    PdfJoining& operator=(const PdfJoining&) = delete;

    // Queues a prepared part, then writes what waits unless another thread is writing; waits
    // for the writing when maxWaiting parts already wait, so parts never pile up in memory.
    // charge (may be null) is what the part holds of the batch's budget, given back once the
    // part is written or dropped.
    void Hand(PreparedPdfPart part, std::unique_ptr<MemoryCharge> charge = nullptr);
    // Writes whatever still waits, once every worker has ended.
    void Drain();

private:
    void WriteWaiting();  // with writeMutex_ held

    PdfPageJoiner& joiner_;
    AtomicFile& file_;
    FilmBoard& board_;
    std::string output_;
    std::size_t maxWaiting_;
    std::mutex queueMutex_, writeMutex_;
    struct Waiting {
        PreparedPdfPart part;
        std::unique_ptr<MemoryCharge> charge;
    };
    std::deque<Waiting> waiting_;
};

}  // namespace velorine
