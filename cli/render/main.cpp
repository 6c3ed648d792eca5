// velorine-render: covers from .Film files and collections to PDF, PNG, SVG or trace files,
// without a display.
#include <malloc.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "cli/render/FilmArguments.h"
#include "cli/render/RenderOptions.h"
#include "packaging/Version.h"
#include "platform/ProfileFile.h"
#include "render/BatchRenderer.h"
#include "render/CoverFiles.h"
#include "settings/BackgroundImage.h"
#include "settings/ColourPresets.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"

namespace velorine {

namespace {

const char* const kProgram = "velorine-render";

// A one-line bar on standard error, redrawn in place.
class ProgressBar {
public:
    ProgressBar(std::size_t total, bool enabled) : total_(total), enabled_(enabled) {}
    ~ProgressBar() {
        if (enabled_ && shown_) std::fputc('\n', stderr);
    }
    void Step() {
        if (!enabled_) return;
        ++done_;
        const int width = 30;
        const int filled = int(done_ * width / total_);
        std::fprintf(stderr, "\r[%.*s%*s] %zu/%zu", filled, "##############################",
                     width - filled, "", done_, total_);
        std::fflush(stderr);
        shown_ = true;
    }

private:
    std::size_t total_, done_ = 0;
    bool enabled_, shown_ = false;
};

// The offscreen platform complains about session variables a headless run has no use for.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (message.startsWith(QLatin1String("QStandardPaths:"))) return;
    std::fprintf(stderr, "%s: %s\n", kProgram, qPrintable(message));
}

void Report(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "%s: %s: %s\n", kProgram, path.c_str(), reason.c_str());
}

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    // Every film allocates and frees the same large blocks (the decoder's picture, the PDF
    // writer's two page buffers of 16 MiB, which it touches only as far as the page goes): kept
    // in each thread's own heap and never trimmed, they are that worker's again for the next
    // film, instead of a fresh mapping to fault in and a release that stops every core. Only
    // pictures larger than this (huge posters) are mapped on their own and go back at once.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    RenderOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto problem = ParseRenderOptions(args, options)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", kProgram, problem->c_str(), kProgram);
        return 2;
    }
    if (options.help) {
        std::fputs(kRenderUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", kProgram, kVersion);
        return 0;
    }
    if (options.listCases) {
        std::fputs(CaseList().c_str(), stdout);
        return 0;
    }
    auto kind = OutputKindOf(options.output);
    // A thumbnail is a PNG whatever its name: file managers hand names without an extension.
    if (options.fit > 0 && !kind) kind = OutputKind::Png;
    if (!kind) {
        std::fprintf(stderr, "%s: %s: unknown output type (use .pdf, .png, .svg or .trace)\n",
                     kProgram, options.output.c_str());
        return 2;
    }
    if (options.fit > 0 && *kind != OutputKind::Png) {
        std::fprintf(stderr,
                     "%s: --fit makes a PNG image: OUT must end in .png or have no known "
                     "extension\nTry '%s --help'.\n",
                     kProgram, kProgram);
        return 2;
    }
    // For a print shop the page is the cover's, its bleed and marks around it.
    const CoverLayout layout = CaseLayout(options.cover);
    PageSize page = options.page;
    if (options.bleed > 0 || options.cropMarks) {
        page = PrintShopPage(layout, options.bleed, options.cropMarks);
        page.correction = options.page.correction;
    }
    // Refused before any film is read: the image would not fit in memory.
    if (*kind == OutputKind::Png && options.fit == 0 &&
        PngPixels(page, options.dpi) > kMaxPngPixels) {
        const QSize size = PixelSize(page, options.dpi);
        std::fprintf(
            stderr,
            "%s: at %d dpi the page would be %d x %d pixels, more than the %lld (2^28) a PNG "
            "image may have: lower --dpi (at most %d for this page) or --page\n",
            kProgram, options.dpi, size.width(), size.height(),
            static_cast<long long>(kMaxPngPixels), MaxPngDpi(page));
        return 1;
    }

    // Headless: fonts and painting need the application object, never a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    // A profile named on the command line is expected to be there; the user's own may not be.
    const std::string profile = options.profile ? *options.profile : DefaultProfilePath();
    if (const auto problem = LoadCoverStyle(profile);
        problem && (options.profile || !problem->missing))
        std::fprintf(stderr, "%s: %s: %s; using the default look\n", kProgram, profile.c_str(),
                     problem->reason.c_str());
    CoverJob job;
    job.page = page;
    job.layout = layout;
    job.bleed = options.bleed;
    job.cropMarks = options.cropMarks;
    job.dpi = options.dpi;
    job.fit = options.fit;
    // A preset changes this run's copy only: nothing here is saved or repainted.
    job.style = CoverStyle;
    if (const auto preset = options.preset) job.style = WithPreset(job.style, *preset);
    if (options.fitTexts) job.style.ReduireTextes = 1;
    job.background = &BackgroundImage;

    // Films are read, drawn and dropped one at a time on each worker, so a batch of any
    // length runs in the memory of a few films; collections are read now, their pictures then.
    const FilmSources films = FilmArguments(options.films);
    const std::size_t count = films.size();
    int status = 0;
    {
        ProgressBar progress(count, options.progress && count > 1 && isatty(2));
        const BatchEvents events{Report, [&] { progress.Step(); },
                                 [](const std::string& text) {
                                     std::fprintf(stderr, "%s: %s\n", kProgram, text.c_str());
                                 }};
        status = RenderBatch(*kind, films, options.output, job, options.jobs, events);
    }
    // Every output is written and on disk: what is left is memory, which the system takes back
    // at once, where taking Qt's fonts and every thread's heap apart piece by piece would cost
    // as much as the last films of a batch.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}
