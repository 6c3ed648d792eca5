#include "image/BmpByteReader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kFileBufferSize = 64 * 1024;
}

BmpByteReader::BmpByteReader(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(data ? size : 0) {}

BmpByteReader::BmpByteReader(std::FILE* file) : file_(file) {
    if (!file) return;
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) return;
    const long end = std::ftell(file);
    std::fseek(file, start, SEEK_SET);
    if (end < start) return;
    base_ = std::uint64_t(start);
    size_ = std::uint64_t(end - start);
}

bool BmpByteReader::Seek(std::uint64_t offset) {
    if (offset > size_) return false;
    pos_ = offset;
    return true;
}

bool BmpByteReader::Refill() {
    buffer_.resize(std::size_t(std::min<std::uint64_t>(kFileBufferSize, Remaining())));
    bufferStart_ = pos_;
    if (buffer_.empty()) return false;
    if (std::fseek(file_, long(base_ + pos_), SEEK_SET) != 0) {
        buffer_.clear();
        return false;
    }
    buffer_.resize(std::fread(buffer_.data(), 1, buffer_.size(), file_));
    return !buffer_.empty();
}

std::size_t BmpByteReader::ReadSome(std::uint8_t* out, std::size_t n) {
    n = std::size_t(std::min<std::uint64_t>(n, Remaining()));
    if (data_) {
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return n;
    }
    std::size_t done = 0;
    while (done < n) {
        const bool inBuffer = pos_ >= bufferStart_ && pos_ < bufferStart_ + buffer_.size();
        if (!inBuffer && !Refill()) break;  // the file shrank under us
        const std::size_t at = std::size_t(pos_ - bufferStart_);
        const std::size_t take = std::min(n - done, buffer_.size() - at);
        std::memcpy(out + done, buffer_.data() + at, take);
        done += take;
        pos_ += take;
    }
    return done;
}

bool BmpByteReader::Read(std::uint8_t* out, std::size_t n) {
    if (n > Remaining()) {
        pos_ = size_;
        return false;
    }
    if (ReadSome(out, n) == n) return true;
    pos_ = size_;
    return false;
}

bool BmpByteReader::ReadByte(std::uint8_t& out) {
    if (data_) {
        if (pos_ >= size_) return false;
        out = data_[pos_++];
        return true;
    }
    return ReadSome(&out, 1) == 1;
}
