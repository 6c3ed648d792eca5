// jpeglib.h uses size_t and FILE without declaring them; this includes it with both declared.
#pragma once

// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

namespace velorine {

// clang-format on

}  // namespace velorine
