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

int ReadRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes) {
    bytes.clear();
    int error = 0;
    const int fd = OpenRegularFile(path, maxBytes, error);
    if (fd < 0) return error;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (bytes.size() + std::size_t(n) > maxBytes) {
            error = EFBIG;
            break;
        }
        bytes.append(buffer, std::size_t(n));
    }
    ::close(fd);
    if (error != 0) bytes.clear();
    return error;
}

bool IsNonRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace velorine
