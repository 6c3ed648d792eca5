// The reason a cover file could not be written, in the interface's language. The writers of
// velorine-render give theirs in its English words, the system's text among them ("No space
// left on device"); the desktop program shows the system's reason in its own language, as it
// does for every other file, on a line of its own.
#pragma once

#include <QString>
#include <string>

namespace velorine {

QString WriterReasonText(const std::string& englishReason);

}  // namespace velorine
