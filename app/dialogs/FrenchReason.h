// Why something failed, as the program's messages say it: the French rendering of the reason,
// ready for a message box ("Aucun fichier ou dossier de ce nom"). A library's own words (libjpeg,
// libpng) stay as the library gives them.
#pragma once

#include <QString>

#include "platform/FailureReason.h"

namespace velorine {

inline QString FrenchReason(const FailureReason& reason) {
    return QString::fromStdString(FrenchText(reason));
}

}  // namespace velorine
