// An open film as the shell sees it: the document read from the file, its title, and the windows
// showing it. The views share it; the last view to go takes the document with it. It knows its
// windows only as objects to count and number: frames and views follow it through its signals.
//
// It is also the film being edited: the texts as they are now over the lines they were read
// from, and a poster change that the next save carries out. Every edit puts what the cover
// shows into the document at once (changed()), and a film that differs from its file is
// modified, which its title shows with a "*". An edit under way (a dialog open, a text typed
// on the cover) is shown as it is typed and becomes one step of the film's history once it is
// kept (CommitPreview), or is put back (CancelPreview).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/document/FilmChange.h"
#include "app/document/PosterEdit.h"
#include "film/FilmEdit.h"
#include "film/VelorineDoc.h"

namespace velorine {

class FilmHistory;

class FilmDocument : public QObject {
    Q_OBJECT
public:
    // doc as read from pathName (empty for a new film), and the lines it was read from
    // (FilmLines() for a new film, or when they are not known).
    FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName,
                 FilmLines lines = FilmLines());
    ~FilmDocument() override;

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
    // The texts as they are now: the cover shows them at once, until the edit is kept or put
    // back.
    void SetTexts(FilmTexts texts);
    // The poster change and the image the cover shows for it (null for none), the same way.
    void SetPoster(PosterEdit poster, std::unique_ptr<CImageObject> image);
    // Whether the texts or the poster shown are not yet a step of the history.
    bool HasPreview() const;
    // What SetTexts and SetPoster changed since the last step becomes one step, named for what
    // it changed ("Modifier le titre", "Changer l'affiche"); nothing when nothing differs.
    void CommitPreview();
    // The texts and the poster of the last step shown again.
    void CancelPreview();

    // The history of the changes kept: undone and redone through Undo and Redo, which first
    // keep an edit under way.
    FilmHistory& History() { return *history_; }
    const FilmHistory& History() const { return *history_; }
    void Undo();
    void Redo();
    // Whoever edits the film in a window keeps what it has (editingFinishRequested()): before
    // the film is saved, undone or edited elsewhere.
    void FinishEditing() { emit editingFinishRequested(); }
    // Whether a poster is shown or waits to be written (what "Retirer" takes away).
    bool HasPoster() const;
    // Whether a file was at the poster's place when the film was read or last saved.
    bool PosterFileThere() const;
    // The texts differ from the file's, or the poster is to change.
    bool IsModified() const;

    // Saving, before the poster beside the film changes: the steps that show the file beside
    // the film as it is now keep its bytes, so that undoing them after the save writes it back.
    void KeepPosterFileInHistory();
    // Saving: the film was written to path (write.bytes); savedPoster tells whether the poster
    // change was carried out with it (a poster that could not be written stays to do). The
    // document reads its poster again from beside the file, and the history marks the state
    // saved.
    void MarkSaved(const QString& path, const FilmWrite& write, bool savedPoster);
    // The film read again from its file, its changes and its history dropped. False with the
    // reason when it can no longer be read: the document stays as it was.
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
    // An edit under way in a window is to end now, kept if it can be.
    void editingFinishRequested();

private:
    void SetTitle();
    // titleChanged() when being modified changed since wasModified.
    void ModifiedMayHaveChanged(bool wasModified);
    // The texts shown, put into the document.
    void ShowTexts(FilmTexts texts);
    // The film as it was before change (undo) or after it.
    void Apply(FilmChange& change, bool undo);
    QString StepName(FilmFieldSet fields, bool poster) const;

    std::unique_ptr<CVelorineDoc> doc_;
    QString pathName_;
    QString title_;
    std::vector<QObject*> windows_;
    FilmEdit edit_;
    PosterEdit poster_;
    // The last step's texts, and its poster while another is shown.
    FilmTexts committedTexts_;
    bool posterPreview_ = false;
    PosterEdit committedPoster_;
    std::unique_ptr<CImageObject> committedImage_;
    std::unique_ptr<FilmHistory> history_;
    std::function<bool(FilmDocument&)> saveModified_;
    bool closing_ = false;
};

}  // namespace velorine
