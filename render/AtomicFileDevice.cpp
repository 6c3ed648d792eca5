#include "render/AtomicFileDevice.h"

#include "platform/AtomicFile.h"

namespace velorine {

AtomicFileDevice::AtomicFileDevice(AtomicFile& file) : file_(file) { open(QIODevice::WriteOnly); }

qint64 AtomicFileDevice::writeData(const char* data, qint64 size) {
    file_.Write(data, std::size_t(size));
    return size;
}

}  // namespace velorine
