// Test entry of the collection readers: Qt Core only, and no application object, as the
// readers need none.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
