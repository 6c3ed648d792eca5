// Why a read or a write failed, worded one way for every reader and writer of the program (the
// film reader, the profile, the picture codecs): a short phrase that names the cause, with the
// system's or the library's own text after a colon. It never names the file: the caller puts
// the program and the file in front ("velorine-image: cannot read a.bmp: truncated in the colour
// table").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velorine {

// A reader's refusal of what is not a regular file (a device, a FIFO or a socket), carried where
// an errno value would be.
inline constexpr int kNotRegularFile = -1;
// The system's text for an errno value ("No such file or directory"), or "not a regular file".
std::string SystemReason(int error);
// "truncated " + where ("in the colour table", "before the pixel data").
std::string TruncatedReason(std::string_view where);
// "not a GIF file" and the like.
std::string NotAFileReason(std::string_view format);
// "unsupported depth: 16 bits per pixel".
std::string UnsupportedDepthReason(int bitsPerPixel);
// "unsupported " + what + ": " + value ("unsupported compression: 4").
std::string UnsupportedReason(std::string_view what, std::int64_t value);
// "bad size: 0 x 7 pixels".
std::string BadSizeReason(std::int64_t width, std::int64_t height);
// "over the pixel limit: 30000 x 30000 pixels (at most 134217728)".
std::string PixelLimitReason(std::int64_t width, std::int64_t height, std::int64_t limit);
// "libjpeg: Empty input file".
std::string LibraryReason(std::string_view library, std::string_view message);
inline constexpr std::string_view kOutOfMemoryReason = "out of memory";

}  // namespace velorine
