#include "app/editing/CoverTextEditor.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/editing/FieldTexts.h"
#include "app/editing/FilmTextHints.h"
#include "cover/DrawCover.h"
#include "platform/Gdi.h"
#include "platform/qt/QtColour.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

// The smallest font an editor is given, in pixels: a cover shown at a quarter of its size still
// has a text that can be read while it is typed.
constexpr int kMinFontPixels = 9;
// The width of the editor's frame, in pixels.
constexpr int kFrame = 2;
// The pause after which the notes on printing, which lay the cover out, follow what is typed.
constexpr int kHintDelayMs = 250;

bool IsBox(FilmField field) { return field == FilmField::Cast || field == FilmField::Summary; }

// Whether a box's text stands in its middle: as DrawText does, only a single line is centred
// from top to bottom; text that wraps starts at the top.
bool InTheMiddle(unsigned format) { return (format & DT_VCENTER) && (format & DT_SINGLELINE); }

QString Colour(COLORREF colour) { return ToQColor(colour).name(); }

}  // namespace

std::vector<CoverTextPlace> CoverTextPlaces(const CoverLayout& layout) {
    std::vector<CoverTextPlace> places;
    for (const CoverTextBox& text : layout.texts)
        places.push_back({text.field, false, text.box, text.height, text.format});
    const SpineTitleLayout& title = layout.spineTitle;
    for (const SpineStrip& strip : title.strips)
        places.push_back({FilmField::Title, true,
                          CoverRect{strip.centreX - layout.spine / 2, strip.y + strip.room / 2,
                                    strip.centreX + layout.spine / 2, strip.y - strip.room / 2},
                          title.oneLineHeight, DT_CENTER | DT_VCENTER | DT_SINGLELINE});
    return places;
}

CoverTextEditor::CoverTextEditor(CVelorineView& view)
    : QObject(&view), view_(view), viewport_(view.viewport()) {
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
    notes_ = new QLabel(viewport_);
    notes_->setObjectName(QStringLiteral("coverTextNotes"));
    notes_->setTextFormat(Qt::PlainText);
    notes_->setWordWrap(true);
    notes_->hide();
    hintTimer_ = new QTimer(this);
    hintTimer_->setSingleShot(true);
    hintTimer_->setInterval(kHintDelayMs);
    connect(hintTimer_, &QTimer::timeout, this, [this] { UpdateNotes(true); });
    // The editor follows the cover wherever it is shown.
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, &CoverTextEditor::Place);
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, &CoverTextEditor::Place);
    connect(&view, &CVelorineView::shownPercentChanged, this, &CoverTextEditor::Place);
    connect(view.GetDocument(), &FilmDocument::editingFinishRequested, this, [this] {
        if (place_ && !Keep()) PutBack();
    });
}

CoverLayout CoverTextEditor::Layout() const { return view_.ScreenPageSetup().layout; }

FilmDocument& CoverTextEditor::Document() const { return *view_.GetDocument(); }

QRectF CoverTextEditor::Shown(const CoverRect& box) const {
    const QRectF cover = view_.CoverInViewport();
    const CoverRect extent = Layout().Extent();
    if (extent.Width() <= 0 || extent.Height() <= 0) return {};
    const double sx = cover.width() / extent.Width(), sy = cover.height() / extent.Height();
    return QRectF(cover.left() + (box.left - extent.left) * sx,
                  cover.top() + (extent.top - box.top) * sy, box.Width() * sx, box.Height() * sy);
}

std::optional<CoverTextPlace> CoverTextEditor::PlaceAt(QPointF point) const {
    for (const CoverTextPlace& place : CoverTextPlaces(Layout()))
        if (Shown(place.box).contains(point)) return place;
    return std::nullopt;
}

