#include "settings/BackgroundImage.h"

namespace velorine {

CImageObject BackgroundImage;

}  // namespace velorine
