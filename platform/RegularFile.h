// Files the program reads whole (films, profiles): only regular files, opened without blocking
// (a FIFO would wait for a writer for ever) and refused past a size no real one comes near (a
// device such as /dev/zero, or a runaway file, would fill the memory).
#pragma once

#include <cstdint>
#include <string>

#include "platform/FailureReason.h"

namespace velorine {

// A descriptor open for reading on the regular file at path (symbolic links followed), or -1
// with error set: errno, EISDIR for a folder, kNotRegularFile, or EFBIG when the file holds more
// than maxBytes.
int OpenRegularFile(const std::string& path, std::uint64_t maxBytes, int& error);
// The whole file into bytes; 0 or the error as above (bytes is then empty). At most maxBytes are
// read even from a file that grows meanwhile.
int ReadRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes);
// True when path names something that exists and is not a regular file (symbolic links
// followed): what a reader must not open.
bool IsNonRegularFile(const std::string& path);

}  // namespace velorine
