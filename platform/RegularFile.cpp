#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velorine {

int OpenRegularFile(const std::string& path, std::uint64_t maxBytes, int& error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        error = kNotRegularFile;
    } else if (std::uint64_t(st.st_size) > maxBytes) {
        error = EFBIG;
    } else {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        error = 0;
        return fd;
    }
    ::close(fd);
    return -1;
}

RegularFileInput::RegularFileInput(const std::string& path, std::uint64_t maxBytes) {
    const int fd = OpenRegularFile(path, maxBytes, openError_);
    if (fd >= 0) {
        file_ = ::fdopen(fd, "rb");
        if (!file_) {
            openError_ = errno;
            ::close(fd);
        }
    }
    if (file_) {
        input_ = std::make_unique<ByteInput>(file_);
        input_->LimitTo(maxBytes);
    } else {
        input_ = std::make_unique<ByteInput>(nullptr, 0);
    }
}

RegularFileInput::~RegularFileInput() {
    input_.reset();
    if (file_) std::fclose(file_);
}

int RegularFileInput::Error() const { return openError_ != 0 ? openError_ : input_->Error(); }

int ReadRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes) {
    bytes.clear();
    RegularFileInput file(path, maxBytes);
    std::uint8_t buffer[ByteInput::kChunkSize];
    for (std::size_t n; (n = file.Bytes().ReadSome(buffer, sizeof buffer)) > 0;)
        bytes.append(reinterpret_cast<const char*>(buffer), n);
    const int error = file.Error();
    if (error != 0) bytes.clear();
    return error;
}

}  // namespace velorine
