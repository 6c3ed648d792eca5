// "Propriétés du film": one field per line of the film and its poster. The fields show the
// texts as they are printed (an '&' is an ampersand), every change goes into the document at
// once so that its windows redraw, and what cannot be stored is said on its field, with OK
// unavailable until it is mended. Cancel puts back what the document held when the dialog
// opened, texts and poster.
//
// A picture of another shape than the front panel's is shown with the frame of the panel's
// shape that becomes the poster (PosterFramer), centred to start; « Entière » takes the whole
// picture instead. « Cadrer » frames a poster that is not of the panel's shape, the file beside
// the film included, which the cover otherwise draws whole.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/document/PosterEdit.h"
#include "cover/CoverLayout.h"
#include "film/FilmTexts.h"
#include "poster/PosterFraming.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace velorine {

class CImageObject;
class FilmDocument;
class PosterFramer;
class PosterThumbnail;
class UserInteraction;
struct CoverLayout;

// A picture read elsewhere (dropped on the film) for the dialog to frame, and its path.
struct PictureToFrame {
    ChosenPicture picture;
    std::string source;
};

class FilmPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // user answers the picture chooser and shows why a picture cannot be used; layout: the
    // case the cover is made for, whose front the poster fills and whose boxes the texts fit.
    FilmPropertiesDialog(FilmDocument& document, UserInteraction& user, QWidget* parent = nullptr,
                         const CoverLayout& layout = VideoCassetteLayout());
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
    QPushButton* FrameButton() const { return frame_; }
    // Shown while a picture is framed.
    PosterFramer* Framer() const { return framer_; }
    QCheckBox* WholeBox() const { return whole_; }
    QPushButton* OkButton() const { return ok_; }
    QLabel* PosterText() const { return posterText_; }
    QWidget* Thumbnail() const;

    // The texts as the fields hold them; a field left as it was shown gives the text it showed.
    FilmTexts TypedTexts() const;
    // The hints follow typing after a short pause; this brings them up to date at once.
    void UpdateHints();
    // What the document held when the dialog opened, put back (Cancel): the last step of its
    // history.
    void Restore();
    // picture framed as a picture chosen, its frame centred.
    void Frame(PictureToFrame picture);
    // The poster made of the frame at once when it has moved since, as it is otherwise after a
    // short pause.
    void ApplyFraming();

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
    void OnFrame();
    void ChangePoster(PosterEdit edit, std::unique_ptr<CImageObject> image);
    void ShowPoster();
    // The picture framed from now on, at frame; made the poster at once when apply.
    void StartFraming(ChosenPicture picture, std::string source, bool fromFile, QRectF frame,
                      bool whole, bool apply);
    void EndFraming();
    void OnWhole(bool whole);
    // The frame's poster (or the whole picture's) made and shown.
    void MakeFramedPoster();
    // The poster of the document, when it is of another shape than the panel's, framed again
    // as it was (the dialog reopened on a poster chosen).
    void ResumeFraming();
    // The picture a poster chosen was made from, to frame; false when it cannot be read (told
    // when tell).
    bool ReadChosen(const PosterEdit& poster, ChosenPicture& chosen, bool tell);
    QSizeF Panel() const;
    // The poster's column sized for what it shows, the dialog with it (within the screen).
    void FitPoster();
    void MoveOnScreen(QRect frame);

    FilmDocument& document_;
    UserInteraction& user_;
    CoverLayout layout_;
    FilmTexts before_;
    std::array<QWidget*, kFilmFieldCount> fields_{};
    std::array<QString, kFilmFieldCount> shown_;  // what each field showed when it was filled
    std::array<QLabel*, kFilmFieldCount> problems_{};
    std::array<QLabel*, kFilmFieldCount> hints_{};
    PosterThumbnail* thumbnail_ = nullptr;
    QLabel* posterText_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* frame_ = nullptr;
    QPushButton* ok_ = nullptr;
    QTimer* hintTimer_ = nullptr;
    // The picture being framed: the poster of all of it and its pixels, its path, and whether it
    // is the file beside the film.
    std::optional<ChosenPicture> framing_;
    std::string framingSource_;
    bool framingFile_ = false;
    PosterFramer* framer_ = nullptr;
    QCheckBox* whole_ = nullptr;
    QTimer* framingTimer_ = nullptr;
    bool filling_ = false;
    bool placed_ = false;
};

// Runs the dialog on document over parent, for the case of layout, framing picture when one is
// given; true when it was accepted, which makes one step of the film's history, false when
// cancelled (the document is then as it was).
bool EditFilmProperties(FilmDocument& document, UserInteraction& user, QWidget* parent,
                        const CoverLayout& layout,
                        std::optional<PictureToFrame> picture = std::nullopt);

}  // namespace velorine
