/*
 * Reads a collection file, writes its films into a folder and words the outcome for the user.
 * ReadCollectionToImport gives either a collection with entries or a refusal; ImportCollection
 * then prepares the folder and has ForEachEntryFilm hand the films one by one to a callback while
 * a progress box is shown. The callback records each result in one Tally, whose counts and first
 * failure decide the closing message. Warnings go to stderr in the library's words and to the
 * details in the interface's.
 */
#include "app/importing/CollectionImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "app/dialogs/ProgressDialog.h"
#include "app/dialogs/ReasonText.h"
#include "app/editing/FilmFieldNames.h"
#include "app/importing/CollectionReasonText.h"
#include "collection/Collection.h"
#include "collection/CollectionReason.h"
#include "import/FilmFolder.h"

namespace velorine {

namespace {

// The words of the import, in the context "CollectionImport".
struct ImportWords {
    // Gives the free functions and Tally a tr of their own. The class name in it has to stay the
    // same as the context in the QT_TRANSLATE_N_NOOP marks, or the marked texts are not found in
    // the translations.
    Q_DECLARE_TR_FUNCTIONS(CollectionImport)
};

// "1 film", "3 films": French takes the singular for 0 and 1; a translation has either form
// for every number.
QString Count(std::size_t n, const char* singular, const char* plural) {
    // tr puts n in place of %n: 0 gives "0 film importé" and 2 gives "2 films importés".
    return ImportWords::tr(n > 1 ? plural : singular, nullptr, int(n));
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The line is passed as an argument and not as the format, since a path or a warning may hold a
// percent sign.
void Warn(const std::string& line) { std::fprintf(stderr, "velorine: %s\n", line.c_str()); }

// Why the collection could not be read, on a line of its own: begun with a capital unless it
// starts with a member's name or a library's own words.
QString ReadFailure(const CollectionReason& reason) {
    QString text = CollectionReasonText(reason);
    const bool ownWords =
        !reason.member.empty() || (reason.code == CollectionCode::kCause &&
                                   (reason.cause.code == ReasonCode::kLibrary ||
                                    reason.cause.code == ReasonCode::kLibraryOutOfMemory));
    // The test for an empty text is needed because text[0] must exist to be changed.
    if (!ownWords && !text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString FileName(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).fileName();
}

// What became of the entries handed over, as the import goes.
struct Tally {
    // posters is raised only along with films, so it is at most equal to it.
    std::size_t films = 0, posters = 0;
    // Entries left out without stopping the import; Skipped adds them up. untitled is set once,
    // from the reading, as such entries are not among those handed to Take.
    std::size_t already = 0, refused = 0, untitled = 0;
    std::size_t failed = 0;  // films whose files could not be written
    QString firstFilm;
    // Empty as long as nothing has failed, which the closing message relies on to tell a failure
    // from a cancellation.
    QString failure;  // the first file that could not be written and why
    QStringList details;

    std::size_t Skipped() const { return already + refused + untitled; }

    // The film of entry placed in the folder (null when the writer refused it); false when its
    // files could not be written.
    bool Take(const CollectionEntry& entry, const EntryFilm& film, const FolderEntry* placed) {
        for (const std::string& warning : film.warnings) Warn(warning);
        for (const CollectionWarning& warning : film.warningReasons)
            details << WarningLine(warning);
        const QString place = EntryPlaceText(entry.place);
        // Tested before placed, because running out of memory is a failure that ends the import,
        // while a refusal only passes over the entry.
        if (film.shortOfMemory) {
            Warn(entry.source + ": not imported: " + std::string(kOutOfMemoryReason));
            if (failed++ == 0)
                failure = ImportWords::tr("Impossible d'importer %1.\n%2")
                              .arg(place, ReasonText(FailureReason(ReasonCode::kOutOfMemory)));
            return false;
        }
        if (!placed) {
            Warn(entry.source + ": not imported: " + film.refusal);
            // The first problem stands for the refusal; front() requires a refused film to have at
            // least one.
            details << ImportWords::tr("%1 : non importée : %2")
                           .arg(place, FieldProblemLine(film.film.problems.front()));
            ++refused;
            // True although nothing was written: a refused entry does not keep the next ones from
            // being imported.
            return true;
        }
        // Written and AlreadyThere return true from within the switch and the import goes on.
        // Claimed and Failed leave it for the failure code below.
        switch (placed->outcome) {
            case FolderEntry::Outcome::Written:
                if (!placed->passedOver.empty())
                    details << ImportWords::tr(
                                   "%1 : « %2 » est pris, écrit sous « %3 "
                                   "»")
                                   .arg(place, FileName(placed->passedOver),
                                        FileName(placed->film));
                ++films;
                if (!placed->poster.empty()) ++posters;
                // Kept from the first film written; later ones leave it alone.
                if (firstFilm.isEmpty()) firstFilm = QFile::decodeName(placed->film.c_str());
                return true;
            case FolderEntry::Outcome::AlreadyThere:
                ++already;
                return true;
            case FolderEntry::Outcome::Claimed:
            case FolderEntry::Outcome::Failed:
                break;
        }
        Warn(placed->error);
        // Films already under way can still fail after the first failure. They are counted and
        // sent to stderr, but the message keeps the first one's path and reason.
        if (failed++ > 0) return false;
        const QString path = Shown(QFile::decodeName(placed->errorPath.c_str()));
        // The reason is worded in the interface's language where there is one, and otherwise shown
        // as the writer's own text.
        failure = ImportWords::tr("Impossible d'écrire « %1 ».\n%2")
                      .arg(path, placed->reason ? ReasonText(placed->reason)
                                                : QString::fromStdString(placed->error));
        return false;
    }

    // "12 films importés dans /x/y (11 affiches, 1 ignoré)"
    QString Written(const QString& folder) const {
        // The four texts go into a single arg call, which replaces them in one pass, so a "%2" in
        // the folder's name is not taken for a place to fill.
        return ImportWords::tr("%1 dans %2 (%3, %4)")
            .arg(Count(films, QT_TRANSLATE_N_NOOP("CollectionImport", "%n film importé"),
                       QT_TRANSLATE_N_NOOP("CollectionImport", "%n films importés")),
                 Shown(folder),
                 Count(posters, QT_TRANSLATE_N_NOOP("CollectionImport", "%n affiche"),
                       QT_TRANSLATE_N_NOOP("CollectionImport", "%n affiches")),
                 Count(Skipped(), QT_TRANSLATE_N_NOOP("CollectionImport", "%n ignoré"),
                       QT_TRANSLATE_N_NOOP("CollectionImport", "%n ignorés")));
    }

    // Why nothing was written though the collection had films.
    QString NoneWritten(const QString& folder) const {
        // Only the counts above zero are named: 3 films already there and 1 refused give "3 films
        // y sont déjà, 1 entrée refusée".
        QStringList why;
        if (already > 0)
            why << Count(already, QT_TRANSLATE_N_NOOP("CollectionImport", "%n film y est déjà"),
                         QT_TRANSLATE_N_NOOP("CollectionImport", "%n films y sont déjà"));
        if (refused > 0)
            why << Count(refused, QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrée refusée"),
                         QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrées refusées"));
        if (untitled > 0)
            why << Count(untitled, QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrée sans titre"),
                         QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrées sans titre"));
        return ImportWords::tr("Aucun film importé dans %1 : %2.")
            .arg(Shown(folder), why.join(QStringLiteral(", ")));
    }
};

}  // namespace

// Cuts a long list and ends it with the number left out: if the limit were 10, 12 lines would give
// the first 10 and "… et 2 autres".
QString DetailLines(const QStringList& lines) {
    if (lines.size() <= kMaxDetailLines) return lines.join(u'\n');
    return (lines.mid(0, kMaxDetailLines)
            << ImportWords::tr("… et %1 autres").arg(lines.size() - kMaxDetailLines))
        .join(u'\n');
}

// The name is tested first, so the disk is asked only about a name that fits. A folder with such a
// name is turned down by isFile.
bool IsCollectionFile(const QString& path) {
    return IsCollectionPath(QFile::encodeName(path).toStdString()) && QFileInfo(path).isFile();
}

QString ImportFolderStart(const QString& path) {
    const QString beside = QFileInfo(path).absolutePath();
    // Creating a file in a folder takes both write and search permission, so both are asked for.
    // If either is lacking, or the folder is gone, the home folder is proposed.
    return ::access(QFile::encodeName(beside).constData(), W_OK | X_OK) == 0 ? beside
                                                                             : QDir::homePath();
}

// On false, refusal carries the message to show and there is nothing to import. That covers a file
// that cannot be read and one that reads well but gives no entries.
bool ReadCollectionToImport(const QString& path, Collection& collection,
                            CollectionImport& refusal) {
    CollectionReason readFailure;
    if (!ReadCollection(QFile::encodeName(path).toStdString(), collection, readFailure)) {
        refusal.message = ImportWords::tr("Impossible de lire la collection « %1 ».\n%2")
                              .arg(Shown(path), ReadFailure(readFailure));
        return false;
    }
    for (const std::string& warning : collection.warnings) Warn(warning);
    // The warnings are not put into the details on this path, since ImportCollection adds them
    // from the collection itself.
    if (!collection.entries.empty()) return true;
    QStringList details;
    for (const CollectionWarning& warning : collection.warningReasons)
        details << WarningLine(warning);
    const QString name = QFileInfo(path).fileName();
    // A collection whose entries all lack a title is told apart from one with none at all, so the
    // user learns why it counts as empty.
    if (collection.skipped > 0) {
        const QString untitled =
            Count(collection.skipped,
                  QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrée sans titre"),
                  QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrées sans titre"));
        details << untitled;
        refusal.message = ImportWords::tr("La collection « %1 » ne contient aucun film : %2.")
                              .arg(name, untitled);
    } else {
        refusal.message = ImportWords::tr("La collection « %1 » ne contient aucun film.").arg(name);
    }
    refusal.details = DetailLines(details);
    return false;
}

// Reads the file, then hands over to the overload below; a collection that is refused returns
// before the folder is touched.
CollectionImport ImportCollection(const QString& path, const QString& folder, QWidget* parent,
                                  int threads) {
    Collection collection;
    CollectionImport refusal;
    if (!ReadCollectionToImport(path, collection, refusal)) return refusal;
    return ImportCollection(path, collection, folder, parent, threads);
}

CollectionImport ImportCollection(const QString& path, const Collection& collection,
                                  const QString& folder, QWidget* parent, int threads) {
    CollectionImport result;
    const QString name = QFileInfo(path).fileName();
    Tally tally;
    // The tally starts with what the reading found, so these remarks stand before those of the
    // films and count in the total given at the end.
    for (const CollectionWarning& warning : collection.warningReasons)
        tally.details << WarningLine(warning);
    tally.untitled = collection.skipped;
    if (collection.skipped > 0)
        tally.details << Count(
            collection.skipped,
            QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrée sans titre ignorée"),
            QT_TRANSLATE_N_NOOP("CollectionImport", "%n entrées sans titre ignorées"));
    const std::string dir = QFile::encodeName(folder).toStdString();
    std::string error;
    CollectionReason folderFailure;
    // Done before the progress box is made, so a folder that cannot be used ends the import with a
    // message alone.
    if (!PrepareFilmFolder(dir, error, &folderFailure)) {
        result.message = ImportWords::tr("Impossible d'importer dans le dossier « %1 ».\n%2")
                             .arg(Shown(folder), ReadFailure(folderFailure));
        return result;
    }

    ProgressDialog box(
        {ImportWords::tr("Importation..."), name, ImportWords::tr("dans"), Shown(folder)}, parent);
    box.ShowPainted();
    FilmFolder into(dir, false);
    EntryPosters posters(collection.fileBytes);
    const std::size_t total = collection.entries.size();
    std::size_t taken = 0;
    // The step works on tally, taken and box by reference, and the code after it reads them as
    // final, so the work must be over when RunStep returns.
    box.RunStep([&] {
        taken = ForEachEntryFilm(
            collection.entries, threads,
            [&](std::size_t i, const EntryFilm& film, const FolderEntry* placed) {
                // The film is recorded before Cancelled is looked at, so one written just as the
                // user cancels still counts. False, after a failure or a cancellation, asks for no
                // further films.
                const bool written = tally.Take(collection.entries[i], film, placed);
                box.SetStatus(ImportWords::tr("Film %1 sur %2").arg(i + 1).arg(total));
                return written && !box.Cancelled();
            },
            &into, &posters);
    });
    box.hide();

    result.firstFilm = tally.firstFilm;
    result.details = DetailLines(tally.details);
    // An import cancelled after some films were written does not warn for that alone; one that
    // wrote none does, even when they were all there already.
    result.warns = tally.films == 0 || !tally.failure.isEmpty() || bool(collection.cutShort);
    // Films on their way when the import stopped are written, or fail, all the same.
    const std::size_t untaken = total - taken + tally.failed;
    // A taken film that failed is added back: with 10 entries, 7 taken and 1 failed, 10 - 7 + 1 =
    // 4 are not imported.
    const QString notImported =
        Count(untaken, QT_TRANSLATE_N_NOOP("CollectionImport", "%n non importé"),
              QT_TRANSLATE_N_NOOP("CollectionImport", "%n non importés"));
    // The failure has to be tested first: it leaves untaken above zero too, and would otherwise be
    // told as a cancellation.
    if (!tally.failure.isEmpty())
        result.message = ImportWords::tr("Importation arrêtée. %1\n%2, %3.")
                             .arg(tally.failure, tally.Written(folder), notImported);
    else if (untaken > 0 && tally.films == 0)
        result.message =
            ImportWords::tr("Importation annulée : aucun film importé dans %1.").arg(Shown(folder));
    else if (untaken > 0)
        result.message = ImportWords::tr("Importation annulée : %1, %2.")
                             .arg(tally.Written(folder), notImported);
    else if (tally.films == 0)
        result.message = tally.NoneWritten(folder);
    else
        result.message = tally.Written(folder) + u'.';
    // Added only when every entry was dealt with; after a failure or a cancellation the message
    // already says that the import is incomplete.
    if (collection.cutShort && tally.failure.isEmpty() && untaken == 0)
        result.message +=
            u'\n' + ImportWords::tr("La collection n'a pas pu être lue jusqu'au bout : %1.")
                         .arg(CollectionReasonText(collection.cutShort));
    // Counts the tally's full list and not result.details, which DetailLines may have shortened.
    if (!tally.details.isEmpty())
        result.message +=
            u'\n' + ImportWords::tr("%1 dans les détails.")
                        .arg(Count(std::size_t(tally.details.size()),
                                   QT_TRANSLATE_N_NOOP("CollectionImport", "%n remarque"),
                                   QT_TRANSLATE_N_NOOP("CollectionImport", "%n remarques")));
    return result;
}

}  // namespace velorine
