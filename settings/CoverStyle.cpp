#include "settings/CoverStyle.h"

namespace velorine {

CoverStyleRecord CoverStyle;
std::int32_t IsOptionsModifiees = 0;

}  // namespace velorine
