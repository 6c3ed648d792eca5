// velorine: the desktop program.
#include <QApplication>

#include "app/FrenchUi.h"
#include "app/MainFrame.h"
#include "app/QtMessagePrompter.h"
#include "app/VelorineApp.h"

namespace velorine {



}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    InstallFrenchUi(qtApp);
    // Only the main window ends the run: a message box or the print progress box closing while
    // no other window is shown must not.
    QApplication::setQuitOnLastWindowClosed(false);
    QtMessagePrompter prompter;
    SetMessagePrompter(&prompter);

    CVelorineApp app;
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!app.InitInstance(arguments)) return app.ExitInstance();
    QObject::connect(app.MainFrame(), &CMainFrame::frameClosed, &qtApp, &QApplication::quit,
                     Qt::QueuedConnection);
    QApplication::exec();
    const int code = app.ExitInstance();
    SetMessagePrompter(nullptr);
    return code;
}
