#include "image/PictureFile.h"

#include <cerrno>

#include "platform/RegularFile.h"

namespace velorine {

FailureReason ReadPictureFile(const std::string& path,
                              const std::function<void(ByteInput&)>& read) {
    RegularFileInput file(path, kMaxPictureFileBytes);
    if (file.Error() == 0) read(file.Bytes());
    return file.Error() != 0 ? FileFailure(file.Error(), SizeLimit::kPicture) : FailureReason();
}

int WritePictureFile(const std::string& path, const std::function<int(std::FILE*)>& write,
                     FailureReason& failure) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        failure = SystemFailure(errno);
        return 0;
    }
    const int written = write(file);
    // Buffered bytes reach the disk only here, so a failed close is a failed write.
    if (std::fclose(file) == 0) return written;
    if (written) failure = SystemFailure(errno);
    return 0;
}

}  // namespace velorine
