// The posters of one collection's entries. A picture is made a poster once, however many
// entries show it (a Tellico archive may name one stored cover from every entry), and what the
// collection's own pictures (the members of its archive, the images in its document) may cost
// is bounded by the collection's size: the pixels they take to decode and the bytes of the
// posters written from them. A file of a few hundred kilobytes cannot make an import decode for
// hours or write gigabytes; past its allowance, a poster is refused with the reason. Pictures
// that are files of their own cost what those files are, and are only made once each too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "collection/CollectionEntry.h"
#include "collection/CollectionReason.h"
#include "poster/PosterImport.h"

namespace velorine {

class EntryPosters {
public:
    // Pixels decoded and bytes written that a collection's own pictures may cause, for each byte
    // of its file, and at the least (what a small file may always cause).
    static constexpr std::uint64_t kPixelsPerByte = 256;
    static constexpr std::uint64_t kLeastPixels = std::uint64_t(1) << 30;
    static constexpr std::uint64_t kWrittenPerByte = 64;
    static constexpr std::uint64_t kLeastWritten = std::uint64_t(1) << 30;
    // Posters kept for the entries that come next, and the bytes they may hold together: a
    // picture named by entries far apart is made again, within the allowance.
    static constexpr std::size_t kKept = 16;
    static constexpr std::size_t kKeptBytes = std::size_t(64) << 20;

    // The posters of a collection whose file holds fileBytes.
    explicit EntryPosters(std::uint64_t fileBytes);

    struct Made {
        std::shared_ptr<const Poster> poster;  // without its image; null when there is none
        CollectionReason why;                  // why there is none
    };
    // The poster of picture (of kind kBytes, kArchive or kFile), made now or already. Safe on
    // several threads at once: a picture being made on one is waited for by the others, not
    // made again. Throws std::bad_alloc when memory runs out.
    Made Of(const EntryPicture& picture);
    // Counts bytes of a poster of picture as written; false with the reason, counting nothing,
    // when they would take the collection's own pictures past their allowance.
    bool Write(const EntryPicture& picture, std::size_t bytes, CollectionReason& why);

    // How many pictures were made into posters (or refused) so far, for the tests.
    std::size_t MadeCount() const;

private:
    Made Make(const EntryPicture& picture);
    // Forgets the least recent posters while more than kKept, or kKeptBytes, are kept.
    void Trim();

    const std::uint64_t pixelAllowance_, writtenAllowance_;
    mutable std::mutex mutex_;
    std::uint64_t pixels_ = 0, written_ = 0;
    std::size_t made_ = 0;
    struct Kept {
        std::shared_future<Made> made;
        std::size_t bytes = 0;  // the poster's, once made
    };
    std::map<std::string, Kept> kept_;
    std::list<std::string> order_;  // kept_'s keys, the most recent first
    std::size_t keptBytes_ = 0;
};

}  // namespace velorine
