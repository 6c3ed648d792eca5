// The importer's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velorine {

struct ImportOptions {
    std::vector<std::string> collections;
    std::string into;    // --into DIR
    bool force = false;  // replace films of the same name
    bool help = false;
    bool version = false;
};

// Returns an error message in the user's words, or nothing when the line is sound.
std::optional<std::string> ParseImportOptions(const std::vector<std::string>& args,
                                              ImportOptions& options);

extern const char* const kImportUsage;

}  // namespace velorine
