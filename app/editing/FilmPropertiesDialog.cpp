#include "app/editing/FilmPropertiesDialog.h"

#include <QCheckBox>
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
#include "app/dialogs/ReasonText.h"
#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/editing/FieldTexts.h"
#include "app/editing/FilmFieldNames.h"
#include "app/editing/FilmTextHints.h"
#include "app/editing/PosterChoice.h"
#include "app/editing/PosterFramer.h"
#include "app/editing/PosterThumbnail.h"
#include "cover/CoverLayout.h"
#include "film/FilmReader.h"
#include "film/PosterPath.h"
#include "image/ImageObject.h"
#include "platform/qt/QtColour.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

QLabel* MessageLabel(QWidget* parent, const char* colour) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    label->hide();
    return label;
}

void ShowMessage(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// A field's notes in its description, which a screen reader says with the field.
void DescribeField(QWidget* field, const QLabel* problem, const QLabel* hint) {
    QStringList notes;
    for (const QLabel* note : {problem, hint})
        if (!note->text().isEmpty()) notes << note->text();
    field->setAccessibleDescription(notes.join(u'\n'));
}

// The pause after which the hints, which lay the cover out, follow what is typed.
constexpr int kHintDelayMs = 250;
// The pause after which the poster, written as a JPEG, follows the frame as it is moved.
constexpr int kFramingDelayMs = 250;

}  // namespace

FilmPropertiesDialog::FilmPropertiesDialog(FilmDocument& document, UserInteraction& user,
                                           QWidget* parent, const CoverLayout& layout)
    // The frame of the program's modal dialogs; its size follows the notes under the fields.
    : QDialog(parent, kModalFrameFlags),
      document_(document),
      user_(user),
      layout_(layout),
      before_(document.Edit().Texts()) {
    setWindowTitle(tr("Propriétés du film"));
    CreateControls();
    ShowTexts();
    ResumeFraming();
    ShowPoster();
    OnEdited();
    UpdateHints();
}

FilmPropertiesDialog::~FilmPropertiesDialog() = default;

void FilmPropertiesDialog::CreateControls() {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        QWidget* edit = nullptr;
        if (field == FilmField::Cast || field == FilmField::Summary) {
            auto* box = new QPlainTextEdit(this);
            box->setTabChangesFocus(true);
            const int lines = field == FilmField::Cast ? 5 : 7;
            box->setFixedHeight(box->fontMetrics().lineSpacing() * lines +
                                2 * (box->frameWidth() + int(box->document()->documentMargin())));
            if (field == FilmField::Cast) box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->installEventFilter(this);
            connect(box, &QPlainTextEdit::textChanged, this, &FilmPropertiesDialog::OnEdited);
            edit = box;
        } else {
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
        label->setBuddy(edit);
        form->addRow(label, cell);
    }
    if (auto* cast = TextField(FilmField::Cast)) cast->setPlaceholderText(tr("Un nom par ligne"));

    auto* poster = new QVBoxLayout;
    auto* posterLabel = new QLabel(tr("Affiche"), this);
    poster->addWidget(posterLabel);
    // The picture framed, beside the poster it makes.
    framer_ = new PosterFramer(this);
    framer_->hide();
    thumbnail_ = new PosterThumbnail(document_, layout_, this);
    ShowAsPicture(thumbnail_);
    thumbnail_->setAccessibleName(tr("Affiche"));
    posterLabel->setBuddy(thumbnail_);
    thumbnail_->Follow(framer_);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(framer_, 0, Qt::AlignTop);
    pictures->addWidget(thumbnail_, 0, Qt::AlignTop);
    pictures->addStretch(1);
    poster->addLayout(pictures);
    whole_ = new QCheckBox(tr("&Entière"), this);
    whole_->setToolTip(
        tr("L'image entière dans le cadre, le reste de l'affiche dans la couleur "
           "de fond de la jaquette"));
    whole_->hide();
    poster->addWidget(whole_);
    posterText_ = new QLabel(this);
    posterText_->setTextFormat(Qt::PlainText);
    posterText_->setWordWrap(true);
    poster->addWidget(posterText_);
    auto* posterButtons = new QHBoxLayout;
    choose_ = new QPushButton(tr("C&hoisir..."), this);
    remove_ = new QPushButton(tr("Ret&irer"), this);
    frame_ = new QPushButton(tr("C&adrer"), this);
    for (QPushButton* button : {choose_, remove_, frame_}) {
        button->setAutoDefault(false);
        posterButtons->addWidget(button);
    }
    connect(choose_, &QPushButton::clicked, this, &FilmPropertiesDialog::OnChoose);
    connect(remove_, &QPushButton::clicked, this, &FilmPropertiesDialog::OnRemove);
    connect(frame_, &QPushButton::clicked, this, &FilmPropertiesDialog::OnFrame);
    connect(whole_, &QCheckBox::toggled, this, &FilmPropertiesDialog::OnWhole);
    framingTimer_ = new QTimer(this);
    framingTimer_->setSingleShot(true);
    framingTimer_->setInterval(kFramingDelayMs);
    connect(framingTimer_, &QTimer::timeout, this, &FilmPropertiesDialog::MakeFramedPoster);
    connect(framer_, &PosterFramer::frameChanged, framingTimer_, qOverload<>(&QTimer::start));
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

    // Top to bottom, the poster's frame and buttons after the fields, OK and Cancel last.
    QWidget* previous = nullptr;
    for (QWidget* next :
         {fields_[0], fields_[1], fields_[2], fields_[3], fields_[4], fields_[5], fields_[6],
          fields_[7], static_cast<QWidget*>(framer_), static_cast<QWidget*>(whole_),
          static_cast<QWidget*>(choose_), static_cast<QWidget*>(remove_),
          static_cast<QWidget*>(frame_), static_cast<QWidget*>(ok_),
          static_cast<QWidget*>(buttons->button(QDialogButtonBox::Cancel))}) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
    fields_[0]->setFocus();

    // Wide enough for a long title, as tall as the fields need (within a 768-pixel screen).
    setMinimumWidth(fontMetrics().averageCharWidth() * 100);
    FitPoster();

    hintTimer_ = new QTimer(this);
    hintTimer_->setSingleShot(true);
    hintTimer_->setInterval(kHintDelayMs);
    connect(hintTimer_, &QTimer::timeout, this, &FilmPropertiesDialog::UpdateHints);
}

