// An open film as the shell sees it: the document read from the file, its title, and the windows
// showing it. The views share it; the last view to go takes the document with it. It knows its
// windows only as objects to count and number: frames and views follow it through its signals.
//
// It is also the film being edited: the texts as they are now over the lines they were read
// from, and a poster change that the next save carries out. Every edit puts what the cover
// shows into the document at once (changed()), and a film that differs from its file is
// modified, which its title shows with a "*".
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/document/PosterEdit.h"
#include "film/FilmEdit.h"
#include "film/VelorineDoc.h"

namespace velorine {

class FilmDocument : public QObject {
    Q_OBJECT
public:
    // doc as read from pathName (empty for a new film), and the lines it was read from
    // (FilmLines() for a new film, or when they are not known).
    FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName,
                 FilmLines lines = FilmLines());

    // A new film: no file, empty texts, no poster, titled "Sans titre".
    static std::shared_ptr<FilmDocument> New();
    // The film at path (absolute), its lines and its poster; null with the reason when the film
    // cannot be read.
    static std::shared_ptr<FilmDocument> Open(const QString& path, FailureReason& reason);

    const CVelorineDoc& Doc() const { return *doc_; }
    // The full path it was opened from or saved to (empty for a new film), and its title: the
    // file's name, or "Sans titre".
    const QString& PathName() const { return pathName_; }
    const QString& Title() const { return title_; }
    // The title, followed by "*" while the film is modified.
    QString ShownTitle() const;

    // The windows showing the document, in the order they were opened. Adding or removing one
    // renumbers the others: titleChanged().
    const std::vector<QObject*>& Windows() const { return windows_; }
    void AddWindow(QObject* window);
    void RemoveWindow(QObject* window);
    // The title of window: the shown title, followed by ":n" (n from 1, in the order the
    // windows were opened) while several windows show the document.
    QString WindowTitle(const QObject* window) const;

    // Every view redraws: changed().
    void UpdateAllViews();
    // Every window showing the document closes (and the document goes with the last view):
    // closeRequested(). A modified film is first offered for saving (SaveModified); when that
    // is cancelled nothing closes.
    void OnCloseDocument();

    // The editing.
    const FilmEdit& Edit() const { return edit_; }
    const PosterEdit& PosterChange() const { return poster_; }
    // The texts as they are now: the cover shows them at once.
    void SetTexts(FilmTexts texts);
    // The poster change and the image the cover shows for it (null for none); returns the
    // image shown until now, so that a dialog that is cancelled can put it back.
    std::unique_ptr<CImageObject> SetPoster(PosterEdit poster, std::unique_ptr<CImageObject> image);
    // Whether a poster is shown or waits to be written (what "Retirer" takes away).
    bool HasPoster() const;
    // Whether a file was at the poster's place when the film was read or last saved.
    bool PosterFileThere() const;
    // The texts differ from the file's, or the poster is to change.
    bool IsModified() const;

    // Saving: the film was written to path (write.bytes); savedPoster tells whether the poster
    // change was carried out with it (a poster that could not be written stays to do). The
    // document reads its poster again from beside the file.
    void MarkSaved(const QString& path, const FilmWrite& write, bool savedPoster);
    // The film read again from its file, its changes dropped. False with the reason when it can
    // no longer be read: the document stays as it was.
    bool Revert(FailureReason& reason);

    // What asks whether to save a modified film before it closes: true to go on (saved, or the
    // changes dropped), false to keep it open. Without one, a film closes without a question.
    void SetSaveModified(std::function<bool(FilmDocument&)> saveModified);
    // true when the film may close: not modified, or the question answered so.
    bool SaveModified();
    // The windows close without a question from now on: it was asked and answered.
    void SetClosing() { closing_ = true; }
    // Whether window may close: a modified film's last window asks first.
    bool CanCloseFrame(const QObject* window);

    // The person asks for the film's properties (a double click in a view):
    // propertiesRequested().
    void OnProperties() { emit propertiesRequested(); }

signals:
    // What the views draw has changed: the film or the settings it is drawn with.
    void changed();
    // The title, the modified mark, or the numbering of the windows, has changed.
    void titleChanged();
    void closeRequested();
    void propertiesRequested();

private:
    void SetTitle();
    // titleChanged() when being modified changed since wasModified.
    void ModifiedMayHaveChanged(bool wasModified);

    std::unique_ptr<CVelorineDoc> doc_;
    QString pathName_;
    QString title_;
    std::vector<QObject*> windows_;
    FilmEdit edit_;
    PosterEdit poster_;
    std::function<bool(FilmDocument&)> saveModified_;
    bool closing_ = false;
};

}  // namespace velorine
