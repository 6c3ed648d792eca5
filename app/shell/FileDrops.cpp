/*
 * Watches the main window's drag events through an event filter and turns a drop into opening,
 * importing or setting a poster. What is dragged is worked out once, as the drag enters, and kept
 * in dragged_; each move then only combines it with the pointer's place. The drop works both out
 * afresh, answers the drag at once and leaves the real work to a timer that fires when control is
 * back in the event loop.
 */
#include "app/shell/FileDrops.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "app/document/ChildFrame.h"
#include "app/editing/PosterChoice.h"
#include "app/importing/CollectionImport.h"
#include "app/shell/MainFrame.h"
#include "platform/RegularFile.h"
#include "poster/PictureCodec.h"
#include "poster/PosterImport.h"

namespace velorine {

// The frame and the user interaction are kept by reference and must outlive this object. It has no
// QObject parent, so whoever creates it owns it.
FileDrops::FileDrops(CMainFrame& frame, UserInteraction& user,
                     std::function<void(const QString&)> open,
                     std::function<void(const QString&)> import)
    : frame_(frame), user_(user), open_(std::move(open)), import_(std::move(import)) {
    // Without this Qt sends the frame no drag events, and the filter would have nothing to see.
    frame_.setAcceptDrops(true);
    frame_.installEventFilter(this);
}

QStringList DroppedFiles(const QMimeData& data) {
    QStringList files;
    if (!data.hasUrls()) return files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) return {};
        files << url.toLocalFile();
    }
    return files;
}

bool IsFilmFileName(const QString& path) {
    return path.endsWith(QStringLiteral(".film"), Qt::CaseInsensitive);
}

// Up to 12 bytes are enough for the test. A shorter file ends the loop early and is judged by the
// bytes it has; a read error at any point makes the answer no.
bool IsPictureFile(const QString& path) {
    RegularFileInput file(QFile::encodeName(path).toStdString(), kMaxPosterSourceBytes);
    std::string head;
    for (int i = 0; i < 12 && file.Error() == 0; ++i) {
        const int byte = file.Bytes().ReadByte();
        if (byte < 0) break;
        head += char(byte);
    }
    return file.Error() == 0 && HasPictureSignature(head);
}

CChildFrame* FileDrops::FilmWindowAt(QPoint pos) const {
    // childAt gives the innermost widget under the point, often something inside the film's
    // window, so the search climbs through the parents until it meets the window itself.
    for (QWidget* widget = frame_.childAt(pos); widget; widget = widget->parentWidget())
        if (auto* child = qobject_cast<CChildFrame*>(widget)) return child;
    return nullptr;
}

FileDrops::Content FileDrops::ContentOf(const QMimeData& data) {
    const QStringList files = DroppedFiles(data);
    // Must come first: all_of is true of an empty list, which would pass for films.
    if (files.isEmpty()) return Content::Other;
    // Films are told by name alone, before any file is read. A film dropped together with a
    // picture fails here and, being two files, is refused below.
    if (std::all_of(files.begin(), files.end(), IsFilmFileName)) return Content::Films;
    if (files.size() != 1) return Content::Other;
    if (IsCollectionFile(files.front())) return Content::Collection;
    if (IsPictureFile(files.front())) return Content::Picture;
    return Content::Other;
}

FileDrops::Kind FileDrops::KindAt(Content content, QPoint pos) const {
    if (frame_.Preview()) return Kind::Refused;
    switch (content) {
        case Content::Films:
            return Kind::Films;
        case Content::Collection:
            return Kind::Collection;
        case Content::Picture:
            return FilmWindowAt(pos) ? Kind::Poster : Kind::Refused;
        case Content::Other:
            break;
    }
    return Kind::Refused;
}

FileDrops::Kind FileDrops::KindOf(const QMimeData& data, QPoint pos) const {
    return KindAt(ContentOf(data), pos);
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the event go on to its usual handling; returning true, as the drag
    // cases do, stops it here.
    if (watched != &frame_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Told again at each move: a picture is taken only over a film's window.
            auto* move = static_cast<QDragMoveEvent*>(event);
            if (event->type() == QEvent::DragEnter) dragged_ = ContentOf(*move->mimeData());
            if (KindAt(dragged_, move->position().toPoint()) == Kind::Refused)
                move->ignore();
            else
                move->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QPoint pos = drop->position().toPoint();
            const QStringList files = DroppedFiles(*drop->mimeData());
            const Kind kind = KindOf(*drop->mimeData(), pos);
            dragged_ = Content::Other;
            if (kind == Kind::Refused) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // After the drop: the program that dragged waits for its end, and a message box
            // may come up.
            QPointer<CChildFrame> child = FilmWindowAt(pos);
            // The event and its data are gone when this runs, so the file names and kind are
            // captured by value. The film's window is held by a QPointer: if it closes meanwhile,
            // the picture is dropped without effect. With this as context, the call is cancelled
            // if the object is destroyed first.
            QTimer::singleShot(0, this, [this, kind, files, child] {
                if (kind == Kind::Films) {
                    for (const QString& file : files) open_(file);
                } else if (kind == Kind::Collection) {
                    import_(files.front());
                } else if (child) {
                    frame_.ActivateChildFrame(child);
                    UsePictureAsPoster(*child->GetDocument(), files.front(), user_, &frame_);
                }
            });
            return true;
        }
        default:
            return false;
    }
}

}  // namespace velorine
