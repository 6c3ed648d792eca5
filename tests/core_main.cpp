// Test entry of the core: no Qt in this binary, so nothing in the core can lean on it.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
