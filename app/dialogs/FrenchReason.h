// Why something failed, as the program's messages say it: the French rendering of the reason,
// on a line of its own and so begun with a capital ("Ce n'est pas un fichier ordinaire"), or
// within a sentence as it is. A library's own words (libjpeg, libpng) stay as the library gives
// them.
#pragma once

#include <QString>

#include "platform/FailureReason.h"

namespace velorine {

inline QString FrenchReason(const FailureReason& reason, bool ownLine = true) {
    QString text = QString::fromStdString(FrenchText(reason));
    if (ownLine && reason.code != ReasonCode::kLibrary && !text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace velorine
