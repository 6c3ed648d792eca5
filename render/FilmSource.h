// One item of a batch: what a worker opens into a film when it takes it, and the name the
// batch's lines give it. A film's path is one; others (a collection's entries) come from above.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/CoverFiles.h"

namespace velorine {

class CVelorineDoc;

class FilmSource {
public:
    virtual ~FilmSource() = default;
    // What the batch's lines name the film by ("films/a.Film: ...").
    virtual const std::string& Name() const = 0;
    // What the film takes in memory while it is drawn (render/FilmCosts.h), known before it is
    // opened. Called on any thread, and again for the same film.
    virtual std::int64_t Cost(OutputKind kind, const CoverJob& job) const noexcept = 0;
    // Opens the film into film. said: whole lines to print before anything else about this
    // item, in order. False when there is nothing to draw, with the reason in error when that is
    // a failure of Name() (empty when it is not). Called on any thread, and again for the same
    // film when it is drawn again.
    virtual bool Open(CVelorineDoc& film, std::vector<std::string>& said,
                      std::string& error) const = 0;
};

using FilmSources = std::vector<std::unique_ptr<const FilmSource>>;

// A .Film file, named by its path, with its poster beside it.
class FilmFile : public FilmSource {
public:
    explicit FilmFile(std::string path) : path_(std::move(path)) {}
    const std::string& Name() const override { return path_; }
    std::int64_t Cost(OutputKind kind, const CoverJob& job) const noexcept override;
    bool Open(CVelorineDoc& film, std::vector<std::string>& said,
              std::string& error) const override;

private:
    std::string path_;
};

FilmSources FilmFiles(const std::vector<std::string>& paths);

}  // namespace velorine
