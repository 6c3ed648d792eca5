#include "platform/qt/PictureBuffers.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace velorine {

namespace {

// Below this a buffer comes from the ordinary heap, which reuses such sizes anyway.
constexpr std::size_t kPooledFrom = 128 * 1024;
// What the pool may hold unused: the pictures of a few films, for every thread.
constexpr std::size_t kMaxIdleBytes = 96 * 1024 * 1024;
constexpr std::size_t kMaxIdleBuffers = 48;

class Pool {
public:
    // A buffer of at least size bytes and its real size; null when memory is short.
    std::uint8_t* Take(std::size_t size, std::size_t& capacity) {
        if (size >= kPooledFrom) {
            const std::lock_guard lock(mutex_);
            // The smallest idle buffer that holds size, if it is not much larger.
            std::size_t best = idle_.size();
            for (std::size_t i = 0; i < idle_.size(); ++i)
                if (idle_[i].second >= size && idle_[i].second <= size + size / 2 &&
                    (best == idle_.size() || idle_[i].second < idle_[best].second))
                    best = i;
            if (best != idle_.size()) {
                const auto [data, got] = idle_[best];
                idle_[best] = idle_.back();
                idle_.pop_back();
                idleBytes_ -= got;
                capacity = got;
                return data;
            }
        }
        capacity = size;
        return static_cast<std::uint8_t*>(std::malloc(size ? size : 1));
    }
    void Give(std::uint8_t* data, std::size_t capacity) {
        if (!data) return;
        if (capacity >= kPooledFrom) {
            const std::lock_guard lock(mutex_);
            if (idle_.size() < kMaxIdleBuffers && idleBytes_ + capacity <= kMaxIdleBytes) {
                idle_.emplace_back(data, capacity);
                idleBytes_ += capacity;
                return;
            }
        }
        std::free(data);
    }
    void Release() {
        std::vector<std::pair<std::uint8_t*, std::size_t>> idle;
        {
            const std::lock_guard lock(mutex_);
            idle.swap(idle_);
            idleBytes_ = 0;
        }
        for (const auto& buffer : idle) std::free(buffer.first);
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<std::uint8_t*, std::size_t>> idle_;
    std::size_t idleBytes_ = 0;
};

// Never destroyed: images may still be released while the program ends.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

struct ImageBuffer {
    std::uint8_t* data;
    std::size_t capacity;
};

void ReleaseImageBuffer(void* info) {
    auto* buffer = static_cast<ImageBuffer*>(info);
    ThePool().Give(buffer->data, buffer->capacity);
    delete buffer;
}

}  // namespace

PictureBuffer::PictureBuffer(std::size_t size) {
    data_ = ThePool().Take(size, capacity_);
    size_ = data_ ? size : 0;
}

PictureBuffer::~PictureBuffer() { ThePool().Give(data_, capacity_); }

PictureBuffer::PictureBuffer(PictureBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

PictureBuffer& PictureBuffer::operator=(PictureBuffer&& other) noexcept {
    if (this != &other) {
        ThePool().Give(data_, capacity_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

PictureBuffer PictureBuffer::CopyOf(const std::uint8_t* bytes, std::size_t size) {
    PictureBuffer copy(size);
    if (size && copy.data()) std::copy_n(bytes, size, copy.data());
    return copy;
}

QImage PooledImage(int width, int height, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (width <= 0 || height <= 0 || depth <= 0) return {};
    // Rows of whole 32-bit words, as QImage lays them out itself.
    const std::size_t stride = (std::size_t(width) * std::size_t(depth) + 31) / 32 * 4;
    if (stride > std::size_t(std::numeric_limits<int>::max()) ||
        stride > std::numeric_limits<std::size_t>::max() / std::size_t(height))
        return {};
    auto* buffer = new ImageBuffer{nullptr, 0};
    buffer->data = ThePool().Take(stride * std::size_t(height), buffer->capacity);
    if (!buffer->data) {
        delete buffer;
        return {};
    }
    QImage image(buffer->data, width, height, qsizetype(stride), format, ReleaseImageBuffer,
                 buffer);
    if (image.isNull()) ReleaseImageBuffer(buffer);
    return image;
}

void ReleaseIdlePictureBuffers() { ThePool().Release(); }

}  // namespace velorine
