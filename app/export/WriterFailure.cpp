#include "app/export/WriterFailure.h"

#include <QCoreApplication>

#include "app/dialogs/ReasonText.h"
#include "platform/FailureReason.h"

namespace velorine {

namespace {

// Past every errno value the system defines.
constexpr int kLastErrno = 200;

struct Phrase {
    const char* english;
    const char* words;
};
// The writers' own phrases (render/CoverFiles.cpp, platform/AtomicFile.cpp), and the program's.
constexpr Phrase kPhrases[] = {
    {"not a regular file, so it is not replaced",
     QT_TRANSLATE_NOOP("WriterFailure",
                       "Ce n'est pas un fichier ordinaire : il n'est pas remplacé")},
    {"the page is too large for memory at this resolution",
     QT_TRANSLATE_NOOP("WriterFailure",
                       "La page est trop grande pour la mémoire à cette "
                       "résolution")},
    {"cannot start the PDF document",
     QT_TRANSLATE_NOOP("WriterFailure", "Le document PDF ne peut pas être commencé")},
    {"cannot start the SVG document",
     QT_TRANSLATE_NOOP("WriterFailure", "Le document SVG ne peut pas être commencé")},
    {"cannot write the SVG document",
     QT_TRANSLATE_NOOP("WriterFailure", "Le document SVG ne peut pas être écrit")},
};

}  // namespace

QString WriterReasonText(const std::string& english) {
    for (const Phrase& p : kPhrases)
        if (english == p.english) return QCoreApplication::translate("WriterFailure", p.words);
    // The system's text of an errno value, as SystemReason words it in this process.
    for (int error = 1; error < kLastErrno; ++error)
        if (english == SystemReason(error)) return ReasonText(SystemFailure(error));
    return QString::fromStdString(english);
}

}  // namespace velorine
