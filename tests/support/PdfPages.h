// What a test sees of a written PDF from outside: its pages as pixels (poppler's pdftoppm) and
// qpdf's verdict on its structure.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunTool.h"
#include "support/ScratchDir.h"

namespace velorine {

inline bool HasTool(const std::string& name, const std::filesystem::path& scratch) {
    return RunTool("sh", {"-c", "command -v " + name}, scratch).status == 0;
}

// Every page as the bytes of a PPM image at dpi, in order; empty when pdftoppm fails.
inline std::vector<std::string> PdfPages(const std::string& pdf,
                                         const std::filesystem::path& scratch, int dpi = 12) {
    namespace fs = std::filesystem;
    const fs::path folder = scratch / "pages";
    fs::remove_all(folder);
    fs::create_directory(folder);
    if (RunTool("pdftoppm", {"-r", std::to_string(dpi), pdf, (folder / "p").string()}, scratch)
            .status != 0)
        return {};
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().string());
    // p-01.ppm ... p-10.ppm: the numbers are padded to one width, so names sort as pages.
    std::sort(names.begin(), names.end());
    std::vector<std::string> pages;
    for (const std::string& name : names) pages.push_back(ReadBytes(name));
    fs::remove_all(folder);
    return pages;
}

// qpdf --check: empty when the file is sound, else what qpdf said.
inline std::string QpdfProblems(const std::string& pdf, const std::filesystem::path& scratch) {
    const ToolRun run = RunTool("qpdf", {"--check", pdf}, scratch);
    if (run.status == 0 && run.err.empty()) return {};
    return "qpdf status " + std::to_string(run.status) + ": " + run.out + run.err;
}

}  // namespace velorine
