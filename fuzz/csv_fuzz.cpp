// Any bytes are a CSV collection: read, every entry made a film.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "collection/CsvCollection.h"
#include "fuzz/CollectionFuzz.h"

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Collection collection;
    std::string error;
    if (ReadCsvCollection(std::string_view(reinterpret_cast<const char*>(data), size),
                          kFuzzCollectionFile, collection, error))
        UseCollection(collection);
    return 0;
}
