// Why something failed, as the program's messages say it, in the interface's language: the
// reason on a line of its own, and so begun with a capital ("Ce n'est pas un fichier
// ordinaire"), or within a sentence as it is. A library's own words (libjpeg, libpng) stay as
// the library gives them; a system error is the C library's text in the language when the
// machine has it, else the program's own.
#pragma once

#include <QString>

#include "platform/FailureReason.h"

namespace velorine {

QString ReasonText(const FailureReason& reason, bool ownLine = true);

// The text of an errno value (or kNotRegularFile) in the interface's language.
QString SystemText(int error);

// The program's own words for an errno value (or kNotRegularFile), empty for one it has none
// for: what the C library would say, where it cannot.
QString OwnSystemText(int error);

}  // namespace velorine
