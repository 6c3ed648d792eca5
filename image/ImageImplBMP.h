#pragma once

#include "image/ImageImpl.h"

class CImageImplBMP : public CImageImplFile {
public:
    using CImageImplFile::CImageImplFile;
    int Load(const std::string& fileName) override;
    int Save(const std::string& fileName) override;
};
