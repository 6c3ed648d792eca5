/*
 * Writes a film to disk, puts its poster beside it, and asks about unsaved changes before a film
 * is closed or read again. Save and SaveAs settle the path and lead to SaveTo, which encodes the
 * texts, writes the film, has SavePoster carry out the poster's change and hands the outcome to
 * the document. postersWritten_ gathers paths for as long as the object lives and decides whether
 * a poster is deleted without a question. What became of the poster travels back through the done
 * argument to the status bar, while failures are shown where they happen.
 */
#include "app/editing/FilmSaving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "app/dialogs/ReasonText.h"
#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/editing/FilmFieldNames.h"
#include "film/FilmFileName.h"
#include "film/PosterPath.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "poster/PosterImport.h"

namespace velorine {

namespace {

// Paths in the file system's own byte form, for the calls that take std::string; Shown and NameOf
// decode them again for messages.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString Shown(const std::string& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
}
QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString NameOf(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).fileName();
}

QString EncodingName(FilmEncoding encoding) {
    switch (encoding) {
        case FilmEncoding::Windows1252:
            return QStringLiteral("Windows-1252");
        case FilmEncoding::Utf8:
            return QStringLiteral("UTF-8");
        case FilmEncoding::Utf8WithMark:
            return FilmSaving::tr("UTF-8 avec marque d'ordre des octets");
        case FilmEncoding::Utf16Le:
            return FilmSaving::tr("UTF-16 LE avec marque d'ordre des octets");
        case FilmEncoding::Utf16Be:
            return FilmSaving::tr("UTF-16 BE avec marque d'ordre des octets");
    }
    return {};
}

// What the status bar says of a film written: its name and its encoding, and why when it is
// not the format's own.
QString SavedMessage(const QString& path, FilmEncoding before, const FilmWrite& write) {
    // Name and encoding go in through one arg call, so a film named « %2 » is not filled in a
    // second time. The pieces added below bring their own leading space or punctuation.
    QString message = FilmSaving::tr("« %1 » enregistré en %2")
                          .arg(QFileInfo(path).fileName(), EncodingName(write.encoding));
    // The second branch covers a film that was Windows-1252, or had no file yet, and went out as
    // UTF-8 with a mark without being flagged as reencoded.
    if (write.reencoded)
        message += FilmSaving::tr(" (il était en %1 : un caractère n'y a pas sa place)")
                       .arg(EncodingName(before));
    else if (write.encoding == FilmEncoding::Utf8WithMark && before == FilmEncoding::Windows1252)
        message += FilmSaving::tr(" : Windows-1252 ne peut pas tout écrire");
    message += u'.';
    if (write.replacedCharacters > 0)
        message += FilmSaving::tr(" %n caractère(s) absent(s) de Windows-1252 imprimé(s) « ? ».",
                                  nullptr, int(write.replacedCharacters));
    return message;
}

// A poster written for its name itself: a link there is replaced, never written through.
bool WritePosterFile(const std::string& path, std::string_view jpeg, int& failure) {
    AtomicFile file(path, AtomicFile::Temporary::Unnamed, AtomicFile::Links::Replace);
    // The chain stops at the first step that fails, and the error is read only after it.
    const bool ok = file.Open() && file.Write(jpeg) && file.Commit();
    failure = file.Error();
    return ok;
}

}  // namespace

QString SaveQuestion(const FilmDocument& document) {
    return FilmSaving::tr("Enregistrer les modifications de « %1 » ?").arg(document.Title());
}

// Any hook may be left empty: each one is tested before it is called.
FilmSaving::FilmSaving(UserInteraction& user, QWidget* parent, Hooks hooks)
    : user_(user), parent_(parent), hooks_(std::move(hooks)) {}

void FilmSaving::Report(const QString& text) { Tell(user_, text); }

bool FilmSaving::Save(FilmDocument& document) {
    if (document.PathName().isEmpty()) return SaveAs(document);
    return SaveTo(document, document.PathName());
}

