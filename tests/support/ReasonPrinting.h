// Failure reasons in test messages, in the words the tools print.
#pragma once

#include <ostream>

#include "platform/FailureReason.h"

namespace velorine {

inline void PrintTo(const FailureReason& reason, std::ostream* out) {
    *out << '"' << EnglishText(reason) << '"';
}

}  // namespace velorine
