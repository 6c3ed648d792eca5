#include "platform/FailureReason.h"

#include <cstring>

namespace velorine {

std::string SystemReason(int error) {
    if (error == kNotRegularFile) return "not a regular file";
    return error != 0 ? std::strerror(error) : "unknown system error";
}

std::string TruncatedReason(std::string_view where) { return "truncated " + std::string(where); }

std::string NotAFileReason(std::string_view format) {
    return "not a " + std::string(format) + " file";
}

std::string UnsupportedDepthReason(int bitsPerPixel) {
    return "unsupported depth: " + std::to_string(bitsPerPixel) + " bits per pixel";
}

std::string UnsupportedReason(std::string_view what, std::int64_t value) {
    return "unsupported " + std::string(what) + ": " + std::to_string(value);
}

std::string BadSizeReason(std::int64_t width, std::int64_t height) {
    return "bad size: " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

std::string PixelLimitReason(std::int64_t width, std::int64_t height, std::int64_t limit) {
    return "over the pixel limit: " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels (at most " + std::to_string(limit) + ")";
}

std::string LibraryReason(std::string_view library, std::string_view message) {
    return std::string(library) + ": " + std::string(message);
}

}  // namespace velorine
