#include "platform/qt/Cp1252Text.h"

#include <array>
#include <cstdint>

#include "platform/Cp1252.h"

namespace velorine {

QString FromCp1252(std::string_view bytes) {
    // A film's text may be 1 MiB: one table look-up a byte.
    static const std::array<char16_t, 256> kTable = [] {
        std::array<char16_t, 256> table{};
        for (int byte = 0; byte < 256; ++byte)
            table[std::size_t(byte)] = char16_t(Cp1252ToUnicode(std::uint8_t(byte)));
        return table;
    }();
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (const unsigned char c : bytes) *to++ = kTable[c];
    return out;
}

}  // namespace velorine