QWidget* FilmPropertiesDialog::Thumbnail() const { return thumbnail_; }

QLineEdit* FilmPropertiesDialog::LineField(FilmField field) const {
    return qobject_cast<QLineEdit*>(Field(field));
}

QPlainTextEdit* FilmPropertiesDialog::TextField(FilmField field) const {
    return qobject_cast<QPlainTextEdit*>(Field(field));
}

void FilmPropertiesDialog::ShowTexts() {
    filling_ = true;
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        if (QPlainTextEdit* box = TextField(field)) {
            box->setPlainText(ShownFieldText(before_, field));
            shown_[i] = PlainLines(*box);
        } else {
            LineField(field)->setText(ShownFieldText(before_, field));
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
        if (now != shown_[i]) SetTypedField(texts, field, now);
    }
    return texts;
}

void FilmPropertiesDialog::OnEdited() {
    if (filling_) return;
    if (FilmTexts typed = TypedTexts(); typed != document_.Edit().Texts())
        document_.SetTexts(std::move(typed));
    const auto problems = FieldProblemMessages(document_.Edit().Problems());
    bool any = false;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        ShowMessage(problems_[i], problems[i]);
        DescribeField(fields_[i], problems_[i], hints_[i]);
        any = any || !problems[i].isEmpty();
    }
    ok_->setEnabled(!any);
    FitToNotes();
    hintTimer_->start();
}

void FilmPropertiesDialog::FitToNotes() {
    // Wrapped notes ask for the height their width gives them, which the window must grow to
    // (within the screen) lest they run over the fields below them.
    if (!isVisible() || !layout()) return;
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    int room = needed;
    if (const QScreen* display = screen())
        room = display->availableGeometry().height() - (frameGeometry().height() - height());
    if (needed > height()) resize(width(), std::min(needed, room));
}

void FilmPropertiesDialog::UpdateHints() {
    hintTimer_->stop();
    const auto hints = FilmTextHints(document_.Doc(), document_.Edit().Texts(), layout_);
    for (std::size_t i = 0; i < hints.size(); ++i) {
        ShowMessage(hints_[i], hints[i]);
        DescribeField(fields_[i], problems_[i], hints_[i]);
    }
    FitToNotes();
}

void FilmPropertiesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FitToNotes();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (placed_ || !owner) return;
    placed_ = true;
    const QRect area = owner->geometry();
    QRect frame = frameGeometry();
    frame.moveTopRight(QPoint(area.right() - fontMetrics().averageCharWidth() * 2,
                              area.top() + (area.height() - frame.height()) / 2));
    MoveOnScreen(frame);
}

void FilmPropertiesDialog::MoveOnScreen(QRect frame) {
    if (const QScreen* display = screen()) {
        const QRect screen = display->availableGeometry();
        frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() - frame.width()));
        frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() - frame.height()));
    }
    move(frame.topLeft());
}

