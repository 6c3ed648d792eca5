// "Propriétés du film": one field per line of the film and its poster. The fields show the
// texts as they are printed (an '&' is an ampersand), every change goes into the document at
// once so that its windows redraw, and what cannot be stored is said on its field, with OK
// unavailable until it is mended. Cancel puts back what the document held when the dialog
// opened, texts and poster.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "app/document/PosterEdit.h"
#include "film/FilmTexts.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace velorine {

class CImageObject;
class FilmDocument;
class PosterThumbnail;
class UserInteraction;

class FilmPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // user answers the picture chooser and shows why a picture cannot be used.
    FilmPropertiesDialog(FilmDocument& document, UserInteraction& user, QWidget* parent = nullptr);
    ~FilmPropertiesDialog() override;

    // The field of a line: a QLineEdit, or a QPlainTextEdit for the cast and the summary.
    QWidget* Field(FilmField field) const { return fields_[std::size_t(field)]; }
    QLineEdit* LineField(FilmField field) const;
    QPlainTextEdit* TextField(FilmField field) const;
    // What is said under a field: why it cannot be stored, and how it will print.
    QLabel* ProblemLabel(FilmField field) const { return problems_[std::size_t(field)]; }
    QLabel* HintLabel(FilmField field) const { return hints_[std::size_t(field)]; }
    QPushButton* ChooseButton() const { return choose_; }
    QPushButton* RemoveButton() const { return remove_; }
    QPushButton* OkButton() const { return ok_; }
    QLabel* PosterText() const { return posterText_; }
    QWidget* Thumbnail() const;

    // The texts as the fields hold them; a field left as it was shown gives the text it showed.
    FilmTexts TypedTexts() const;
    // The hints follow typing after a short pause; this brings them up to date at once.
    void UpdateHints();
    // What the document held when the dialog opened, put back (Cancel).
    void Restore();

    void accept() override;

protected:
    // At the right of the window it belongs to, over the front panel, so that the back texts
    // and the spine it changes stay in sight.
    void showEvent(QShowEvent* event) override;
    // Ctrl+Return in the two boxes, where Return starts a line, is OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ShowTexts();
    void OnEdited();
    // Wrapped notes may need more height than the window has: it grows, within the screen.
    void FitToNotes();
    void OnChoose();
    void OnRemove();
    void ChangePoster(PosterEdit edit, std::unique_ptr<CImageObject> image);
    void ShowPoster();

    FilmDocument& document_;
    UserInteraction& user_;
    FilmTexts before_;
    PosterEdit posterBefore_;
    bool posterChanged_ = false;
    std::unique_ptr<CImageObject> imageBefore_;  // the poster shown before, while it is replaced
    std::array<QWidget*, kFilmFieldCount> fields_{};
    std::array<QString, kFilmFieldCount> shown_;  // what each field showed when it was filled
    std::array<QLabel*, kFilmFieldCount> problems_{};
    std::array<QLabel*, kFilmFieldCount> hints_{};
    PosterThumbnail* thumbnail_ = nullptr;
    QLabel* posterText_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* ok_ = nullptr;
    QTimer* hintTimer_ = nullptr;
    bool filling_ = false;
    bool placed_ = false;
};

// Runs the dialog on document over parent; true when it was accepted, false when cancelled
// (the document is then as it was).
bool EditFilmProperties(FilmDocument& document, UserInteraction& user, QWidget* parent);

}  // namespace velorine