void CoverTextEditor::Edit(const CoverTextPlace& place, std::optional<QPointF> click) {
    if (place_ && !Keep()) PutBack();
    // Whatever edits the film elsewhere (another window's editor) keeps its text first.
    Document().FinishEditing();
    Document().CommitPreview();
    place_ = place;
    before_ = Document().Edit().Texts();
    shown_ = ShownFieldText(before_, place.field);
    QWidget* viewport = viewport_;
    QWidget* editor = nullptr;
    if (IsBox(place.field)) {
        auto* box = new QPlainTextEdit(viewport);
        box->setPlainText(shown_);
        box->setLineWrapMode(place.field == FilmField::Cast ? QPlainTextEdit::NoWrap
                                                            : QPlainTextEdit::WidgetWidth);
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(place.format & DT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
        box->document()->setDefaultTextOption(option);
        box->moveCursor(QTextCursor::End);
        connect(box, &QPlainTextEdit::textChanged, this, &CoverTextEditor::OnTyped);
        editor = box;
    } else {
        auto* line = new QLineEdit(viewport);
        line->setText(shown_);
        line->setAlignment(place.format & DT_CENTER ? Qt::AlignCenter : Qt::AlignLeft);
        line->selectAll();
        connect(line, &QLineEdit::textChanged, this, &CoverTextEditor::OnTyped);
        editor = line;
    }
    editor->setObjectName(QStringLiteral("coverTextEditor"));
    // The cover's own colours, and a frame that shows where the text is edited.
    const COLORREF text =
        place.spine ? CoverStyle.CouleurTitreTranche : TextColourOf(CoverStyle, place.field);
    editor->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2; border: %3px solid palette(highlight);")
            .arg(Colour(CoverStyle.CouleurFondVelorine), Colour(text))
            .arg(kFrame));
    editor->installEventFilter(this);
    editor_ = editor;
    Place();
    editor->show();
    // Clicked, the cursor goes where the click was; gone to from another text, all is selected.
    if (click) {
        const QPoint at = click->toPoint();
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->deselect();
            line->setCursorPosition(line->cursorPositionAt(line->mapFrom(viewport, at)));
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(editor)) {
            box->setTextCursor(box->cursorForPosition(box->viewport()->mapFrom(viewport, at)));
        }
    }
    editor->setFocus(Qt::OtherFocusReason);
    UpdateNotes(true);
}

void CoverTextEditor::Place() {
    if (!place_ || !editor_) return;
    const QRectF box = Shown(place_->box);
    const CoverRect extent = Layout().Extent();
    // The text's size as the cover shows it: tenths of a point, at the view's pixels per inch.
    const double perInch =
        extent.Width() > 0 ? view_.CoverInViewport().width() / extent.Width() * 2540 : 96;
    // The spine's title is drawn at the size its length gives it.
    int height = place_->height;
    if (place_->spine) {
        const auto lines =
            SpineTitleLines(Layout(), PrintedText(Document().Doc().m_strTitre), {}, 900);
        if (!lines.empty()) height = lines.front().height;
    }
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPixelSize(std::max(kMinFontPixels, int(std::lround(std::abs(height) * perInch / 720))));
    editor_->setFont(font);
    const QFontMetrics metrics(font);
    const int line = metrics.height() + 4 * kFrame;  // room for the frame and the margins
    QRect at;
    if (place_->spine) {
        // Across the spine, as long as its title's room.
        const int length = int(std::min<double>(box.height(), viewport_->width() - 8));
        at = QRect(0, 0, std::max(length, metrics.averageCharWidth() * 12), line);
        at.moveCenter(box.center().toPoint());
    } else {
        at = box.toAlignedRect();
        at.setWidth(std::max(at.width(), metrics.averageCharWidth() * 8));
        // The editor's first line where the cover draws it: its frame and margins above.
        if (IsBox(place_->field)) {
            at.setHeight(std::max(at.height(), line * 3));
            const auto* lines = qobject_cast<QPlainTextEdit*>(editor_.data());
            at.translate(0, -(kFrame + int(lines ? lines->document()->documentMargin() : 0)));
        } else {
            const int middle = at.center().y();
            at.setHeight(line);
            if (InTheMiddle(place_->format))
                at.moveTop(middle - line / 2);
            else
                at.translate(0, -(line - metrics.height()) / 2);
        }
        at.moveCenter(QPoint(int(box.center().x()), at.center().y()));
    }
    // A box the window cuts (the cover at its physical size is larger than a small screen) is
    // edited where it can be seen.
    const QRect room = viewport_->rect();
    at.moveLeft(
        std::clamp(at.left(), room.left(), std::max(room.left(), room.right() - at.width())));
    at.moveTop(std::clamp(at.top(), room.top(), std::max(room.top(), room.bottom() - at.height())));
    editor_->setGeometry(at);
    // The notes below the editor, or above it when there is no room below.
    if (notes_->isVisible()) {
        const int width = std::max(at.width(), notes_->fontMetrics().averageCharWidth() * 40);
        const int height = notes_->heightForWidth(width);
        int top = at.bottom() + 3;
        if (top + height > viewport_->height()) top = std::max(0, at.top() - 3 - height);
        const int left = std::clamp(at.left(), 0, std::max(0, viewport_->width() - width));
        notes_->setGeometry(left, top, width, height);
        notes_->raise();
    }
}

