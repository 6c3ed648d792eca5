// Collection files for the tests of the tools that read them, with the pictures they name.
#pragma once

#include <filesystem>
#include <string>

#include "ImportFixture.h"
#include "collection/ZipFixture.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

namespace velorine {

// The three formats' fixtures with their pictures where they name them, and a CSV of a title
// beyond Windows-1252 with a picture larger than a poster.
inline void WriteCollections(const ScratchDir& dir) {
    namespace fs = std::filesystem;
    const std::string data = TestDataPath("collection/");
    WriteBytes(
        dir.File("films.tc"),
        ZipOf({{"tellico.xml", ReadBytes(data + "tellico.xml")},
               {"images/0a1b2c3d4e5f.jpeg", ReadBytes(SourcePath("examples/le-voyage.jpg"))}}));
    fs::copy_file(data + "films.gcs", dir.File("films.gcs"));
    fs::create_directory(dir.File("films_pictures"));
    WriteBytes(dir.File("films_pictures/voyage.jpg"), PictureBytes(40, 60, "JPEG"));
    fs::copy_file(data + "films.csv", dir.File("films.csv"));
    fs::create_directory(dir.File("affiches"));
    WriteBytes(dir.File("affiches/voyage.jpg"), PictureBytes(30, 45, "PNG"));
    // A NUL inside the summary, as a spreadsheet may keep it.
    WriteBytes(
        dir.File("tokyo.csv"),
        std::string("title,cast,summary,poster\r\nTokyo & \xE6\x9D\xB1\xE4\xBA\xAC,A;B,\"Un") +
            '\0' + "r\xC3\xA9sum\xC3\xA9\",grand.png\r\n");
    WriteBytes(dir.File("grand.png"), PictureBytes(4100, 20, "PNG"));
}

}  // namespace velorine
