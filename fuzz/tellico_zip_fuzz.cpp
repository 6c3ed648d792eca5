// Any bytes are a .tc archive: opened, tellico.xml read, every cover inside it inflated.
#include <cstddef>
#include <cstdint>
#include <string>

#include "collection/TellicoArchive.h"
#include "collection/ZipArchive.h"
#include "fuzz/CollectionFuzz.h"

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::shared_ptr<const ZipArchive> archive =
        ZipArchive::OpenBytes(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!archive) return 0;
    Collection collection;
    if (ReadTellicoArchive(archive, kFuzzCollectionFile, collection, error))
        UseCollection(collection);
    return 0;
}
