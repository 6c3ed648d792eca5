#include "app/document/FilmDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/document/FilmHistory.h"
#include "image/ImageObject.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The step of one text, by field.
constexpr const char* kTextSteps[kFilmFieldCount] = {
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier le titre"),
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier le réalisateur"),
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier l'année"),
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier le pays"),
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier le genre"),
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier la durée"),
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier les acteurs"),
    QT_TRANSLATE_NOOP("FilmDocument", "Modifier le résumé"),
};

QString Translated(const char* text) { return QCoreApplication::translate("FilmDocument", text); }

// Two posters that save the same: the same change, and the same bytes for a picture.
bool SamePoster(const PosterEdit& a, const PosterEdit& b) {
    return a.change == b.change && (a.change != PosterEdit::Change::Chosen || a.jpeg == b.jpeg);
}

}  // namespace

FilmDocument::FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName, FilmLines lines)
    : doc_(std::move(doc)),
      pathName_(std::move(pathName)),
      history_(std::make_unique<FilmHistory>(
          [this](FilmChange& change, bool undo) { Apply(change, undo); })) {
    // The cover shows what the lines read as: the file may have changed between the two reads.
    if (lines.HasFile() || pathName_.isEmpty()) {
        static_cast<FilmRecord&>(*doc_) = lines.Record();
        doc_->m_nReplacedCharacters = lines.ReplacedCharacters();
    }
    edit_ = FilmEdit(std::move(lines));
    committedTexts_ = edit_.Texts();
    SetTitle();
}

FilmDocument::~FilmDocument() = default;

std::shared_ptr<FilmDocument> FilmDocument::New() {
    return std::make_shared<FilmDocument>(std::make_unique<CVelorineDoc>(), QString());
}

namespace {

// The film at path as the cover shows it, and its lines.
bool ReadFilmFile(const QString& path, std::unique_ptr<CVelorineDoc>& doc, FilmLines& lines,
                  FailureReason& reason) {
    auto read = std::make_unique<CVelorineDoc>();
    if (!read->OnOpenDocument(LocalPath(path), reason) ||
        !FilmLines::Load(LocalPath(path), lines, reason))
        return false;
    doc = std::move(read);
    return true;
}

}  // namespace

std::shared_ptr<FilmDocument> FilmDocument::Open(const QString& path, FailureReason& reason) {
    std::unique_ptr<CVelorineDoc> doc;
    FilmLines lines;
    if (!ReadFilmFile(path, doc, lines, reason)) return nullptr;
    return std::make_shared<FilmDocument>(std::move(doc), path, std::move(lines));
}

void FilmDocument::SetTitle() {
    title_ = pathName_.isEmpty() ? tr("Sans titre") : QFileInfo(pathName_).fileName();
}

QString FilmDocument::ShownTitle() const { return IsModified() ? title_ + u'*' : title_; }

void FilmDocument::AddWindow(QObject* window) {
    windows_.push_back(window);
    emit titleChanged();
}

void FilmDocument::RemoveWindow(QObject* window) {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (found == windows_.end()) return;
    windows_.erase(found);
    emit titleChanged();
}

QString FilmDocument::WindowTitle(const QObject* window) const {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (windows_.size() < 2 || found == windows_.end()) return ShownTitle();
    return ShownTitle() + QStringLiteral(":%1").arg(found - windows_.begin() + 1);
}

void FilmDocument::UpdateAllViews() { emit changed(); }

void FilmDocument::OnCloseDocument() {
    if (!closing_ && !SaveModified()) return;
    closing_ = true;
    emit closeRequested();
}

void FilmDocument::ShowTexts(FilmTexts texts) {
    edit_.SetTexts(std::move(texts));
    static_cast<FilmRecord&>(*doc_) = edit_.Record();
}

void FilmDocument::SetTexts(FilmTexts texts) {
    const bool wasModified = IsModified();
    ShowTexts(std::move(texts));
    emit changed();
    ModifiedMayHaveChanged(wasModified);
}

