// Film texts are Windows-1252 bytes; they become Unicode only here, at the surface.
#pragma once

#include <QString>
#include <string_view>

namespace velorine {

QString FromCp1252(std::string_view bytes);

}  // namespace velorine
