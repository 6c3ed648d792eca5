// The film's texts edited on the cover itself, in a cover view, in any of its zoom modes. A click
// on one of the texts' boxes, or on the spine's title, lays an editor over it at the size it is
// shown (a line, or a box for the cast and the summary), in the cover's colours; the cover
// follows what is typed, as it follows the properties dialog. Return (Ctrl+Return in a box)
// keeps the text, one step of the film's history; Escape puts it back; Tab and Shift+Tab keep it
// and go to the next or previous text. What cannot be stored, and what will not print as typed,
// is said beside the editor, as the dialog says it, and keeps the text from being kept. Leaving
// the editor otherwise (a click elsewhere, the film saved or undone) keeps what can be kept.
//
// The pointer is a text cursor over the boxes; a double click elsewhere still opens the film's
// properties.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <optional>

#include "cover/CoverLayout.h"
#include "film/FilmTexts.h"

class QKeyEvent;
class QLabel;
class QTimer;
class QWidget;

namespace velorine {

class CVelorineView;
class FilmDocument;

// A place on the cover where a text is edited: a field's box, or a strip of the spine title.
struct CoverTextPlace {
    FilmField field = FilmField::Title;
    bool spine = false;
    CoverRect box;    // in the cover's units, from the page centre
    int height = 0;   // the font's, in tenths of a point (negative)
    unsigned format;  // DrawText's (the spine's: centred)
};

// The places of layout's texts: its boxes, then its spine strips.
std::vector<CoverTextPlace> CoverTextPlaces(const CoverLayout& layout);

class CoverTextEditor : public QObject {
    Q_OBJECT
public:
    // Over view's cover, its child from now on. A text under way when the view goes stays in
    // the film as it was typed: whoever acts on the film next keeps it.
    explicit CoverTextEditor(CVelorineView& view);

    // The place under a point of the view's viewport, or none.
    std::optional<CoverTextPlace> PlaceAt(QPointF point) const;
    // Where a place is shown in the viewport.
    QRectF Shown(const CoverRect& box) const;

    // The text of place edited from now on (what was edited before is kept first), its cursor
    // where it was clicked (a point of the viewport), or all of it selected.
    void Edit(const CoverTextPlace& place, std::optional<QPointF> click = std::nullopt);
    // The text kept as one step of the history and the editor closed; false, the editor staying,
    // when it cannot be stored.
    bool Keep();
    // The text put back as it was and the editor closed.
    void PutBack();

    // The editor (a QLineEdit, or a QPlainTextEdit for the cast and the summary) and what is
    // said beside it; null while nothing is edited.
    QWidget* Editor() const { return editor_; }
    QLabel* Notes() const { return notes_; }
    const std::optional<CoverTextPlace>& Editing() const { return place_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the view draws.
    CoverLayout Layout() const;
    FilmDocument& Document() const;
    // The editor's place and size, and its font, as the cover is shown now.
    void Place();
    void OnTyped();
    void UpdateNotes(bool withHints);
    // The next (or previous) field's box after the one edited, kept first.
    void EditNext(bool forward);
    void Close();
    bool OnEditorKey(QKeyEvent* key);

    CVelorineView& view_;
    QWidget* viewport_;
    std::optional<CoverTextPlace> place_;
    FilmTexts before_;  // the texts when the editor opened
    QString shown_;     // what the editor showed then
    QPointer<QWidget> editor_;
    QLabel* notes_ = nullptr;
    QString hint_;  // what will not print as typed, as last laid out
    QTimer* hintTimer_ = nullptr;
    bool problems_ = false;
};

}  // namespace velorine
