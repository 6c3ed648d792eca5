#include "image/ImageImplBMP.h"

// Placeholder until the reader lands.
int CImageImplBMP::Load(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}

int CImageImplBMP::Save(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}
