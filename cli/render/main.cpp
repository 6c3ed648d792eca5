// velorine-render: covers from .Film files to PDF, PNG, SVG or trace files, without a display.
#include "cli/render/CoverFiles.h"
#include "cli/render/RenderOptions.h"
#include "film/VelorineDoc.h"
#include "platform/ProfileFile.h"
#include "settings/BackgroundImage.h"
#include "settings/ColourPresets.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <unistd.h>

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

int main(int argc, char** argv) {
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
        std::puts("velorine-render 0.1");
        return 0;
    }
    const auto kind = OutputKindOf(options.output);
    if (!kind) {
        std::fprintf(stderr, "%s: %s: unknown output type (use .pdf, .png, .svg or .trace)\n",
                     kProgram, options.output.c_str());
        return 2;
    }

    // Headless: fonts and painting need the application object, never a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    LoadCoverStyle(options.profile ? *options.profile : DefaultProfilePath());
    if (options.preset == "noir") OnNoir();
    if (options.preset == "blanc") OnBlanc();
    CoverJob job;
    job.page = options.page;
    job.dpi = options.dpi;
    job.style = CoverStyle;
    job.background = &BackgroundImage;

    int status = 0;
    std::vector<std::unique_ptr<CVelorineDoc>> films;  // null where the film could not be read
    for (const std::string& path : options.films) {
        auto doc = std::make_unique<CVelorineDoc>();
        std::string error;
        if (doc->OnOpenDocument(path, error)) {
            films.push_back(std::move(doc));
        } else {
            Report(path, error);
            films.push_back(nullptr);
            status = 1;
        }
    }

    ProgressBar progress(films.size(), options.progress && films.size() > 1 && isatty(2));
    std::string error;
    if (*kind == OutputKind::Pdf) {
        std::vector<const CVelorineDoc*> pages;
        for (const auto& f : films)
            if (f) pages.push_back(f.get());
        if (pages.empty()) return 1;
        if (!WritePdf(options.output, pages, job, error, [&] { progress.Step(); })) {
            Report(options.output, error);
            return 1;
        }
        return status;
    }

    for (std::size_t i = 0; i < films.size(); ++i) {
        progress.Step();
        if (!films[i]) continue;
        const std::string out =
            films.size() == 1 ? options.output : NumberedPath(options.output, int(i + 1));
        bool ok = false;
        switch (*kind) {
            case OutputKind::Png: ok = WritePng(out, *films[i], job, error); break;
            case OutputKind::Svg: ok = WriteSvg(out, *films[i], job, error); break;
            case OutputKind::Trace: ok = WriteTrace(out, *films[i], job, error); break;
            case OutputKind::Pdf: break;
        }
        if (!ok) {
            Report(out, error);
            status = 1;
        }
    }
    return status;
}
