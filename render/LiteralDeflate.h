// A zlib stream of bytes coded one by one, without matches: one dynamic Huffman block per
// stretch of input, nothing searched. Where matches find nothing (a noisy picture's indices),
// this is the whole of what deflate can do, at several times the speed of a compressor that
// searches for matches and finds none.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

// in as a zlib stream (RFC 1950, its blocks RFC 1951) into out, resized to what it holds.
// False when memory is short.
bool DeflateLiterals(std::string_view in, std::string& out);

}  // namespace velorine
