#include "settings/CoverStyle.h"

CoverStyleRecord CoverStyle;
std::int32_t IsOptionsModifiees = 0;
