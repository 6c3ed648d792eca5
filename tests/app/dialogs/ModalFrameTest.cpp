// The program's modal dialogs ask the window manager for a caption and a close button only, at a
// size that cannot change. (Window managers that follow the request show just that; openbox
// draws its minimise and, greyed, its maximise button on every window whatever it is asked.)
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/dialogs/QtUserInteraction.h"
#include "app/export/ExportResolutionDialog.h"
#include "app/printing/CalibrationDialog.h"
#include "app/printing/PrintProgressDialog.h"

using namespace velorine;

namespace {

using ModalFrameTest = AppTest;

TEST_F(ModalFrameTest, ModalDialogsHaveACaptionAndACloseButtonOnly) {
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"about", [] { return std::make_unique<CAboutDialog>(); }},
        {"options", [this] { return std::make_unique<COptionsDialog>(user); }},
        {"message", [] { return MakeMessageBox("Un message.", "Velorine", MB_OK); }},
        {"question", [] { return MakeMessageBox("Une question ?", "Velorine", MB_YESNO); }},
        {"calibration",
         [] { return std::make_unique<CalibrationDialog>("Bureau", PageCorrection()); }},
        {"resolution", [] { return std::make_unique<ExportResolutionDialog>(PageSize()); }},
        {"print progress",
         [] { return std::make_unique<PrintProgressDialog>("voyage.Film", PrintDestination{}); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint));
        // (Qt adds the window-menu hint to any window with a close button.)
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
}

}  // namespace
