#include "image/ImageImpl.h"

int CImageImpl::Draw(DrawingSurface*, int, int, int, int, int, int) { return 0; }
int CImageImpl::StretchDraw(DrawingSurface*, int, int, int, int, int, int, int, int) { return 0; }
