// The parts of a batch's PDF: each worker draws its pages into a document of its own in memory
// and hands it on once it is large enough; the parts are joined into the output as they come,
// by whichever worker finds the joining free, so no thread waits for a joiner of its own.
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

namespace velorine {

// A worker hands its part on once the part holds its share of 16 MiB past its first page (1 to
// 2 MiB): longer parts make fewer font subsets (each part embeds its own), shorter ones hold
// less memory, and every worker holds one.
inline constexpr std::int64_t kLongestPdfPart = std::int64_t(2) << 20;
std::int64_t PdfPartGrowth(int workers);

class AtomicFile;
class FilmBoard;
class PdfPageJoiner;
class PdfPictures;

// One worker's part in the making.
class PdfPart {
public:
    PdfPart() = default;
    PdfPart(const PdfPart&) = delete;
    PdfPart& operator=(const PdfPart&) = delete;

    // Draws film as the part's next page; film is the page's place in the document.
    bool AddPage(const CVelorineDoc& doc, std::size_t film, const CoverJob& job, QByteArray buffer,
                 std::string& error);
    bool Empty() const { return films_.empty(); }
    // Bytes past the first page, which holds what the part's pages share (the background), with
    // the pictures kept beside the document.
    std::int64_t Growth() const;
    const std::vector<std::size_t>& Films() const { return films_; }
    // The finished document, its pages' places and the pictures its stand-ins name; the part
    // is empty again.
    bool Finish(QByteArray& bytes, std::vector<std::size_t>& films,
                std::unique_ptr<PdfPictures>& pictures, std::string& error);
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
    // Joins into joiner, which writes to file; a failure stops the batch on board.
    // Buffers of joined parts are kept for reuse, up to maxSpares (one per worker).
    PdfJoining(PdfPageJoiner& joiner, AtomicFile& file, FilmBoard& board, std::string output,
               std::size_t maxWaiting, std::size_t maxSpares);
    ~PdfJoining();
    PdfJoining(const PdfJoining&) = delete;
    PdfJoining& operator=(const PdfJoining&) = delete;

    // Queues a finished part, then joins what waits unless another thread is joining; waits
    // for the joining when maxWaiting parts already wait, so parts never pile up in memory.
    void Hand(QByteArray bytes, std::vector<std::size_t> films,
              std::unique_ptr<PdfPictures> pictures);
    // Joins whatever still waits, once every worker has ended.
    void Drain();
    // The memory of a joined part, for the next: a fresh buffer for every part would be fresh
    // pages for the system to clear.
    QByteArray SpareBuffer();

private:
    struct Waiting {
        QByteArray bytes;
        std::vector<std::size_t> films;
        std::unique_ptr<PdfPictures> pictures;
    };
    void JoinWaiting();  // with joinMutex_ held

    PdfPageJoiner& joiner_;
    AtomicFile& file_;
    FilmBoard& board_;
    std::string output_;
    std::size_t maxWaiting_, maxSpares_;
    std::mutex queueMutex_, joinMutex_;
    std::deque<Waiting> waiting_;
    std::vector<QByteArray> spares_;
};

}  // namespace velorine