void FilmDocument::SetPoster(PosterEdit poster, std::unique_ptr<CImageObject> image) {
    const bool wasModified = IsModified();
    // The last step's poster waits aside while others are tried.
    if (!posterPreview_) {
        committedPoster_ = std::move(poster_);
        committedImage_ = std::move(doc_->m_pAffiche);
        posterPreview_ = true;
    }
    poster_ = std::move(poster);
    doc_->m_pAffiche = std::move(image);
    emit changed();
    ModifiedMayHaveChanged(wasModified);
}

bool FilmDocument::HasPreview() const {
    return posterPreview_ || ChangedFields(committedTexts_, edit_.Texts()) != 0;
}

void FilmDocument::CancelPreview() {
    if (!HasPreview()) return;
    const bool wasModified = IsModified();
    ShowTexts(committedTexts_);
    if (posterPreview_) {
        poster_ = std::move(committedPoster_);
        doc_->m_pAffiche = std::move(committedImage_);
        posterPreview_ = false;
    }
    emit changed();
    ModifiedMayHaveChanged(wasModified);
}

void FilmDocument::CommitPreview() {
    auto change = std::make_shared<FilmChange>();
    change->fields = ChangedFields(committedTexts_, edit_.Texts());
    change->before = PickFields(committedTexts_, change->fields);
    change->after = PickFields(edit_.Texts(), change->fields);
    if (posterPreview_ && !SamePoster(committedPoster_, poster_)) {
        change->poster = true;
        change->name = StepName(change->fields, true);
        change->posterSide = std::move(committedPoster_);
        change->posterImage = std::move(committedImage_);
    } else {
        change->name = StepName(change->fields, false);
    }
    posterPreview_ = false;
    committedPoster_ = PosterEdit();
    committedImage_.reset();
    committedTexts_ = edit_.Texts();
    if (change->fields != 0 || change->poster) history_->Push(std::move(change));
}

QString FilmDocument::StepName(FilmFieldSet fields, bool poster) const {
    if (poster && fields == 0) {
        if (!doc_->m_pAffiche && poster_.change != PosterEdit::Change::Chosen)
            return Translated(QT_TRANSLATE_NOOP("FilmDocument", "Retirer l'affiche"));
        // The same picture as before, or the file beside the film, framed anew.
        const bool samePicture = poster_.change == PosterEdit::Change::Chosen &&
                                 ((committedPoster_.change == PosterEdit::Change::Chosen &&
                                   committedPoster_.source == poster_.source) ||
                                  (committedPoster_.change == PosterEdit::Change::None &&
                                   poster_.source == doc_->m_strPosterPath));
        return samePicture ? Translated(QT_TRANSLATE_NOOP("FilmDocument", "Cadrer l'affiche"))
                           : Translated(QT_TRANSLATE_NOOP("FilmDocument", "Changer l'affiche"));
    }
    if (!poster)
        for (FilmField field : kFilmFields)
            if (fields == FieldBit(field)) return Translated(kTextSteps[std::size_t(field)]);
    return Translated(QT_TRANSLATE_NOOP("FilmDocument", "Modifier les propriétés du film"));
}

void FilmDocument::Undo() {
    FinishEditing();
    CommitPreview();
    history_->Stack().undo();
}

void FilmDocument::Redo() {
    FinishEditing();
    CommitPreview();
    history_->Stack().redo();
}

void FilmDocument::Apply(FilmChange& change, bool undo) {
    const bool wasModified = IsModified();
    // Nothing is under way when the history moves: Undo and Redo keep it first.
    CancelPreview();
    FilmTexts texts = edit_.Texts();
    PutFields(texts, undo ? change.before : change.after, change.fields);
    ShowTexts(texts);
    committedTexts_ = std::move(texts);
    if (change.poster) {
        std::swap(poster_, change.posterSide);
        std::swap(doc_->m_pAffiche, change.posterImage);
    }
    emit changed();
    ModifiedMayHaveChanged(wasModified);
}

