// A failure's reason as the desktop program says it: French, and on a line of its own beginning
// with a capital.
#pragma once

#include <QString>

#include "platform/FailureReason.h"

namespace velorine {

QString FrenchReason(const FailureReason& reason, bool ownLine = true);

}  // namespace velorine
