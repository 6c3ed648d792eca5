/*
 * Holds one open film: the document its views draw from, the editable lines of its file, the
 * pending poster change and the windows showing it. Edits go into edit_ or poster_ and are
 * mirrored into doc_, then changed() makes the views redraw and titleChanged() renews the
 * captions. The film counts as modified while either the lines or the poster differ from what was
 * saved, and closing consults that state.
 */
#include "app/document/FilmDocument.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "image/ImageObject.h"

namespace velorine {

namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

FilmDocument::FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName, FilmLines lines)
    : doc_(std::move(doc)), pathName_(std::move(pathName)) {
    // The cover shows what the lines read as: the file may have changed between the two reads.
    if (lines.HasFile() || pathName_.isEmpty()) {
        // Assigning through the base class replaces only the film's record; the poster and the
        // path that doc_ holds stay.
        static_cast<FilmRecord&>(*doc_) = lines.Record();
        doc_->m_nReplacedCharacters = lines.ReplacedCharacters();
    }
    edit_ = FilmEdit(std::move(lines));
    SetTitle();
}

std::shared_ptr<FilmDocument> FilmDocument::New() {
    return std::make_shared<FilmDocument>(std::make_unique<CVelorineDoc>(), QString());
}

namespace {

// The film at path as the cover shows it, and its lines.
bool ReadFilmFile(const QString& path, std::unique_ptr<CVelorineDoc>& doc, FilmLines& lines,
                  FailureReason& reason) {
    // The document is handed out only once both reads have succeeded, so a failed Revert leaves
    // the one in use as it was.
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
    // A window may leave twice, once on closing and again from its destructor; the second call
    // finds nothing and signals nothing.
    if (found == windows_.end()) return;
    windows_.erase(found);
    emit titleChanged();
}

QString FilmDocument::WindowTitle(const QObject* window) const {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (windows_.size() < 2 || found == windows_.end()) return ShownTitle();
    // Numbers follow the opening order from 1: with three windows on a modified film, the second
    // is titled with the name, then "*:2".
    return ShownTitle() + QStringLiteral(":%1").arg(found - windows_.begin() + 1);
}

void FilmDocument::UpdateAllViews() { emit changed(); }

void FilmDocument::OnCloseDocument() {
    // A refusal leaves the document open with closing_ unset. Once agreed, the flag must be set
    // before the signal, since each window then calls CanCloseFrame and would otherwise ask again.
    if (!closing_ && !SaveModified()) return;
    closing_ = true;
    emit closeRequested();
}

void FilmDocument::SetTexts(FilmTexts texts) {
    // Taken before the edit, to be compared afterwards: the title is signalled only when its
    // asterisk appears or goes.
    const bool wasModified = IsModified();
    edit_.SetTexts(std::move(texts));
    static_cast<FilmRecord&>(*doc_) = edit_.Record();
    emit changed();
    ModifiedMayHaveChanged(wasModified);
}

// Puts a poster change and its picture in place and returns the picture shown until now, which the
// caller then owns and can keep for undoing. The image may be null, as for a removed poster.
std::unique_ptr<CImageObject> FilmDocument::SetPoster(PosterEdit poster,
                                                      std::unique_ptr<CImageObject> image) {
    const bool wasModified = IsModified();
    poster_ = std::move(poster);
    std::unique_ptr<CImageObject> shown = std::move(doc_->m_pAffiche);
    doc_->m_pAffiche = std::move(image);
    emit changed();
    ModifiedMayHaveChanged(wasModified);
    return shown;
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

void FilmDocument::MarkSaved(const QString& path, const FilmWrite& write, bool savedPoster) {
    // The path comes first because the title is made from it. A poster change that was not saved
    // stays pending, so the film still counts as modified and its picture is not reloaded from
    // disk.
    pathName_ = path;
    doc_->SetPathName(LocalPath(path));
    SetTitle();
    edit_.MarkSaved(write);
    static_cast<FilmRecord&>(*doc_) = write.record;
    doc_->m_nReplacedCharacters = write.replacedCharacters;
    if (savedPoster) poster_ = PosterEdit();
    // What is beside the film now, unless a chosen poster is still to be written.
    if (poster_.change == PosterEdit::Change::None) doc_->LoadPoster(LocalPath(path));
    emit changed();
    // Signalled without comparing, as the name itself may be new even when the modified state is
    // not.
    emit titleChanged();
}

bool FilmDocument::Revert(FailureReason& reason) {
    std::unique_ptr<CVelorineDoc> doc;
    FilmLines lines;
    if (!ReadFilmFile(pathName_, doc, lines, reason)) return false;
    // The old document is destroyed here along with its picture, so pointers into it must not be
    // kept across a Revert. The windows and the save callback belong to this object and remain.
    doc_ = std::move(doc);
    static_cast<FilmRecord&>(*doc_) = lines.Record();
    doc_->m_nReplacedCharacters = lines.ReplacedCharacters();
    edit_ = FilmEdit(std::move(lines));
    poster_ = PosterEdit();
    emit changed();
    emit titleChanged();
    return true;
}

void FilmDocument::SetSaveModified(std::function<bool(FilmDocument&)> saveModified) {
    saveModified_ = std::move(saveModified);
}

bool FilmDocument::SaveModified() {
    // True means that closing may go on: nothing to save, no callback installed, or the callback's
    // own consent.
    if (!IsModified() || !saveModified_) return true;
    return saveModified_(*this);
}

bool FilmDocument::CanCloseFrame(const QObject* window) {
    // Only the last window asks: with two open, either closes freely, and the one left then has to
    // settle the changes.
    const bool last = windows_.size() == 1 && windows_.front() == window;
    return closing_ || !last || SaveModified();
}

}  // namespace velorine