void FilmPropertiesDialog::FitPoster() {
    const int room = framer_->isHidden()
                         ? thumbnail_->sizeHint().width() * 3 / 2
                         : framer_->sizeHint().width() + thumbnail_->sizeHint().width() +
                               fontMetrics().averageCharWidth();
    posterText_->setFixedWidth(room);
    if (!isVisible()) return;
    // Grown or shrunk to the frame, its right edge where it was.
    const QRect before = frameGeometry();
    adjustSize();
    QRect after = frameGeometry();
    after.moveTopRight(before.topRight());
    MoveOnScreen(after);
}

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
    if (!ok_->isEnabled()) return;
    // The frame as it is left, even within the pause.
    ApplyFraming();
    QDialog::accept();
}

QSizeF FilmPropertiesDialog::Panel() const { return FrontPanelSize(layout_); }

void FilmPropertiesDialog::OnChoose() {
    // From the picture chosen, the poster beside the film, the folder of the last picture
    // chosen, the film's folder or the home folder.
    FileFolders& folders = user_.Folders();
    std::string current = document_.PosterChange().source;
    if (current.empty() && document_.PosterFileThere()) current = document_.Doc().m_strPosterPath;
    if (current.empty()) {
        const QString folder =
            folders.Last(FileKind::Picture)
                .value_or(document_.PathName().isEmpty() ? QDir::homePath()
                                                         : QFileInfo(document_.PathName()).path());
        current = QFile::encodeName(folder).toStdString();
    }
    const std::optional<std::string> path =
        user_.ChoosePicture(this, current, PosterPictureFilter());
    if (!path) return;
    folders.Used(FileKind::Picture, QFile::decodeName(path->c_str()));
    ChosenPicture chosen;
    QString message;
    if (!ReadPosterPicture(QFile::decodeName(path->c_str()), layout_, chosen, message)) {
        Tell(user_, message);
        return;
    }
    Frame({std::move(chosen), *path});
}

void FilmPropertiesDialog::Frame(PictureToFrame picture) {
    ChosenPicture& chosen = picture.picture;
    if (chosen.pixels.pixels.isNull()) {
        // Of the panel's shape: the poster as it is.
        EndFraming();
        std::unique_ptr<CImageObject> image = std::move(chosen.whole.image);
        ChangePoster(PosterEdit::Chose(chosen.whole, std::move(picture.source)), std::move(image));
        return;
    }
    const QRectF frame = CentredFrame(chosen.pixels.pixels.size(), Panel());
    StartFraming(std::move(chosen), std::move(picture.source), false, frame, false, true);
}

void FilmPropertiesDialog::StartFraming(ChosenPicture picture, std::string source, bool fromFile,
                                        QRectF frame, bool whole, bool apply) {
    framingSource_ = std::move(source);
    framingFile_ = fromFile;
    framer_->SetPicture(picture.pixels.pixels, Panel(), frame);
    framer_->SetWhole(whole, ToQColor(CoverStyle.CouleurFondVelorine));
    framing_ = std::move(picture);
    {
        const QSignalBlocker quiet(whole_);
        whole_->setChecked(whole);
    }
    framer_->show();
    whole_->show();
    FitPoster();
    if (apply) MakeFramedPoster();
    ShowPoster();
}

void FilmPropertiesDialog::EndFraming() {
    framingTimer_->stop();
    if (!framing_) return;
    framing_.reset();
    framer_->SetPicture(QImage(), Panel(), QRectF());
    framer_->hide();
    whole_->hide();
    FitPoster();
    thumbnail_->update();
}

bool FilmPropertiesDialog::ReadChosen(const PosterEdit& poster, ChosenPicture& chosen, bool tell) {
    // A JPEG copied as it was is its own picture: the file it came from may have changed since
    // (the poster beside the film, saved over).
    if (poster.copied) {
        FailureReason reason;
        if (ChosenPictureOf(poster.jpeg, Panel(), chosen, reason)) return true;
        if (tell)
            Tell(user_, tr("Impossible de cadrer l'image « %1 ».\n%2")
                            .arg(QDir::toNativeSeparators(QFile::decodeName(poster.source.c_str())),
                                 ReasonText(reason)));
        return false;
    }
    QString message;
    if (ReadPosterPicture(QFile::decodeName(poster.source.c_str()), layout_, chosen, message))
        return true;
    if (tell) Tell(user_, message);
    return false;
}

void FilmPropertiesDialog::ResumeFraming() {
    const PosterEdit& poster = document_.PosterChange();
    if (poster.change != PosterEdit::Change::Chosen ||
        HasPanelShape(QSize(poster.sourceWidth, poster.sourceHeight), Panel()))
        return;
    // The picture read again; one that has changed since is not framed any more.
    ChosenPicture chosen;
    if (!ReadChosen(poster, chosen, false) || chosen.pixels.pixels.isNull() ||
        chosen.whole.sourceWidth != poster.sourceWidth ||
        chosen.whole.sourceHeight != poster.sourceHeight)
        return;
    const QRectF frame =
        poster.framed ? poster.frame : CentredFrame(chosen.pixels.pixels.size(), Panel());
    const bool fromFile = poster.source == document_.Doc().m_strPosterPath;
    StartFraming(std::move(chosen), poster.source, fromFile, frame, !poster.framed, false);
}

