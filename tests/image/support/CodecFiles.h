// Files for the codec tests: a scratch folder, whole-file reads and writes, and PNG and JPEG
// files made with libpng and libjpeg themselves, in forms our own writers never produce.
#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "image/JpegLib.h"

namespace velorine {

std::string ScratchPath(const std::string& name);
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

struct PngRecipe {
    int width = 1;
    int height = 1;
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<std::uint8_t> rows;  // packed rows, top row first, as stored in the file
    std::vector<png_color> plte;
    std::vector<std::uint8_t> trns;  // alpha per palette entry
};

// Writes the file with libpng; false when libpng refuses the description.
bool WritePngFile(const std::string& path, const PngRecipe& recipe);

// A JPEG made with libjpeg from a generated picture, in forms our writer never makes.
struct JpegRecipe {
    int width = 8;
    int height = 8;
    int components = 3;
    J_COLOR_SPACE colourSpace = JCS_RGB;
    bool progressive = false;
};
bool WriteJpegFile(const std::string& path, const JpegRecipe& recipe);

// The chunks of a PNG file in order: type and data.
struct PngChunk {
    std::string type;
    std::vector<std::uint8_t> data;
};
std::vector<PngChunk> PngChunks(const std::vector<std::uint8_t>& file);

// The file with another width and height in its IHDR, the chunk's CRC made valid again.
std::vector<std::uint8_t> WithSize(std::vector<std::uint8_t> file, std::uint32_t width,
                                   std::uint32_t height);

}  // namespace velorine
