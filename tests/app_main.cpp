// Test entry of the desktop program: a QApplication on the offscreen platform, so that widgets,
// menus and dialogs can be created and driven without a display, speaking French whatever the
// environment's language: the tests of other languages set theirs and come back to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/shell/InterfaceLanguage.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velorine::SetInterfaceLanguage(QStringLiteral("fr"), {});
    // Windows come and go between tests; none of them ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
