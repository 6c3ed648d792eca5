// Large picture buffers kept for reuse from one film to the next. A fresh buffer of that size
// is a fresh mapping whose pages the system zeroes on first touch; one handed back is reused as
// it is, so a batch touches new memory only while it grows and then stays at the same size.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace velorine {

// An owned buffer of at least the size asked for; its bytes are not cleared.
class PictureBuffer {
public:
    PictureBuffer() = default;
    explicit PictureBuffer(std::size_t size);
    ~PictureBuffer();
    PictureBuffer(PictureBuffer&& other) noexcept;
    PictureBuffer& operator=(PictureBuffer&& other) noexcept;
    PictureBuffer(const PictureBuffer&) = delete;
    PictureBuffer& operator=(const PictureBuffer&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // A copy of bytes, in a buffer of the pool.
    static PictureBuffer CopyOf(const std::uint8_t* bytes, std::size_t size);

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;      // asked for
    std::size_t capacity_ = 0;  // allocated
};

// An image whose pixels live in a buffer of the pool, handed back when the last copy of the
// image goes; null when the size is not allowed. Pixels are not cleared.
QImage PooledImage(int width, int height, QImage::Format format);

// Frees every buffer the pool holds unused: after a huge picture, whose buffer would otherwise
// be held unseen for the rest of the batch.
void ReleaseIdlePictureBuffers();

}  // namespace velorine
