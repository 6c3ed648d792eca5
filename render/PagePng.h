// A rendered page as a PNG file, encoded for what a page holds: large areas of flat colour,
// text and a photograph or two.
#pragma once

#include <string>

class QImage;
class QIODevice;

namespace velorine {

// page: an RGB32 image; its resolution is written with it. False with the reason in error.
bool WritePagePng(const QImage& page, QIODevice& out, std::string& error);

}  // namespace velorine
