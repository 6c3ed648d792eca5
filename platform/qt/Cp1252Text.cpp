#include "platform/qt/Cp1252Text.h"

#include "platform/Cp1252.h"

namespace velorine {

QString FromCp1252(std::string_view bytes) {
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (unsigned char c : bytes) out.append(QChar(char16_t(Cp1252ToUnicode(c))));
    return out;
}

}  // namespace velorine
