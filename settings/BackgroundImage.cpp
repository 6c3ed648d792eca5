#include "settings/BackgroundImage.h"

CImageObject BackgroundImage;
