// velorine: the desktop program.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/resources/ProgramData.h"
#include "app/shell/CommandLine.h"
#include "app/shell/InterfaceLanguage.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "packaging/Version.h"

namespace velorine {

namespace {

// A raw string, printed as it stands, line breaks included. It describes switches read elsewhere,
// so a change to those must be repeated here.
constexpr const char* kUsage = R"(Usage: velorine [FILM.Film]
  or:  velorine /p FILM.Film
  or:  velorine /pt FILM.Film PRINTER DRIVER PORT
  or:  velorine /calibrate
Designs and prints video-cassette covers: opens FILM.Film in a window of its own.

  /p FILM.Film    print the film's cover on the default printer, then quit
  /pt FILM.Film PRINTER DRIVER PORT
                  print it on the printer named PRINTER, then quit (DRIVER and
                  PORT are not used); the arguments after /pt are taken as
                  they come, even when they start with '-' or '/', and all
                  three are needed
  /calibrate      print the printer calibration page on the default printer,
                  then quit (see "Fichier > Calibrer l'imprimante...")
  --language=CODE speak the language CODE (fr: French, en: English, or another
                  the program has a translation for) rather than the one of
                  LANGUAGE, LC_ALL, LC_MESSAGES and LANG
  --help          display this help and exit
  --version       output version information and exit

A switch starts with '/' or '-' (-p, -pt) in any case; other switches are
ignored, and an argument starting with '/' that is not a switch is a path.
The interface speaks French, or English where the user's language is English or
one it has no translation for; French where the locale names none (C, POSIX).
Settings and recent films: $XDG_CONFIG_HOME/velorine.INI or ~/.config/velorine.INI.

Exit status: 0, or 1 when the film cannot be opened or its cover (or the
calibration page) not printed.
)";

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    // Answered before the application object exists, so that neither needs a display.
    for (int i = 1; i < argc; ++i) {
        // The whole argument must match, in this case. When both options are given, the first on
        // the line decides.
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("velorine %s\n", kVersion);
            return 0;
        }
    }
    // Takes the options Qt knows, such as -platform, out of the arguments; what is read below is
    // what remains, less the program's name.
    QApplication qtApp(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    // Only the language is wanted this early; the same arguments go to InitInstance later.
    const QString asked = ParseCommandLine(arguments).m_strLanguage;
    const QStringList folders =
        DataSubfolders(ProgramDataFolders(), QStringLiteral("translations"));
    const QString language = ChooseLanguage(asked, AvailableLanguages(folders));
    // Tells of a fallback, not of a choice: "de" answered with "en" is reported, "en_GB" or "EN"
    // is not.
    if (!asked.isEmpty() && language == QLatin1String("en") &&
        !asked.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
        std::fprintf(stderr, "velorine: no translation for '%s', English is used\n",
                     qPrintable(asked));
    // Comes before the application object, since a text already looked up in a window does not
    // change by itself when a translator is installed later.
    SetInterfaceLanguage(language, folders);
    // Only the main window ends the run: a message box or the print progress box closing while
    // no other window is shown must not.
    QApplication::setQuitOnLastWindowClosed(false);

    // Declared after qtApp and so destroyed before it: widgets must not outlive the QApplication.
    CVelorineApp app;
    // On false the event loop is never entered, but the exit status still comes from ExitInstance.
    if (!app.InitInstance(arguments)) return app.ExitInstance();
    // With quitting on the last window turned off, this connection ends the loop. Being queued, it
    // lets the frame finish its own closing before quit runs.
    QObject::connect(app.MainFrame(), &CMainFrame::frameClosed, &qtApp, &QApplication::quit,
                     Qt::QueuedConnection);
    QApplication::exec();
    return app.ExitInstance();
}
