// Files dropped on the main window: .Film files (one or several) open as "&Ouvrir..." opens
// them, one collection file is imported as "I&mporter une collection..." imports it, and one
// picture dropped on a film's window becomes its poster as "Choisir..." makes it (the film is
// then modified). Anything else, and anything while the print preview shows, is refused: the
// pointer shows that it cannot be dropped there.
#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>

class QMimeData;

namespace velorine {

class CChildFrame;
class CMainFrame;
class UserInteraction;

class FileDrops : public QObject {
public:
    enum class Kind { Refused, Films, Poster, Collection };

    // Takes the drops of frame; open opens one film, import imports one collection, user tells
    // why a picture cannot be used.
    FileDrops(CMainFrame& frame, UserInteraction& user, std::function<void(const QString&)> open,
              std::function<void(const QString&)> import);

    // What dropping data at pos (in the frame's coordinates) does.
    Kind KindOf(const QMimeData& data, QPoint pos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the data is, whatever the place: a picture is told by its file's first bytes, read
    // once when the drag comes in.
    enum class Content { Other, Films, Picture, Collection };
    static Content ContentOf(const QMimeData& data);
    Kind KindAt(Content content, QPoint pos) const;
    CChildFrame* FilmWindowAt(QPoint pos) const;

    CMainFrame& frame_;
    UserInteraction& user_;
    std::function<void(const QString&)> open_;
    std::function<void(const QString&)> import_;
    Content dragged_ = Content::Other;
};

// The local files of a drop, none when any of it is something else (a web address, text).
QStringList DroppedFiles(const QMimeData& data);
// A film by its name: it ends in ".Film", in any case.
bool IsFilmFileName(const QString& path);
// A picture by its first bytes, read as pictures are (a regular file, without waiting).
bool IsPictureFile(const QString& path);

}  // namespace velorine
