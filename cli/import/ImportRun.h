// An import as the command line asks it: each collection read in turn and each of its entries
// written into the folder.
#pragma once

#include <cstdio>

#include "cli/import/ImportOptions.h"

namespace velorine {

// Runs the import: the films written on out, one line each, then the counts; warnings and
// errors on err, each after the program's name. Returns the exit status (see kImportUsage).
int RunImport(const ImportOptions& options, std::FILE* out, std::FILE* err);

}  // namespace velorine