void CoverTextEditor::OnTyped() {
    if (!place_ || !editor_) return;
    const auto* line = qobject_cast<QLineEdit*>(editor_.data());
    const QString typed =
        line ? line->text() : PlainLines(*qobject_cast<QPlainTextEdit*>(editor_.data()));
    FilmTexts texts = Document().Edit().Texts();
    // Untouched, the very text it was given comes back, whatever the editor made of it.
    if (typed == shown_)
        PutFields(texts, before_, FieldBit(place_->field));
    else
        SetTypedField(texts, place_->field, typed);
    if (texts != Document().Edit().Texts()) Document().SetTexts(std::move(texts));
    if (place_->spine) Place();
    UpdateNotes(false);
    hintTimer_->start();
}

void CoverTextEditor::UpdateNotes(bool withHints) {
    if (!place_) return;
    const std::size_t field = std::size_t(place_->field);
    const QString problem = FieldProblemMessages(Document().Edit().Problems())[field];
    problems_ = !problem.isEmpty();
    if (withHints) hint_ = FilmTextHints(Document().Doc(), Document().Edit().Texts(), Layout())[field];
    QStringList lines;
    if (!problem.isEmpty()) lines << problem;
    if (!hint_.isEmpty()) lines << hint_;
    notes_->setText(lines.join(u'\n'));
    // As the dialog says them: what cannot be stored in red, the rest in grey.
    notes_->setStyleSheet(QStringLiteral("background-color: palette(tool-tip-base); color: %1; "
                                         "border: 1px solid palette(mid); padding: 3px;")
                              .arg(QLatin1String(problems_ ? "#b00000" : "#505050")));
    notes_->setVisible(!lines.isEmpty());
    Place();
}

bool CoverTextEditor::Keep() {
    if (!place_) return true;
    if (problems_) return false;
    Close();
    Document().CommitPreview();
    return true;
}

void CoverTextEditor::PutBack() {
    if (!place_) return;
    Close();
    Document().CancelPreview();
}

void CoverTextEditor::Close() {
    hintTimer_->stop();
    place_.reset();
    problems_ = false;
    notes_->hide();
    hint_.clear();
    if (QWidget* editor = editor_) {
        editor_ = nullptr;
        editor->removeEventFilter(this);
        editor->hide();
        editor->deleteLater();
    }
}

void CoverTextEditor::EditNext(bool forward) {
    if (!place_) return;
    const CoverLayout layout = Layout();
    const std::vector<CoverTextPlace> places = CoverTextPlaces(layout);
    int field = int(place_->field);
    // The next field with a box, round the eight.
    for (int i = 0; i < kFilmFieldCount; ++i) {
        field = (field + (forward ? 1 : kFilmFieldCount - 1)) % kFilmFieldCount;
        const auto next = std::find_if(places.begin(), places.end(), [&](const auto& place) {
            return !place.spine && place.field == FilmField(field);
        });
        if (next == places.end()) continue;
        if (Keep()) Edit(*next);
        return;
    }
}

bool CoverTextEditor::OnEditorKey(QKeyEvent* key) {
    const bool control = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
        case Qt::Key_Escape:
            PutBack();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // In a box, Return starts a line.
            if (IsBox(place_->field) && !control) return false;
            if (!Keep()) QApplication::beep();
            return true;
        case Qt::Key_Tab:
            EditNext(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Backtab:
            EditNext(false);
            return true;
        default:
            return false;
    }
}

bool CoverTextEditor::eventFilter(QObject* watched, QEvent* event) {
    if (editor_ && watched == editor_) {
        if (event->type() == QEvent::KeyPress) return OnEditorKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut) {
            // Away to another widget, it is kept (or put back); a menu or another window
            // leaves it as it is.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                QTimer::singleShot(0, this, [this, lost = editor_] {
                    if (lost && lost == editor_ && !lost->hasFocus() && !Keep()) PutBack();
                });
        }
        return false;
    }
    // The view itself is not asked: the viewport's last events come while the view is being
    // destroyed.
    if (watched != viewport_) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() != Qt::NoButton) return false;
            if (PlaceAt(mouse->position()))
                viewport_->setCursor(Qt::IBeamCursor);
            else
                viewport_->unsetCursor();
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            if (place_ && !Keep()) PutBack();
            const std::optional<CoverTextPlace> place = PlaceAt(mouse->position());
            if (!place) return false;
            Edit(*place, mouse->position());
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            // On a text it edits the text (the press before it opened the editor, when there
            // was one); only elsewhere is it the properties'.
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            const std::optional<CoverTextPlace> place = PlaceAt(at);
            if (place && !editor_) Edit(*place, at);
            return place.has_value();
        }
        case QEvent::Resize:
            QTimer::singleShot(0, this, &CoverTextEditor::Place);
            return false;
        default:
            return false;
    }
}

}  // namespace velorine
