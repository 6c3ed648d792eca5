// A collection imported in the desktop program: its entries written as films, with their
// posters, into a folder, as velorine-import writes them (named from the title, "-2", "-3" for a
// name taken, never over a file already there), while the progress box counts them. "Annuler"
// stops the import: the films on their way are still written whole, and those written stay.
#pragma once

#include <QString>
#include <QStringList>

#include "collection/Collection.h"
#include "import/EntryFilms.h"

class QWidget;

namespace velorine {

struct CollectionImport {
    // The first film written, empty when none was.
    QString firstFilm;
    // What to tell the person, in French: how many films were written, or why none was.
    QString message;
    // The message tells of a failure, or that nothing was written: a warning, not news.
    bool warns = true;
    // What the import went past, in French, one line each (a poster not found, a URL not
    // fetched, a cast name cut, columns ignored...), at most kMaxDetailLines and then how many
    // more; empty when there was nothing.
    QString details;
};

inline constexpr int kMaxDetailLines = 300;

// lines joined, one a line, the first kMaxDetailLines and then "… et N autres".
QString DetailLines(const QStringList& lines);

// A collection file by its name (.tc, .gcs, .xml, .csv, in any case) that is a file.
bool IsCollectionFile(const QString& path);

// The collection at path, read before anything is asked of the person: false, with what to tell
// in refusal, when it cannot be read or holds no film. What reading it went past goes to
// standard error in English, as the tools say it.
bool ReadCollectionToImport(const QString& path, Collection& collection, CollectionImport& refusal);

// Writes the films of collection (read from path) into folder (made when missing), with the
// progress box over parent; films are made on up to threads threads. What the reader and the
// film writer went past (a poster not found, a cast name cut) is in the details, and goes to
// standard error in English too.
CollectionImport ImportCollection(const QString& path, const Collection& collection,
                                  const QString& folder, QWidget* parent,
                                  int threads = DefaultImportThreads());
// Both: the collection at path read, then imported into folder.
CollectionImport ImportCollection(const QString& path, const QString& folder, QWidget* parent,
                                  int threads = DefaultImportThreads());

// Where the folder dialog starts for a collection at path: beside it when films can be written
// there, else in the person's home folder.
QString ImportFolderStart(const QString& path);

}  // namespace velorine
