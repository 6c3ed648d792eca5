// How the program opens every file it reads (films, profiles, pictures): only regular files,
// opened without blocking (a FIFO would wait for a writer for ever), checked on what was opened
// (a name checked first and opened after could be swapped meanwhile), and read no further than
// a size no real one comes near (a device such as /dev/zero, a file that reports no size, or a
// runaway file would fill the memory).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/ByteInput.h"
#include "platform/FailureReason.h"

namespace velorine {

// A descriptor open for reading on the regular file at path (symbolic links followed), or -1
// with error set: errno, EISDIR for a folder, kNotRegularFile, or EFBIG when the file reports
// more than maxBytes.
int OpenRegularFile(const std::string& path, std::uint64_t maxBytes, int& error);

// A regular file opened as above, its bytes read through a ByteInput that ends after maxBytes
// (Error() EFBIG) whatever size the file reports.
class RegularFileInput {
public:
    RegularFileInput(const std::string& path, std::uint64_t maxBytes);
    ~RegularFileInput();
    RegularFileInput(const RegularFileInput&) = delete;
    RegularFileInput& operator=(const RegularFileInput&) = delete;

    // The open's error, else the reading's so far: 0 while all is well.
    int Error() const;
    // The file's bytes from its start; an input with no bytes when the file could not be opened.
    ByteInput& Bytes() { return *input_; }

private:
    int openError_ = 0;
    std::FILE* file_ = nullptr;
    std::unique_ptr<ByteInput> input_;
};

// The whole file into bytes; 0 or the error as above (bytes is then empty). At most maxBytes are
// read even from a file that grows meanwhile.
int ReadRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes);

}  // namespace velorine
