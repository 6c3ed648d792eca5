// gtest shows QStrings as text. Every test file that compares QStrings includes this: the
// printer is a template, and all its instances in the binary must see the same overload.
#pragma once

#include <QString>
#include <ostream>

namespace velorine {

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

}  // namespace velorine
