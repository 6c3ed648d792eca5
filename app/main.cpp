// velorine: the desktop program.
#include <QApplication>

#include "app/shell/FrenchUi.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

namespace velorine {



}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    InstallFrenchUi(qtApp);
    // Only the main window ends the run: a message box or the print progress box closing while
    // no other window is shown must not.
    QApplication::setQuitOnLastWindowClosed(false);

    CVelorineApp app;
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!app.InitInstance(arguments)) return app.ExitInstance();
    QObject::connect(app.MainFrame(), &CMainFrame::frameClosed, &qtApp, &QApplication::quit,
                     Qt::QueuedConnection);
    QApplication::exec();
    return app.ExitInstance();
}
