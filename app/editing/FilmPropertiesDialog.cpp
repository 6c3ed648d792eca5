/*
 * Edits a film's texts and poster in a modal dialog that writes each change into the document at
 * once, so there is nothing left to store on OK and everything to put back on Cancel. Typing goes
 * through OnEdited, which sends the texts to the document, shows the problems and starts the pause
 * before UpdateHints. Poster changes go through ChangePoster, which keeps the image that was there
 * first. The constructor saves the texts and poster as they were, and Restore hands them back;
 * EditFilmProperties calls it whenever the dialog is not accepted.
 */
#include "app/editing/FilmPropertiesDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/AccessibleNames.h"
#include "app/dialogs/ModalFrame.h"
#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/editing/FilmFieldNames.h"
#include "app/editing/FilmTextHints.h"
#include "app/editing/PosterChoice.h"
#include "app/editing/PosterThumbnail.h"
#include "film/FilmReader.h"
#include "film/PosterPath.h"
#include "image/ImageObject.h"

namespace velorine {

namespace {

// The length is passed so that a nul character inside the text does not end it. Bytes that are not
// UTF-8 become replacement characters, so converting back need not give the same text.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// A box's text with its line breaks as LF: Qt's paragraph and line separators included.
QString PlainLines(const QPlainTextEdit& box) {
    QString text = box.toPlainText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text;
}

// Plain text, so that a "<" in a message is shown and not read as markup. The label stays hidden
// until ShowMessage gives it something to say.
QLabel* MessageLabel(QWidget* parent, const char* colour) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    label->hide();
    return label;
}

// An empty label is hidden and not just blank, so that the layout keeps no room for it under the
// field.
void ShowMessage(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// A field's notes in its description, which a screen reader says with the field.
void DescribeField(QWidget* field, const QLabel* problem, const QLabel* hint) {
    // Reads the labels' own texts, so it must be called after ShowMessage has set them.
    QStringList notes;
    for (const QLabel* note : {problem, hint})
        if (!note->text().isEmpty()) notes << note->text();
    field->setAccessibleDescription(notes.join(u'\n'));
}

// The pause after which the hints, which lay the cover out, follow what is typed.
constexpr int kHintDelayMs = 250;

}  // namespace

FilmPropertiesDialog::FilmPropertiesDialog(FilmDocument& document, UserInteraction& user,
                                           QWidget* parent)
    // The frame of the program's modal dialogs; its size follows the notes under the fields.
    : QDialog(parent, kModalFrameFlags),
      document_(document),
      user_(user),
      before_(document.Edit().Texts()),
      posterBefore_(document.PosterChange()) {
    // The order matters: the controls must exist before they are filled, and ShowTexts must record
    // what they show before OnEdited compares against it.
    setWindowTitle(tr("Propriétés du film"));
    CreateControls();
    ShowTexts();
    ShowPoster();
    // Called by hand because ShowTexts silences the fields' signals: a film that already has a
    // problem shows it, and has OK disabled, from the start.
    OnEdited();
    UpdateHints();
}

FilmPropertiesDialog::~FilmPropertiesDialog() = default;

// Builds the fields in the order of kFilmFields, each in a cell with its two notes below it, then
// the poster's column, the buttons and the tab order. The arrays fields_, problems_ and hints_
// share one index, the field's value.
void FilmPropertiesDialog::CreateControls() {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        QWidget* edit = nullptr;
        if (field == FilmField::Cast || field == FilmField::Summary) {
            auto* box = new QPlainTextEdit(this);
            // Otherwise Tab would type a tab character and the keyboard could not leave the box
            // that way.
            box->setTabChangesFocus(true);
            const int lines = field == FilmField::Cast ? 5 : 7;
            box->setFixedHeight(box->fontMetrics().lineSpacing() * lines +
                                2 * (box->frameWidth() + int(box->document()->documentMargin())));
            if (field == FilmField::Cast) box->setLineWrapMode(QPlainTextEdit::NoWrap);
            // The dialog has to see Ctrl+Return before the box handles the key itself.
            box->installEventFilter(this);
            connect(box, &QPlainTextEdit::textChanged, this, &FilmPropertiesDialog::OnEdited);
            edit = box;
        } else {
            // A limit in bytes is enough for a count of characters: each UTF-16 unit of a QString
            // takes at least one byte of UTF-8.
            auto* line = new QLineEdit(this);
            // A line of a film may be as long as the file: nothing is cut when it is shown.
            line->setMaxLength(int(kMaxFilmBytes));
            connect(line, &QLineEdit::textChanged, this, &FilmPropertiesDialog::OnEdited);
            edit = line;
        }
        fields_[i] = edit;
        problems_[i] = MessageLabel(this, "#b00000");
        hints_[i] = MessageLabel(this, "#505050");
        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(edit);
        cell->addWidget(problems_[i]);
        cell->addWidget(hints_[i]);
        auto* label = new QLabel(FilmFieldLabel(field), this);
        // Set by hand because the row's field is a layout: the form has no single widget to give
        // the label's mnemonic to.
        label->setBuddy(edit);
        form->addRow(label, cell);
    }
    if (auto* cast = TextField(FilmField::Cast)) cast->setPlaceholderText(tr("Un nom par ligne"));

