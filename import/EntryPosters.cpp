/*
 * Turns entries' pictures into posters, sharing results through a small store of futures and
 * charging pictures held in the collection against two allowances. Of looks a picture up by key,
 * then either waits for the thread that makes it or makes it and publishes the result. Make loads,
 * charges pixels and converts; Write separately charges output bytes. One mutex guards the store
 * and the counters, while loading, converting and waiting happen outside it.
 */
#include "import/EntryPosters.h"

#include <algorithm>
#include <new>

#include "collection/EntryPictures.h"

namespace velorine {

namespace {

// Inside the collection file itself: what its size answers for.
bool Held(const EntryPicture& picture) {
    return picture.kind == EntryPicture::Kind::kArchive ||
           picture.kind == EntryPicture::Kind::kBytes;
}

// The kind is written as a number, so the first newline ends it and equal locations of different
// kinds stay apart.
std::string KeyOf(const EntryPicture& picture) {
    return std::to_string(int(picture.kind)) + '\n' + picture.location;
}

}  // namespace

// The least pixel allowance holds up to a 4 MiB file (2^30 / 256), the least written one up to 16
// MiB (2^30 / 64).
EntryPosters::EntryPosters(std::uint64_t fileBytes)
    : pixelAllowance_(std::max(kLeastPixels, fileBytes * kPixelsPerByte)),
      writtenAllowance_(std::max(kLeastWritten, fileBytes * kWrittenPerByte)) {}

std::size_t EntryPosters::MadeCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return made_;
}

EntryPosters::Made EntryPosters::Make(const EntryPicture& picture) {
    Made made;
    std::string bytes;
    if (!LoadEntryPicture(picture, bytes, made.why)) return made;
    if (Held(picture)) {
        // Charged by the size the picture declares, before a pixel of it is decoded.
        PosterSizes sizes;
        const std::uint64_t pixels =
            PosterSizesOf(bytes, sizes)
                ? std::uint64_t(sizes.source.width()) * std::uint64_t(sizes.source.height())
                : 0;
        std::lock_guard<std::mutex> lock(mutex_);
        // The min keeps the unsigned subtraction from wrapping. With 1,073,741,824 allowed and
        // 1,000,000,000 charged, 73,741,824 remain: an 8000 by 9000 picture still passes.
        if (pixels > pixelAllowance_ - std::min(pixels_, pixelAllowance_)) {
            made.why = CollectionReason::Numbered(CollectionCode::kPictureWorkRefused,
                                                  std::int64_t(pixelAllowance_ / 1000000));
            return made;
        }
        // The charge stays even when the conversion below fails.
        pixels_ += pixels;
    }
    auto poster = std::make_shared<Poster>();
    FailureReason failure;
    if (!ImportPosterBytes(bytes, *poster, failure, PosterImage::NotNeeded)) {
        made.why = CollectionReason::Of(failure);
        return made;
    }
    made.poster = std::move(poster);
    return made;
}

void EntryPosters::Trim() {
    // Posters still being made count 0 bytes. The most recent one stays even when it alone exceeds
    // kKeptBytes.
    while (order_.size() > kKept || (keptBytes_ > kKeptBytes && order_.size() > 1)) {
        const auto oldest = kept_.find(order_.back());
        keptBytes_ -= oldest->second.bytes;
        kept_.erase(oldest);
        order_.pop_back();
    }
}

EntryPosters::Made EntryPosters::Of(const EntryPicture& picture) {
    const std::string key = KeyOf(picture);
    std::promise<Made> promise;
    std::shared_future<Made> future;
    {
        // Released before any wait on a future, since the thread making the picture needs this
        // mutex to finish.
        std::lock_guard<std::mutex> lock(mutex_);
        if (const auto kept = kept_.find(key); kept != kept_.end()) {
            order_.remove(key);
            order_.push_front(key);
            future = kept->second.made;
        } else {
            order_.push_front(key);
            try {
                kept_.emplace(key, Kept{promise.get_future().share()});
            } catch (...) {
                // Trim looks up order_'s keys in kept_ unchecked, so both must hold the same keys.
                order_.pop_front();
                throw;
            }
            ++made_;
            Trim();
        }
    }
    // Made on another thread, or being made there.
    if (future.valid()) return future.get();
    try {
        Made made = Make(picture);
        promise.set_value(made);
        std::lock_guard<std::mutex> lock(mutex_);
        // Another thread's Trim may have dropped the entry meanwhile; its bytes are then not
        // counted. A refusal stays stored with 0 bytes.
        if (const auto kept = kept_.find(key); kept != kept_.end() && made.poster) {
            kept->second.bytes = made.poster->jpeg.size();
            keptBytes_ += kept->second.bytes;
            Trim();
        }
        return made;
    } catch (...) {
        // Left for another try: the next entry that shows it may find the memory.
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (const auto kept = kept_.find(key); kept != kept_.end()) {
                keptBytes_ -= kept->second.bytes;
                // Threads already waiting get the exception; later callers find no entry and start
                // anew.
                kept_.erase(kept);
                order_.remove(key);
            }
        }
        promise.set_exception(std::current_exception());
        throw;
    }
}

bool EntryPosters::Write(const EntryPicture& picture, std::size_t bytes, CollectionReason& why) {
    if (!Held(picture)) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    // A refused poster adds nothing, so a smaller one may still fit afterwards.
    if (bytes > writtenAllowance_ - std::min(written_, writtenAllowance_)) {
        why = CollectionReason::Numbered(CollectionCode::kPosterOutputRefused,
                                         std::int64_t(writtenAllowance_ >> 20));
        return false;
    }
    written_ += bytes;
    return true;
}

}  // namespace velorine
