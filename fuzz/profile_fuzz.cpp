// Any bytes are a profile file: reading and writing keys must keep every line it did not change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ProfileFile.h"

namespace velorine {



}  // namespace velorine

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ProfileFile profile = ProfileFile::FromText(text);
    if (profile.Text() != text) std::abort();
    profile.GetInt("Settings", "NbXMosaique", 10);
    profile.GetString("Settings", "ImageFondPath", "");
    profile.SetInt("Settings", "NbXMosaique", 3);
    profile.SetString("Settings", "ImageFondPath", "/a b.gif");
    if (profile.GetInt("Settings", "NbXMosaique", 10) != 3) std::abort();
    if (profile.GetString("Settings", "ImageFondPath", "") != "/a b.gif") std::abort();
    return 0;
}
