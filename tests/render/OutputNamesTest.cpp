#include <gtest/gtest.h>

#include "render/CoverFiles.h"

using namespace velorine;

TEST(OutputNames, EachFilmOfABatchGetsItsNumberBeforeTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"out/cover.png", "out/cover-2.png"},
        {"out.d/cover", "out.d/cover-2"},  // a dot in a folder is not an extension
        {".png", "-2.png"},                // a name that is only its extension keeps it last
        {"out/.png", "out/-2.png"},
        {".thumbnail", "-2.thumbnail"},
        {"cover", "cover-2"},
    };
    for (auto [path, numbered] : cases) EXPECT_EQ(NumberedPath(path, 2), numbered) << path;
}
