// Where the GIF reader's decoded lines go: the picture's rows, top row first (the last row in
// memory), or the four passes of an interlaced image. Once every row has its line, a further
// line is refused with -1, which ends the decoding: a stream that carries more lines than the
// picture has rows is not decoded to its end.
#pragma once

#include "image/GifLzwDecoder.h"
#include "image/ImageImpl.h"

namespace velorine {

class GifRowSink final : public GifLineSink {
public:
    GifRowSink(CImageImpl& image, bool interlaced);
    int PutLine(const std::uint8_t* pixels, int count) override;

private:
    void Store(int memoryRow, const std::uint8_t* pixels, int count);

    CImageImpl& image_;
    bool interlaced_;
    int row_;  // memory row of a sequential image's next line
    // Interlaced images: the picture row of the next line, the current pass's step and the pass
    // (4 once all four are done).
    int pictureRow_ = 0;
    int step_ = 8;
    int pass_ = 0;
};

}  // namespace velorine
