#include "app/export/WriterFailure.h"

#include "app/dialogs/FrenchReason.h"
#include "platform/FailureReason.h"

namespace velorine {

namespace {

// Past every errno value the system defines.
constexpr int kLastErrno = 200;

struct Phrase {
    const char* english;
    const char* french;
};
// The writers' own phrases (render/CoverFiles.cpp, platform/AtomicFile.cpp).
constexpr Phrase kPhrases[] = {
    {"not a regular file, so it is not replaced",
     "Ce n'est pas un fichier ordinaire : il n'est pas remplac\u00e9"},
    {"the page is too large for memory at this resolution",
     "La page est trop grande pour la m\u00e9moire \u00e0 cette r\u00e9solution"},
    {"cannot start the PDF document", "Le document PDF ne peut pas \u00eatre commenc\u00e9"},
    {"cannot start the SVG document", "Le document SVG ne peut pas \u00eatre commenc\u00e9"},
    {"cannot write the SVG document", "Le document SVG ne peut pas \u00eatre \u00e9crit"},
};

}  // namespace

QString FrenchWriterReason(const std::string& english) {
    for (const Phrase& p : kPhrases)
        if (english == p.english) return QString::fromUtf8(p.french);
    // The system's text of an errno value, as SystemReason words it in this process.
    for (int error = 1; error < kLastErrno; ++error)
        if (english == SystemReason(error)) return FrenchReason(SystemFailure(error));
    return QString::fromStdString(english);
}

}  // namespace velorine
