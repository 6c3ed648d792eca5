// How the image layer's readers and writers reach their files: every picture is opened as the
// program opens every file it reads (platform/RegularFile.h) and read through a ByteInput.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "image/CodecLimits.h"
#include "platform/ByteInput.h"
#include "platform/FailureReason.h"

namespace velorine {

// The most bytes a picture file is read for (2 GiB). The layer holds at most kMaxImagePixels
// pixels; the largest file a picture of that many makes is a 16-bit RGBA PNG stored without
// compression, 8 bytes a pixel (1 GiB) and a little framing; a JPEG of the best quality takes
// a few bytes a pixel. Twice that leaves every real picture far inside, while a file that never
// ends (one that reports no size, or grows as it is read) stops there.
inline constexpr std::uint64_t kMaxPictureFileBytes = 16 * std::uint64_t(kMaxImagePixels);

// Opens path for reading and hands its bytes to read. Returns why the file could not be opened
// or read to where read stopped (an errno, kNotRegularFile, or the picture limit when it holds
// more than kMaxPictureFileBytes): empty when the bytes came as they are, whatever read made of
// them.
FailureReason ReadPictureFile(const std::string& path, const std::function<void(ByteInput&)>& read);

// Creates or empties the file at path, hands it to write (1 when it wrote everything, else 0
// with its own reason) and closes it. A file that cannot be created, or whose buffered bytes
// fail at the close, gives 0 with the system's reason in failure.
int WritePictureFile(const std::string& path, const std::function<int(std::FILE*)>& write,
                     FailureReason& failure);

}  // namespace velorine