bool FilmDocument::HasPoster() const {
    switch (poster_.change) {
        case PosterEdit::Change::Chosen:
            return true;
        case PosterEdit::Change::Removed:
            return false;
        case PosterEdit::Change::None:
            break;
    }
    // A file that gives no picture is still there to be taken away.
    return doc_->m_pAffiche || PosterFileThere();
}

bool FilmDocument::PosterFileThere() const {
    return doc_->m_posterState != CVelorineDoc::PosterState::kAbsent;
}

bool FilmDocument::IsModified() const {
    return edit_.IsModified() || poster_.change != PosterEdit::Change::None;
}

void FilmDocument::ModifiedMayHaveChanged(bool wasModified) {
    if (IsModified() != wasModified) emit titleChanged();
}

void FilmDocument::KeepPosterFileInHistory() {
    bool wanted = false;
    history_->ForEachChange([&](FilmChange& change) {
        wanted = wanted || (change.poster && change.posterSide.change == PosterEdit::Change::None);
    });
    if (!wanted) return;
    // The file beside the film, as a picture chosen; no file, or none that can be read back, is
    // no poster.
    PosterEdit file;
    file.change = PosterEdit::Change::Removed;
    std::string bytes;
    if (PosterFileThere() &&
        ReadRegularFile(doc_->m_strPosterPath, kMaxPosterSourceBytes, bytes) == 0) {
        file.change = PosterEdit::Change::Chosen;
        file.jpeg = std::move(bytes);
        file.source = doc_->m_strPosterPath;
        file.format = "JPEG";
        file.copied = true;
    }
    history_->ForEachChange([&](FilmChange& change) {
        if (!change.poster || change.posterSide.change != PosterEdit::Change::None) return;
        CImageObject* image = change.posterImage.get();
        change.posterSide = file;
        if (image && file.change == PosterEdit::Change::Chosen) {
            change.posterSide.sourceWidth = change.posterSide.width = image->GetWidth();
            change.posterSide.sourceHeight = change.posterSide.height = image->GetHeight();
        }
    });
}

void FilmDocument::MarkSaved(const QString& path, const FilmWrite& write, bool savedPoster) {
    pathName_ = path;
    doc_->SetPathName(LocalPath(path));
    SetTitle();
    edit_.MarkSaved(write);
    static_cast<FilmRecord&>(*doc_) = write.record;
    doc_->m_nReplacedCharacters = write.replacedCharacters;
    committedTexts_ = edit_.Texts();
    if (savedPoster) poster_ = PosterEdit();
    // What is beside the film now, unless a chosen poster is still to be written.
    if (poster_.change == PosterEdit::Change::None) doc_->LoadPoster(LocalPath(path));
    if (savedPoster) history_->Stack().setClean();
    emit changed();
    emit titleChanged();
}

bool FilmDocument::Revert(FailureReason& reason) {
    std::unique_ptr<CVelorineDoc> doc;
    FilmLines lines;
    if (!ReadFilmFile(pathName_, doc, lines, reason)) return false;
    doc_ = std::move(doc);
    static_cast<FilmRecord&>(*doc_) = lines.Record();
    doc_->m_nReplacedCharacters = lines.ReplacedCharacters();
    edit_ = FilmEdit(std::move(lines));
    poster_ = PosterEdit();
    committedTexts_ = edit_.Texts();
    posterPreview_ = false;
    committedPoster_ = PosterEdit();
    committedImage_.reset();
    history_->Stack().clear();
    emit changed();
    emit titleChanged();
    return true;
}

void FilmDocument::SetSaveModified(std::function<bool(FilmDocument&)> saveModified) {
    saveModified_ = std::move(saveModified);
}

bool FilmDocument::SaveModified() {
    if (!IsModified() || !saveModified_) return true;
    return saveModified_(*this);
}

bool FilmDocument::CanCloseFrame(const QObject* window) {
    const bool last = windows_.size() == 1 && windows_.front() == window;
    return closing_ || !last || SaveModified();
}

}  // namespace velorine
