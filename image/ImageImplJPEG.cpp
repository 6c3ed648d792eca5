#include "image/ImageImplJPEG.h"

// Placeholder until the reader lands.
int CImageImplJPEG::Load(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}

int CImageImplJPEG::Save(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}
