// Saving films: "&Enregistrer", "Enregistrer &sous...", and the question asked before a modified
// film closes or is opened over. A film is written atomically, then its poster beside it: a
// chosen picture's JPEG, the poster it had under its old name after "Enregistrer sous...", or
// the poster taken away, which is removed only when this program wrote it during this run (it
// asks otherwise). A failure is told with the path and the reason, and the film stays modified.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <string>

class QWidget;

namespace velorine {

class FilmDocument;
class UserInteraction;

class FilmSaving {
    Q_DECLARE_TR_FUNCTIONS(FilmSaving)

public:
    // What saving tells the rest of the program.
    struct Hooks {
        std::function<void(const QString& path)> saved;  // a film was written at path
        // For the status bar: a message, and the names of the files it names.
        std::function<void(const QString& message, const QStringList& names)> status;
        // The open document of path other than the one being saved, or null.
        std::function<const FilmDocument*(const QString& path)> openElsewhere;
        // Where "Enregistrer sous..." starts for a film that has no file yet.
        std::function<QString()> folder;
    };

    // Asks user, with its dialogs over parent.
    FilmSaving(UserInteraction& user, QWidget* parent, Hooks hooks);

    // The film to its file, or through Save As when it has none. True when it was written.
    bool Save(FilmDocument& document);
    // The film under a name the person chooses. True when it was written.
    bool SaveAs(FilmDocument& document);
    // "Enregistrer les modifications de « NOM » ?" for a modified film: Oui saves it (true once
    // saved), Non drops the changes (true), Annuler keeps it as it is (false). True at once
    // for a film that is not modified.
    bool SaveModified(FilmDocument& document);
    // The same question when the person opens the modified film's file again: Oui saves the
    // film, Non reads the file again (the changes dropped), Annuler leaves it as it is.
    void OfferBeforeReopening(FilmDocument& document);

    // The posters written during this run, by path.
    const std::set<std::string>& PostersWritten() const { return postersWritten_; }

private:
    bool SaveTo(FilmDocument& document, const QString& path);
    // The poster's change carried out beside the film at path; false when a poster was to be
    // written and could not be (told), so that the change stays to do.
    bool SavePoster(FilmDocument& document, const QString& path, QString& done);
    bool RemovePoster(const std::string& posterPath, QString& done);
    // Whether a poster may be written at posterPath: yes where no symbolic link is; for a link,
    // when the person agrees to replace the link itself (done says it was kept otherwise).
    bool ReplacesLink(const std::string& posterPath, QString& done);
    bool CopyPoster(const std::string& from, const std::string& to, QString& done);
    void Report(const QString& text);

    UserInteraction& user_;
    QWidget* parent_;
    Hooks hooks_;
    std::set<std::string> postersWritten_;
};

// The question before a modified film closes.
QString SaveQuestion(const FilmDocument& document);

}  // namespace velorine
