// Any bytes are an XML collection (Tellico's or GCstar's, by the root element): read, every
// entry made a film, every picture held as base64 decoded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "collection/XmlCollection.h"
#include "fuzz/CollectionFuzz.h"

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Collection collection;
    std::string error;
    if (ReadXmlCollection(std::string_view(reinterpret_cast<const char*>(data), size),
                          kFuzzCollectionFile, nullptr, collection, error))
        UseCollection(collection);
    return 0;
}