bool FilmSaving::SaveAs(FilmDocument& document) {
    QString proposed = document.PathName();
    // A film that has a file proposes its own path. One without gets a name made from its title,
    // in the hook's folder or, without that hook, in the home directory.
    if (proposed.isEmpty()) {
        const QString name =
            QString::fromStdString(FilmFileName(document.Edit().Texts().title)) + ".Film";
        proposed = QDir(hooks_.folder ? hooks_.folder() : QDir::homePath()).filePath(name);
    }
    QString path = user_.SaveFileName(parent_, tr("Enregistrer sous"), proposed,
                                      tr("Fichier Velorine (*.Film)"));
    // An empty path means the chooser was cancelled; nothing has been written at this point.
    if (path.isEmpty()) return false;
    path = QFileInfo(path).absoluteFilePath();
    // The poster's place is the film's name less its last four characters: a film is .Film.
    if (!path.endsWith(QStringLiteral(".film"), Qt::CaseInsensitive)) {
        // « Nuit.txt » becomes « Nuit.txt.Film », while « Nuit.FILM » stays, as case is ignored.
        // The name now differs from the one chosen, so a file already there needs its own
        // question.
        path += QStringLiteral(".Film");
        if (QFileInfo(path).exists() &&
            !AskYesNo(user_, tr("Le fichier « %1 » existe déjà.\nVoulez-vous le "
                                "remplacer ?")
                                 .arg(Shown(path))))
            return false;
    }
    // Looked up after the suffix is settled, because the final path is the one that could collide.
    // Finding the document being saved is no obstacle.
    if (const FilmDocument* other = hooks_.openElsewhere ? hooks_.openElsewhere(path) : nullptr;
        other && other != &document) {
        Report(tr("Le film « %1 » est ouvert dans une autre fenêtre : fermez-le avant "
                  "d'enregistrer sous ce nom.")
                   .arg(Shown(path)));
        return false;
    }
    return SaveTo(document, path);
}

bool FilmSaving::SaveTo(FilmDocument& document, const QString& path) {
    const FilmWrite write = document.Edit().Write();
    // Refused before the disk is touched, so an existing file keeps its contents. Only the first
    // problem is told.
    if (!write.Ok()) {
        const FieldProblem& problem = write.problems.front();
        Report(tr("Le film « %1 » ne peut pas être enregistré.\n%2")
                   .arg(Shown(path), FieldProblemLine(problem)));
        return false;
    }
    FailureReason reason;
    if (!SaveFilmFile(LocalPath(path), write.bytes, reason)) {
        Report(tr("Impossible d'enregistrer le film « %1 ».\n%2")
                   .arg(Shown(path), ReasonText(reason)));
        return false;
    }
    // Read before MarkSaved is given the new write, since the message compares old and new. A film
    // without a file counts as Windows-1252, so a first save as UTF-8 with a mark is explained
    // too.
    const FilmEncoding before = document.Edit().Original().HasFile()
                                    ? document.Edit().Original().Encoding()
                                    : FilmEncoding::Windows1252;
    QString done;
    // Must come before MarkSaved: SavePoster finds the old poster through the path the document
    // still has. A false result goes to the document and to the caller, even though the film file
    // itself is written.
    const bool posterSaved = SavePoster(document, path, done);
    document.MarkSaved(path, write, posterSaved);
    // Called even when the poster failed, because the film is at path by now.
    if (hooks_.saved) hooks_.saved(path);
    if (hooks_.status)
        hooks_.status(SavedMessage(path, before, write) + done,
                      {QFileInfo(path).fileName(), NameOf(BuildPosterPath(LocalPath(path)))});
    return posterSaved;
}

bool FilmSaving::SavePoster(FilmDocument& document, const QString& path, QString& done) {
    const std::string posterPath = BuildPosterPath(LocalPath(path));
    const PosterEdit& poster = document.PosterChange();
    switch (poster.change) {
        case PosterEdit::Change::Chosen: {
            // A link the person wants kept counts as handled: nothing is written, done says so and
            // the result is true.
            if (!ReplacesLink(posterPath, done)) return true;
            int failure = 0;
            if (!WritePosterFile(posterPath, poster.jpeg, failure)) {
                Report(tr("Le film est enregistré, mais pas son affiche « %1 ».\n%2")
                           .arg(Shown(posterPath), ReasonText(SystemFailure(failure))));
                return false;
            }
            // Remembered so that RemovePoster can later delete this file without asking.
            postersWritten_.insert(posterPath);
            done = tr(" Affiche écrite : « %1 ».").arg(NameOf(posterPath));
            return true;
        }
        case PosterEdit::Change::Removed:
            return RemovePoster(posterPath, done);
        case PosterEdit::Change::None:
            break;
    }
    // Saved under another name, the film takes its poster along.
    const std::string old = document.Doc().GetPathName();
    // A film never saved has no old poster to take along. Saving again under the same name ends in
    // CopyPoster, which returns at once when both paths are equal.
    if (old.empty() || !document.PosterFileThere()) return true;
    return CopyPoster(BuildPosterPath(old), posterPath, done);
}

