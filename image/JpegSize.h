// The size of a JPEG picture from its header alone, without decoding a pixel: what a batch
// needs to know of a poster before it decides whether there is memory to decode it now.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

// False when path is not a regular file that starts as a JPEG picture with a frame header.
bool ReadJpegSize(const std::string& path, int& width, int& height);
// The same for a JPEG picture's bytes in memory.
bool ReadJpegSize(std::string_view bytes, int& width, int& height);

}  // namespace velorine
