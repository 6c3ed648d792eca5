#include "image/ImageImplGIF.h"

// Placeholder until the reader lands.
int CImageImplGIF::Load(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}

int CImageImplGIF::Save(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}
