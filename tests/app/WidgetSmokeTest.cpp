#include <gtest/gtest.h>

#include <QWidget>


// The desktop tests run where widgets can be made.
TEST(AppTests, CanCreateAWidget) {
    QWidget w;
    w.resize(10, 10);
    EXPECT_EQ(w.width(), 10);
}