void FilmPropertiesDialog::OnFrame() {
    // The picture chosen, or the file beside the film.
    const PosterEdit& poster = document_.PosterChange();
    const bool fromFile = poster.change == PosterEdit::Change::None;
    const std::string source = fromFile ? document_.Doc().m_strPosterPath : poster.source;
    ChosenPicture chosen;
    if (fromFile) {
        QString message;
        if (!ReadPosterPicture(QFile::decodeName(source.c_str()), layout_, chosen, message)) {
            Tell(user_, message);
            return;
        }
    } else if (!ReadChosen(poster, chosen, true)) {
        return;
    }
    if (chosen.pixels.pixels.isNull()) return;
    const QRectF frame = CentredFrame(chosen.pixels.pixels.size(), Panel());
    StartFraming(std::move(chosen), source, fromFile, frame, false, true);
}

void FilmPropertiesDialog::OnWhole(bool whole) {
    framer_->SetWhole(whole, ToQColor(CoverStyle.CouleurFondVelorine));
    MakeFramedPoster();
}

void FilmPropertiesDialog::ApplyFraming() {
    if (framingTimer_->isActive()) MakeFramedPoster();
}

void FilmPropertiesDialog::MakeFramedPoster() {
    framingTimer_->stop();
    if (!framing_) return;
    FailureReason reason;
    if (whole_->isChecked()) {
        // The whole picture, as it is taken without a frame; for the file beside the film, that
        // file as it is.
        std::unique_ptr<CImageObject> image = DecodePosterJpeg(framing_->whole.jpeg, reason);
        ChangePoster(
            framingFile_ ? PosterEdit() : PosterEdit::Chose(framing_->whole, framingSource_),
            std::move(image));
        return;
    }
    Poster framed;
    if (!FramePoster(framing_->pixels.pixels, framer_->Frame(), Panel(), framing_->pixels, framed,
                     reason)) {
        Tell(user_, tr("Impossible de cadrer l'image « %1 ».\n%2")
                        .arg(QDir::toNativeSeparators(QFile::decodeName(framingSource_.c_str())),
                             ReasonText(reason)));
        return;
    }
    PosterEdit edit = PosterEdit::Chose(framed, framingSource_);
    edit.framed = true;
    edit.frame = framer_->Frame();
    ChangePoster(std::move(edit), std::move(framed.image));
}

void FilmPropertiesDialog::OnRemove() {
    EndFraming();
    PosterEdit edit;
    // Only a file beside the film has anything to take away at the save.
    if (document_.PosterFileThere()) edit.change = PosterEdit::Change::Removed;
    ChangePoster(std::move(edit), nullptr);
}

void FilmPropertiesDialog::ChangePoster(PosterEdit edit, std::unique_ptr<CImageObject> image) {
    document_.SetPoster(std::move(edit), std::move(image));
    ShowPoster();
}

void FilmPropertiesDialog::ShowPoster() {
    thumbnail_->update();
    posterText_->setText(PosterDescription(document_));
    thumbnail_->setAccessibleDescription(posterText_->text());
    // What can be framed: a poster of another shape than the panel's, not being framed here.
    const PosterEdit& poster = document_.PosterChange();
    CImageObject* image = document_.Doc().m_pAffiche.get();
    QSize shape;
    if (poster.change == PosterEdit::Change::Chosen)
        shape = QSize(poster.sourceWidth, poster.sourceHeight);
    else if (poster.change == PosterEdit::Change::None && image)
        shape = QSize(image->GetWidth(), image->GetHeight());
    const bool frameable = !framing_ && !shape.isEmpty() && !HasPanelShape(shape, Panel());
    if ((remove_->hasFocus() && !document_.HasPoster()) || (frame_->hasFocus() && !frameable))
        choose_->setFocus();
    remove_->setEnabled(document_.HasPoster());
    frame_->setEnabled(frameable);
}

void FilmPropertiesDialog::Restore() {
    hintTimer_->stop();
    framingTimer_->stop();
    document_.CancelPreview();
}

bool EditFilmProperties(FilmDocument& document, UserInteraction& user, QWidget* parent,
                        const CoverLayout& layout, std::optional<PictureToFrame> picture) {
    // What was under way elsewhere is kept first: the dialog's step is its own.
    document.FinishEditing();
    document.CommitPreview();
    FilmPropertiesDialog dialog(document, user, parent, layout);
    if (picture) dialog.Frame(std::move(*picture));
    if (user.RunModal(dialog) == QDialog::Accepted) {
        dialog.ApplyFraming();
        document.CommitPreview();
        return true;
    }
    dialog.Restore();
    return false;
}

}  // namespace velorine
