#include <gtest/gtest.h>

#include "platform/Palette.h"

using namespace velorine;

TEST(Palette, NearestIndexPrefersExactMatchOverEarlierNearOne) {
    const PALETTEENTRY entries[] = {{10, 10, 10, 0}, {9, 9, 9, 0}, {200, 0, 0, 0}, {10, 10, 11, 0}};
    CPalette p;
    ASSERT_TRUE(p.CreatePalette(entries, 4));
    EXPECT_EQ(p.GetNearestPaletteIndex(RGB(10, 10, 11)), 3u);
    EXPECT_EQ(p.GetNearestPaletteIndex(RGB(190, 5, 5)), 2u);
    EXPECT_EQ(p.GetNearestPaletteIndex(RGB(9, 9, 10)), 1u);
    EXPECT_FALSE(p.CreatePalette(entries, 4)) << "a palette is attached once";
}