bool FilmSaving::ReplacesLink(const std::string& posterPath, QString& done) {
    std::error_code error;
    // symlink_status examines the link itself, so one that leads nowhere is found too. A missing
    // file, or one whose status cannot be read, is not a link here and the write goes ahead.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(posterPath, error)))
        return true;
    const QString target =
        QFile::decodeName(std::filesystem::read_symlink(posterPath, error).c_str());
    if (AskYesNo(user_, tr("L'affiche « %1 » est un lien symbolique vers « %2 ».\nLe remplacer "
                            "par la nouvelle affiche ? Ce vers quoi il mène reste tel quel.")
                            .arg(Shown(posterPath), QDir::toNativeSeparators(target))))
        return true;
    done = tr(" Affiche « %1 » gardée.").arg(NameOf(posterPath));
    return false;
}

// Each way out returns true, so a poster that stays in place does not make the save fail; done or
// a message tells what happened.
bool FilmSaving::RemovePoster(const std::string& posterPath, QString& done) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(posterPath, error);
    // A link that leads nowhere still exists here, as the status is the link's own. A status that
    // could not be read is treated like a missing file.
    if (!fs::exists(status)) return true;
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) {
        Report(tr("L'affiche « %1 » n'est pas un fichier : elle est laissée telle "
                  "quelle.")
                   .arg(Shown(posterPath)));
        return true;
    }
    if (!postersWritten_.count(posterPath) &&
        !AskYesNo(user_, tr("Supprimer l'affiche « %1 » ?\nVelorine ne l'a pas "
                            "écrite pendant cette session.")
                             .arg(Shown(posterPath)))) {
        done = tr(" Affiche « %1 » gardée.").arg(NameOf(posterPath));
        return true;
    }
    // For a link, remove takes away the link and not its target. False without an error means the
    // file had already gone, which counts as deleted.
    if (!fs::remove(posterPath, error) && error) {
        Report(tr("Impossible de supprimer l'affiche « %1 ».\n%2")
                   .arg(Shown(posterPath), ReasonText(SystemFailure(error.value()))));
        return true;
    }
    // Forgotten again, so that a file put there later by other means is asked about before it is
    // deleted.
    postersWritten_.erase(posterPath);
    done = tr(" Affiche « %1 » supprimée.").arg(NameOf(posterPath));
    return true;
}

bool FilmSaving::CopyPoster(const std::string& from, const std::string& to, QString& done) {
    if (from == to) return true;
    std::string bytes;
    // What could not be read gave no picture on the cover either.
    if (ReadRegularFile(from, kMaxPosterSourceBytes, bytes) != 0) return true;
    // Asked only once the picture has been read, so that no one is asked to give up a link with
    // nothing to replace it.
    if (!ReplacesLink(to, done)) return true;
    int failure = 0;
    if (!WritePosterFile(to, bytes, failure)) {
        Report(tr("Le film est enregistré, mais pas son affiche « %1 ».\n%2")
                   .arg(Shown(to), ReasonText(SystemFailure(failure))));
        return true;
    }
    postersWritten_.insert(to);
    done = tr(" Affiche copiée : « %1 ».").arg(NameOf(to));
    return true;
}

bool FilmSaving::SaveModified(FilmDocument& document) {
    if (!document.IsModified()) return true;
    switch (AskYesNoCancel(user_, SaveQuestion(document))) {
        case IDYES:
            return Save(document);
        case IDNO:
            // The document is left untouched and still modified; true only lets the caller go on.
            return true;
        default:
            return false;
    }
}

// Does not look at IsModified itself, so the caller must do so, or an unmodified film gets the
// question too.
void FilmSaving::OfferBeforeReopening(FilmDocument& document) {
    switch (AskYesNoCancel(user_, SaveQuestion(document))) {
        case IDYES:
            Save(document);
            break;
        case IDNO: {
            FailureReason reason;
            // Unlike SaveModified, Non acts on the document here, because the film stays open and
            // has to show its file again.
            if (!document.Revert(reason))
                Report(tr("Impossible d'ouvrir le document « %1 ».\n%2")
                           .arg(Shown(document.PathName()), ReasonText(reason)));
            break;
        }
        default:
            break;
    }
}

}  // namespace velorine
