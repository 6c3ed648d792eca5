// Dialog units: the one conversion both dialogs are laid out with.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "AppTestSupport.h"
#include "QStringPrinting.h"
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/DialogUnits.h"

using namespace velorine;

namespace {

struct UnitsCase {
    int x, y, cx, cy, dpi;
    QRect pixels;
};

TEST(DialogUnits, FollowTheFontsBaseUnitsAndGrowAbove96Dpi) {
    const UnitsCase cases[] = {
        {0, 0, 316, 205, 96, QRect(0, 0, 474, 333)},      // the whole dialog
        {157, 24, 82, 62, 96, QRect(235, 39, 123, 100)},  // the preview box
        {83, 98, 40, 14, 96, QRect(124, 159, 60, 22)},    // a swatch
        {0, 0, 82, 62, 72, QRect(0, 0, 123, 100)},        // never smaller than at 96 dpi
        {0, 0, 316, 205, 192, QRect(0, 0, 948, 666)},    {0, 0, 40, 14, 144, QRect(0, 0, 90, 34)},
    };
    for (const UnitsCase& c : cases)
        EXPECT_EQ(DialogUnitsToPixels(c.x, c.y, c.cx, c.cy, c.dpi), c.pixels)
            << c.x << "," << c.y << " " << c.cx << "x" << c.cy << " at " << c.dpi;
}

TEST(DialogUnits, LayTheAboutBoxOutAsTheOptionsDialog) {
    CAboutDialog box;
    ASSERT_EQ(DialogDpi(box), 96);
    EXPECT_EQ(box.size(), QSize(286, 102));  // 191 x 63 units
    QPushButton* ok = box.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(228, 11, 48, 22));  // 152, 7, 32 x 14
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == "Velorine version 1.2") {
            EXPECT_EQ(label->geometry(), QRect(60, 16, 105, 13));  // 40, 10, 70 x 8
        }
}

// The English words fit too, the box growing where they need it; the French box is as above.
TEST(DialogUnits, TheAboutBoxHoldsTheEnglishWords) {
    LanguageScope english("en");
    CAboutDialog box;
    EXPECT_EQ(box.windowTitle(), "About Velorine");
    EXPECT_GE(box.width(), 286);
    EXPECT_EQ(box.height(), 102);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_TRUE(box.rect().contains(label->geometry()));
    }
    QPushButton* ok = box.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(box.rect().contains(ok->geometry()));
    EXPECT_EQ(ok->size(), QSize(48, 22));
}

}  // namespace
