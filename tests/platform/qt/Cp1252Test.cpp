#include <gtest/gtest.h>

#include "platform/Cp1252.h"
#include "platform/qt/Cp1252Text.h"

using namespace velorine;

TEST(Cp1252, BytesBecomeTheirCodePoints) {
    const std::pair<std::uint8_t, char32_t> cases[] = {
        {'A', U'A'},       {0x80, U'\u20AC'}, {0x8C, U'\u0152'}, {0x9C, U'\u0153'},
        {0x9F, U'\u0178'}, {0x81, 0x81},      {0xE9, U'\u00E9'}, {0xFF, U'\u00FF'},
    };
    for (auto [byte, code] : cases) EXPECT_EQ(Cp1252ToUnicode(byte), code) << int(byte);
    EXPECT_EQ(FromCp1252("Dub\x9C"
                         "uf \x80 \xE9t\xE9"),
              QString::fromUtf8("Dubœuf € été"));
}
