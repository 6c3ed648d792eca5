#include "platform/ByteInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velorine {

namespace {

std::size_t ReadFile(void* file, std::uint8_t* into, std::size_t capacity) {
    return std::fread(into, 1, capacity, static_cast<std::FILE*>(file));
}

}  // namespace

ByteInput::ByteInput(const std::uint8_t* data, std::size_t size)
    : chunk_(data), end_(data ? size : 0), ended_(true), chunks_(1) {}

ByteInput::ByteInput(std::FILE* file) : read_(ReadFile), context_(file), file_(file) {
    if (!file) {
        ended_ = true;
        return;
    }
    fileStart_ = std::ftell(file);
}

ByteInput::ByteInput(ReadFn read, void* context) : read_(read), context_(context) {
    if (!read) ended_ = true;
}

std::size_t ByteInput::ReadStream(std::uint8_t* into, std::size_t n) {
    std::size_t done = 0;
    while (done < n && !ended_) {
        // At most one byte past the limit is asked for: it tells a stream that ends at the
        // limit from a longer one, and is never handed on.
        std::size_t want = n - done;
        if (limit_ < UINT64_MAX)
            want = std::size_t(std::min<std::uint64_t>(want, limit_ + 1 - fetched_));
        std::size_t got = read_(context_, into + done, want);
        if (got == 0) {
            ended_ = true;
            if (file_ && std::ferror(file_)) error_ = errno ? errno : EIO;
        }
        fetched_ += got;
        if (fetched_ > limit_) {
            got -= std::size_t(fetched_ - limit_);
            fetched_ = limit_;
            ended_ = true;
            error_ = EFBIG;
        }
        done += got;
    }
    return done;
}

bool ByteInput::NextChunk() {
    if (ended_) return false;
    chunkStart_ += end_;
    pos_ = end_ = 0;
    if (!buffer_) buffer_.reset(new std::uint8_t[kChunkSize]);
    chunk_ = buffer_.get();
    end_ = ReadStream(buffer_.get(), kChunkSize);
    if (end_ == 0) return false;
    ++chunks_;
    return true;
}

int ByteInput::Refill() {
    if (!NextChunk()) return -1;
    return chunk_[pos_++];
}

std::size_t ByteInput::ReadSome(std::uint8_t* into, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        if (pos_ == end_) {
            // Large reads from a stream skip the chunk: they go straight to their place.
            if (n - done >= kChunkSize && !ended_) {
                chunkStart_ += end_;
                pos_ = end_ = 0;
                const std::size_t got = ReadStream(into + done, n - done);
                chunkStart_ += got;
                done += got;
                continue;
            }
            if (!NextChunk()) break;
        }
        const std::size_t take = std::min(n - done, end_ - pos_);
        std::memcpy(into + done, chunk_ + pos_, take);
        pos_ += take;
        done += take;
    }
    return done;
}

bool ByteInput::Seek(std::uint64_t offset) {
    if (offset >= chunkStart_ && offset <= chunkStart_ + end_) {
        pos_ = std::size_t(offset - chunkStart_);
        return true;
    }
    if (file_ && fileStart_ >= 0 && offset < chunkStart_) {
        // Backward past the chunk in hand: a file that can seek reads from there again.
        if (std::fseek(file_, long(fileStart_ + std::int64_t(offset)), SEEK_SET) != 0) return false;
        chunkStart_ = fetched_ = offset;
        pos_ = end_ = 0;
        ended_ = false;
        error_ = 0;
        return true;
    }
    if (offset < chunkStart_) return false;
    // Forward: the bytes between are read and dropped, so an offset past the end is found out.
    while (Position() < offset) {
        if (pos_ == end_ && !NextChunk()) return false;
        pos_ += std::size_t(std::min<std::uint64_t>(offset - Position(), end_ - pos_));
    }
    return true;
}

}  // namespace velorine