    auto* poster = new QVBoxLayout;
    auto* posterLabel = new QLabel(tr("Affiche"), this);
    poster->addWidget(posterLabel);
    thumbnail_ = new PosterThumbnail(document_, this);
    ShowAsPicture(thumbnail_);
    thumbnail_->setAccessibleName(tr("Affiche"));
    posterLabel->setBuddy(thumbnail_);
    poster->addWidget(thumbnail_, 0, Qt::AlignHCenter);
    posterText_ = new QLabel(this);
    posterText_->setTextFormat(Qt::PlainText);
    posterText_->setWordWrap(true);
    posterText_->setFixedWidth(thumbnail_->sizeHint().width() * 3 / 2);
    poster->addWidget(posterText_);
    auto* posterButtons = new QHBoxLayout;
    choose_ = new QPushButton(tr("C&hoisir..."), this);
    remove_ = new QPushButton(tr("Ret&irer"), this);
    for (QPushButton* button : {choose_, remove_}) {
        // Push buttons in a dialog are auto-default, and one that had the focus would take Return
        // from OK.
        button->setAutoDefault(false);
        posterButtons->addWidget(button);
    }
    connect(choose_, &QPushButton::clicked, this, &FilmPropertiesDialog::OnChoose);
    connect(remove_, &QPushButton::clicked, this, &FilmPropertiesDialog::OnRemove);
    poster->addLayout(posterButtons);
    poster->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &FilmPropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FilmPropertiesDialog::reject);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addSpacing(fontMetrics().averageCharWidth() * 2);
    columns->addLayout(poster);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns);
    whole->addWidget(buttons);

    // Top to bottom, the poster's buttons after the fields, OK and Cancel last.
    QWidget* previous = nullptr;
    // Each widget is chained to the one before it. The eight fields are written out, so a new
    // field has to be added here as well as to the enum.
    for (QWidget* next : {fields_[0], fields_[1], fields_[2], fields_[3], fields_[4], fields_[5],
                          fields_[6], fields_[7], static_cast<QWidget*>(choose_),
                          static_cast<QWidget*>(remove_), static_cast<QWidget*>(ok_),
                          static_cast<QWidget*>(buttons->button(QDialogButtonBox::Cancel))}) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
    fields_[0]->setFocus();

    // Wide enough for a long title, as tall as the fields need (within a 768-pixel screen).
    setMinimumWidth(fontMetrics().averageCharWidth() * 100);

    // Must exist before OnEdited, which starts it, and UpdateHints, which stops it, are first
    // called.
    hintTimer_ = new QTimer(this);
    hintTimer_->setSingleShot(true);
    hintTimer_->setInterval(kHintDelayMs);
    connect(hintTimer_, &QTimer::timeout, this, &FilmPropertiesDialog::UpdateHints);
}

QWidget* FilmPropertiesDialog::Thumbnail() const { return thumbnail_; }

// Null when the field is a box, as TextField is null for a line; callers use the result to tell
// the two kinds apart.
QLineEdit* FilmPropertiesDialog::LineField(FilmField field) const {
    return qobject_cast<QLineEdit*>(Field(field));
}

QPlainTextEdit* FilmPropertiesDialog::TextField(FilmField field) const {
    return qobject_cast<QPlainTextEdit*>(Field(field));
}

void FilmPropertiesDialog::ShowTexts() {
    // Filling a widget emits textChanged while its entry in shown_ is still the old one. OnEdited
    // would then take the filling for typing and send the converted text to the document.
    filling_ = true;
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        if (field == FilmField::Cast) {
            QStringList names;
            for (const std::string& name : before_.cast) names << FromUtf8(name);
            TextField(field)->setPlainText(names.join(u'\n'));
            // Read back from the widget, not copied from the film: whatever the widget changed is
            // then part of what was shown and does not count as typing.
            shown_[i] = PlainLines(*TextField(field));
        } else if (QPlainTextEdit* box = TextField(field)) {
            box->setPlainText(FromUtf8(before_.*FilmTexts::Member(field)));
            shown_[i] = PlainLines(*box);
        } else {
            LineField(field)->setText(FromUtf8(before_.*FilmTexts::Member(field)));
            LineField(field)->setCursorPosition(0);
            shown_[i] = LineField(field)->text();
        }
    }
    filling_ = false;
}

