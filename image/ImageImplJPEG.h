#pragma once

#include "image/ImageImpl.h"

class CImageImplJPEG : public CImageImplFile {
public:
    using CImageImplFile::CImageImplFile;
    int Load(const std::string& fileName) override;
    int Save(const std::string& fileName) override;
    int quality = 30;
};
