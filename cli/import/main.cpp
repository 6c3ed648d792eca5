// velorine-import: the films of Tellico, GCstar and CSV collections written as .Film files and
// their posters into a folder, without a display.
#include <signal.h>

#include <QCoreApplication>
#include <QLatin1StringView>
#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/import/ImportOptions.h"
#include "cli/import/ImportRun.h"
#include "packaging/Version.h"

namespace velorine {

namespace {

const char* const kProgram = "velorine-import";

// Qt's messages name this program, as ours do. Those of its picture readers are left out: the
// reason a picture is not shown comes in the warning that names its entry.
void QtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (context.category && QLatin1StringView(context.category).startsWith(u"qt.gui.imageio"))
        return;
    std::fprintf(stderr, "%s: %s\n", kProgram, qPrintable(message));
}

// The signal that asked the import to stop, 0 while none has.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void Interrupt(int signal) { interrupted = signal; }

// Ctrl-C, a hang-up or a kill ends the import between two films, so that every file it began
// is whole. The handler goes with the first signal: a second one ends the program at once.
void StopBetweenFilms() {
    struct sigaction stop {};
    stop.sa_handler = Interrupt;
    stop.sa_flags = SA_RESETHAND;
    sigemptyset(&stop.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &stop, nullptr);
}

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    ImportOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto problem = ParseImportOptions(args, options)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", kProgram, problem->c_str(), kProgram);
        return 2;
    }
    if (options.help) {
        std::fputs(kImportUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", kProgram, kVersion);
        return 0;
    }
    qInstallMessageHandler(QtMessages);
    // The image plug-ins (WebP, TIFF) are found through the application's library paths.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    StopBetweenFilms();
    int status = 1;
    try {
        status = RunImport(options, stdout, stderr, &interrupted);
    } catch (const std::bad_alloc&) {
        // What was written stays whole; what memory could not hold is said, never an abort.
        std::fflush(stdout);
        std::fprintf(stderr, "%s: out of memory: the import stops here\n", kProgram);
        return 1;
    }
    if (interrupted == 0) return status;
    // Ended by the signal, as the shell that sent it expects.
    std::fflush(stdout);
    std::signal(interrupted, SIG_DFL);
    std::raise(interrupted);
    return 128 + interrupted;
}
