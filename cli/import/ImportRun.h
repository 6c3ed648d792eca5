// An import as the command line asks it: each collection read in turn and each of its entries
// written into the folder.
#pragma once

#include <csignal>
#include <cstdio>

#include "cli/import/ImportOptions.h"

namespace velorine {

// Runs the import: the films written on out, one line each, then the counts; warnings and
// errors on err, each after the program's name. Returns the exit status (see kImportUsage).
// Once *interrupted (set by a signal handler) is not 0, no further film is begun: those on
// their way are written whole and said, and the import ends there.
int RunImport(const ImportOptions& options, std::FILE* out, std::FILE* err,
              const volatile std::sig_atomic_t* interrupted = nullptr);

}  // namespace velorine
