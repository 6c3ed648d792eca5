// The cover background picture: one image for the whole program, loaded from the profile at
// start and saved back with the other settings.
#pragma once

#include "image/ImageObject.h"

namespace velorine {

extern CImageObject BackgroundImage;

}  // namespace velorine
