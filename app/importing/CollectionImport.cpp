#include "app/importing/CollectionImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "app/dialogs/FrenchReason.h"
#include "app/dialogs/ProgressDialog.h"
#include "collection/Collection.h"
#include "collection/CollectionReason.h"
#include "import/FilmFolder.h"

namespace velorine {

namespace {

// "1 film", "3 films": French takes the singular for 0 and 1.
QString Count(std::size_t n, const char* singular, const char* plural) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? plural : singular));
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

void Warn(const std::string& line) { std::fprintf(stderr, "velorine: %s\n", line.c_str()); }

// Why the collection could not be read, on a line of its own: begun with a capital unless it
// starts with a member's name or a library's own words.
QString ReadFailure(const CollectionReason& reason) {
    QString text = QString::fromStdString(FrenchText(reason));
    const bool ownWords =
        !reason.member.empty() || (reason.code == CollectionCode::kCause &&
                                   (reason.cause.code == ReasonCode::kLibrary ||
                                    reason.cause.code == ReasonCode::kLibraryOutOfMemory));
    if (!ownWords && !text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString French(const std::string& text) { return QString::fromStdString(text); }

QString FileName(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).fileName();
}

// What became of the entries handed over, as the import goes.
struct Tally {
    std::size_t films = 0, posters = 0;
    std::size_t already = 0, refused = 0, untitled = 0;
    std::size_t failed = 0;  // films whose files could not be written
    QString firstFilm;
    QString failure;  // the first file that could not be written and why, in French
    QStringList details;

    std::size_t Skipped() const { return already + refused + untitled; }

    // The film of entry placed in the folder (null when the writer refused it); false when its
    // files could not be written.
    bool Take(const CollectionEntry& entry, const EntryFilm& film, const FolderEntry* placed) {
        for (const std::string& warning : film.warnings) Warn(warning);
        for (const CollectionWarning& warning : film.warningReasons)
            details << French(FrenchLine(warning));
        const QString place = French(FrenchPlace(entry.place)) + QStringLiteral(" : ");
        if (!placed) {
            Warn(entry.source + ": not imported: " + film.refusal);
            details << place + QStringLiteral("non import\u00e9e : ") +
                           French(FieldProblemFrench(film.film.problems.front()));
            ++refused;
            return true;
        }
        switch (placed->outcome) {
            case FolderEntry::Outcome::Written:
                if (!placed->passedOver.empty())
                    details << place +
                                   QStringLiteral(
                                       "\u00ab %1 \u00bb est pris, \u00e9crit "
                                       "sous \u00ab %2 \u00bb")
                                       .arg(FileName(placed->passedOver), FileName(placed->film));
                ++films;
                if (!placed->poster.empty()) ++posters;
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
        if (failed++ > 0) return false;
        const QString path = Shown(QFile::decodeName(placed->errorPath.c_str()));
        failure = QStringLiteral("Impossible d'\u00e9crire \u00ab %1 \u00bb.\n%2")
                      .arg(path, placed->reason ? FrenchReason(placed->reason)
                                                : QString::fromStdString(placed->error));
        return false;
    }

    // "12 films import\u00e9s dans /x/y (11 affiches, 1 ignor\u00e9)"
    QString Written(const QString& folder) const {
        return QStringLiteral("%1 dans %2 (%3, %4)")
            .arg(Count(films, "film import\u00e9", "films import\u00e9s"), Shown(folder),
                 Count(posters, "affiche", "affiches"),
                 Count(Skipped(), "ignor\u00e9", "ignor\u00e9s"));
    }

    // Why nothing was written though the collection had films.
    QString NoneWritten(const QString& folder) const {
        QStringList why;
        if (already > 0)
            why << Count(already, "film y est d\u00e9j\u00e0", "films y sont d\u00e9j\u00e0");
        if (refused > 0)
            why << Count(refused, "entr\u00e9e refus\u00e9e", "entr\u00e9es refus\u00e9es");
        if (untitled > 0)
            why << Count(untitled, "entr\u00e9e sans titre", "entr\u00e9es sans titre");
        return QStringLiteral("Aucun film import\u00e9 dans %1 : %2.")
            .arg(Shown(folder), why.join(QStringLiteral(", ")));
    }
};

}  // namespace

QString DetailLines(const QStringList& lines) {
    if (lines.size() <= kMaxDetailLines) return lines.join(u'\n');
    return (lines.mid(0, kMaxDetailLines)
            << QStringLiteral("\u2026 et %1 autres").arg(lines.size() - kMaxDetailLines))
        .join(u'\n');
}

bool IsCollectionFile(const QString& path) {
    return IsCollectionPath(QFile::encodeName(path).toStdString()) && QFileInfo(path).isFile();
}

CollectionImport ImportCollection(const QString& path, const QString& folder, QWidget* parent,
                                  int threads) {
    CollectionImport result;
    const QString name = QFileInfo(path).fileName();
    Collection collection;
    CollectionReason readFailure;
    if (!ReadCollection(QFile::encodeName(path).toStdString(), collection, readFailure)) {
        result.message = QStringLiteral("Impossible de lire la collection \u00ab %1 \u00bb.\n%2")
                             .arg(Shown(path), ReadFailure(readFailure));
        return result;
    }
    for (const std::string& warning : collection.warnings) Warn(warning);
    Tally tally;
    for (const CollectionWarning& warning : collection.warningReasons)
        tally.details << French(FrenchLine(warning));
    tally.untitled = collection.skipped;
    if (collection.skipped > 0)
        tally.details << Count(collection.skipped, "entr\u00e9e sans titre ignor\u00e9e",
                               "entr\u00e9es sans titre ignor\u00e9es");
    if (collection.entries.empty()) {
        result.details = DetailLines(tally.details);
        result.message = collection.skipped > 0 ? tally.NoneWritten(folder)
                                                : QStringLiteral(
                                                      "La collection \u00ab %1 \u00bb ne "
                                                      "contient aucun film.")
                                                      .arg(name);
        return result;
    }
    const std::string dir = QFile::encodeName(folder).toStdString();
    std::string error;
    FailureReason folderFailure;
    if (!PrepareFilmFolder(dir, error, &folderFailure)) {
        result.message =
            QStringLiteral("Impossible d'importer dans le dossier \u00ab %1 \u00bb.\n%2")
                .arg(Shown(folder), FrenchReason(folderFailure));
        return result;
    }

    ProgressDialog box(
        {QStringLiteral("Importation..."), name, QStringLiteral("dans"), Shown(folder)}, parent);
    box.ShowPainted();
    FilmFolder into(dir, false);
    const std::size_t total = collection.entries.size();
    std::size_t taken = 0;
    box.RunStep([&] {
        taken = ForEachEntryFilm(
            collection.entries, threads,
            [&](std::size_t i, const EntryFilm& film, const FolderEntry* placed) {
                const bool written = tally.Take(collection.entries[i], film, placed);
                box.SetStatus(QStringLiteral("Film %1 sur %2").arg(i + 1).arg(total));
                return written && !box.Cancelled();
            },
            &into);
    });
    box.hide();

    result.firstFilm = tally.firstFilm;
    result.details = DetailLines(tally.details);
    result.warns = tally.films == 0 || !tally.failure.isEmpty();
    // Films on their way when the import stopped are written, or fail, all the same.
    const std::size_t untaken = total - taken + tally.failed;
    const QString notImported = Count(untaken, "non import\u00e9", "non import\u00e9s");
    if (!tally.failure.isEmpty())
        result.message = QStringLiteral("Importation arr\u00eat\u00e9e. %1\n%2, %3.")
                             .arg(tally.failure, tally.Written(folder), notImported);
    else if (untaken > 0 && tally.films == 0)
        result.message =
            QStringLiteral("Importation annul\u00e9e : aucun film import\u00e9 dans %1.")
                .arg(Shown(folder));
    else if (untaken > 0)
        result.message = QStringLiteral("Importation annul\u00e9e : %1, %2.")
                             .arg(tally.Written(folder), notImported);
    else if (tally.films == 0)
        result.message = tally.NoneWritten(folder);
    else
        result.message = tally.Written(folder) + u'.';
    if (!tally.details.isEmpty())
        result.message += u'\n' +
                          Count(std::size_t(tally.details.size()), "remarque", "remarques") +
                          QStringLiteral(" dans les d\u00e9tails.");
    return result;
}

}  // namespace velorine
