#include "platform/qt/Cp1252Text.h"

#include "platform/Cp1252.h"

namespace velorine {

QString FromCp1252(std::string_view bytes) {
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (const unsigned char c : bytes) *to++ = QChar(char16_t(Cp1252ToUnicode(c)));
    return out;
}

}  // namespace velorine