FilmTexts FilmPropertiesDialog::TypedTexts() const {
    // A field the person has not touched gives back the very text it was filled with, whatever
    // the widget made of it (a control character, a separator it turned into a line break).
    FilmTexts texts = before_;
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        const QString now =
            LineField(field) ? LineField(field)->text() : PlainLines(*TextField(field));
        // The comparison is by content, so a word typed and then erased leaves the field untouched
        // again and its original bytes come back.
        if (now == shown_[i]) continue;
        if (field == FilmField::Cast) {
            texts.cast.clear();
            // An emptied box means no actors; split alone would give one empty name.
            if (!now.isEmpty())
                for (const QString& name : now.split(u'\n')) texts.cast.push_back(ToUtf8(name));
        } else if (field == FilmField::Summary) {
            texts.summary = OneParagraph(ToUtf8(now));
        } else {
            texts.*FilmTexts::Member(field) = ToUtf8(now);
        }
    }
    return texts;
}

// Runs at each change of a field. The texts go to the document even when they have problems, since
// it is the document's edit that is asked for the problems; those only disable OK.
void FilmPropertiesDialog::OnEdited() {
    if (filling_) return;
    // Texts equal to the document's are not sent again, so opening the dialog changes nothing in
    // the film.
    if (FilmTexts typed = TypedTexts(); typed != document_.Edit().Texts())
        document_.SetTexts(std::move(typed));
    std::array<QString, kFilmFieldCount> problems;
    for (const FieldProblem& problem : document_.Edit().Problems()) {
        QString& text = problems[std::size_t(problem.field)];
        if (!text.isEmpty()) text += u'\n';
        if (problem.field == FilmField::Cast && problem.kind != FieldProblemKind::FileTooLarge)
            text += tr("Ligne %1 : ").arg(problem.name + 1);
        text += FieldProblemText(problem);
    }
    bool any = false;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        // The problem's label is set first, because the description is made from it. The hint's
        // label still holds the last hints until the pause ends.
        ShowMessage(problems_[i], problems[i]);
        DescribeField(fields_[i], problems_[i], hints_[i]);
        any = any || !problems[i].isEmpty();
    }
    ok_->setEnabled(!any);
    FitToNotes();
    // Starting a running timer begins its pause again: changes at 0, 100 and 200 ms lead to one
    // UpdateHints, at about 450 ms.
    hintTimer_->start();
}

void FilmPropertiesDialog::FitToNotes() {
    // Wrapped notes ask for the height their width gives them, which the window must grow to
    // (within the screen) lest they run over the fields below them.
    if (!isVisible() || !layout()) return;
    // Notes may just have been shown or hidden; the layout must take that in before it is asked
    // for its height.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    int room = needed;
    // The height left for the window's inside once its title bar and borders are taken off. On a
    // screen with 728 pixels available and a frame 31 pixels taller than its inside, that is 697,
    // so notes needing 750 get 697.
    if (const QScreen* display = screen())
        room = display->availableGeometry().height() - (frameGeometry().height() - height());
    // A window that is tall enough is left alone, so it does not shrink and grow as notes come and
    // go during typing.
    if (needed > height()) resize(width(), std::min(needed, room));
}

void FilmPropertiesDialog::UpdateHints() {
    // The constructor calls this directly just after OnEdited has started the timer; stopping it
    // saves laying the cover out a second time for the same texts.
    hintTimer_->stop();
    const auto hints = FilmTextHints(document_.Doc(), document_.Edit().Texts());
    for (std::size_t i = 0; i < hints.size(); ++i) {
        ShowMessage(hints_[i], hints[i]);
        DescribeField(fields_[i], problems_[i], hints_[i]);
    }
    FitToNotes();
}

void FilmPropertiesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Before the placing below, which centres the window by its height.
    FitToNotes();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Placed at its first showing only, so that a later one does not undo a move by hand. Without
    // an owner the window stays where the system put it.
    if (placed_ || !owner) return;
    placed_ = true;
    const QRect area = owner->geometry();
    QRect frame = frameGeometry();
    // Near the owner's right edge and centred from top to bottom. With the owner's right edge at
    // 1000 and characters 7 pixels wide, the dialog's right edge comes to 986.
    frame.moveTopRight(QPoint(area.right() - fontMetrics().averageCharWidth() * 2,
                              area.top() + (area.height() - frame.height()) / 2));
    if (const QScreen* display = owner->screen()) {
        const QRect screen = display->availableGeometry();
        frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() - frame.width()));
        frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() - frame.height()));
    }
    move(frame.topLeft());
}

// Ctrl+Return in a box acts as OK, since Return alone starts a line there. Returning true keeps
// the key from the box, which would otherwise handle it too; accept() still refuses while OK is
// disabled.
bool FilmPropertiesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FilmPropertiesDialog::accept() {
    // Return in a field presses OK even while it is unavailable.
    if (ok_->isEnabled()) QDialog::accept();
}

void FilmPropertiesDialog::OnChoose() {
    // From the picture chosen, the poster beside the film, the folder of the last picture
    // chosen, the film's folder or the home folder.
    FileFolders& folders = user_.Folders();
    // An empty path means no starting point yet, so each test below is tried only when the ones
    // before it found nothing.
    std::string current = document_.PosterChange().source;
    if (current.empty() && document_.PosterFileThere()) current = document_.Doc().m_strPosterPath;
    if (current.empty()) {
        const QString folder =
            folders.Last(FileKind::Picture)
                .value_or(document_.PathName().isEmpty() ? QDir::homePath()
                                                         : QFileInfo(document_.PathName()).path());
        // In the file system's own encoding, as the poster's path is; the path chosen is decoded
        // the same way below.
        current = QFile::encodeName(folder).toStdString();
    }
    const std::optional<std::string> path =
        user_.ChoosePicture(this, current, PosterPictureFilter());
    if (!path) return;
    folders.Used(FileKind::Picture, QFile::decodeName(path->c_str()));
    PosterEdit edit;
    std::unique_ptr<CImageObject> image;
    QString message;
    // The picture is read before the document is touched: when that fails, the person is told why
    // and the poster stays as it was.
    if (!ReadPosterPicture(QFile::decodeName(path->c_str()), edit, image, message)) {
        Tell(user_, message);
        return;
    }
    ChangePoster(std::move(edit), std::move(image));
}

void FilmPropertiesDialog::OnRemove() {
    PosterEdit edit;
    // Only a file beside the film has anything to take away at the save.
    if (document_.PosterFileThere()) edit.change = PosterEdit::Change::Removed;
    ChangePoster(std::move(edit), nullptr);
}

void FilmPropertiesDialog::ChangePoster(PosterEdit edit, std::unique_ptr<CImageObject> image) {
    // SetPoster hands back the image it replaces. Only the first one is kept, because that is the
    // one from before the dialog: after choosing A and then B, the second call returns A, which is
    // freed here, and Cancel still has the original.
    std::unique_ptr<CImageObject> shown = document_.SetPoster(std::move(edit), std::move(image));
    if (!posterChanged_) {
        imageBefore_ = std::move(shown);
        posterChanged_ = true;
    }
    ShowPoster();
}

void FilmPropertiesDialog::ShowPoster() {
    thumbnail_->update();
    posterText_->setText(PosterDescription(document_));
    thumbnail_->setAccessibleDescription(posterText_->text());
    // The focus moves before the button is disabled, so that it goes to the button beside it and
    // not wherever Qt would send it from a disabled widget.
    if (!document_.HasPoster() && remove_->hasFocus()) choose_->setFocus();
    remove_->setEnabled(document_.HasPoster());
}

// Puts back only what differs, so a dialog cancelled without a change leaves the document alone.
void FilmPropertiesDialog::Restore() {
    hintTimer_->stop();
    if (document_.Edit().Texts() != before_) document_.SetTexts(before_);
    if (posterChanged_) {
        // The image is moved out and can be given back only once; clearing the flag makes a second
        // call leave the poster alone.
        document_.SetPoster(posterBefore_, std::move(imageBefore_));
        posterChanged_ = false;
    }
}

bool EditFilmProperties(FilmDocument& document, UserInteraction& user, QWidget* parent) {
    FilmPropertiesDialog dialog(document, user, parent);
    // Anything but Accepted, so Escape and the window's close button as well as Cancel, leads to
    // Restore. The dialog's destructor puts nothing back, so another caller of the dialog has to
    // do the same.
    if (user.RunModal(dialog) == QDialog::Accepted) return true;
    dialog.Restore();
    return false;
}

}  // namespace velorine
