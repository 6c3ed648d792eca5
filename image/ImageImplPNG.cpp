#include "image/ImageImplPNG.h"

// Placeholder until the reader lands.
int CImageImplPNG::Load(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}

int CImageImplPNG::Save(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}
