#include "app/shell/WindowPlacement.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "platform/ProfileFile.h"

namespace velorine {

namespace {

// A section of its own: "Settings" holds the appearance keys alone.
constexpr const char* kSection = "Fenetre";
constexpr const char* kKey = "Placement";

// Far beyond any screen: a coordinate past it was made up (and its sums could overflow).
constexpr int kCoordinateLimit = 1 << 20;

// What QWidget::saveGeometry wrote (versions 1 to 3 of its form), read whole: a value cut short
// or made up is none.
struct SavedGeometry {
    QRect frame, normal;  // the frame, and the window inside it when not maximised
    bool maximised = false;
};
std::optional<SavedGeometry> ReadSavedGeometry(const QByteArray& geometry) {
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal;
    qint32 screen = 0;
    quint8 maximised = 0, fullScreen = 0;
    in >> magic >> major >> minor >> frame >> normal >> screen >> maximised >> fullScreen;
    const auto plausible = [](const QRect& r) {
        for (const int c : {r.left(), r.top(), r.right(), r.bottom()})
            if (c < -kCoordinateLimit || c > kCoordinateLimit) return false;
        return r.isValid();
    };
    if (in.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3 ||
        fullScreen || !plausible(frame) || !plausible(normal))
        return std::nullopt;
    return SavedGeometry{frame, normal, maximised != 0};
}

// The window manager's frame around the window, as the last run saw it; a likely one when the
// window was maximised then (its frame was the screen's).
QMargins FrameMargins(const SavedGeometry& saved) {
    const QMargins guess(8, 32, 8, 8);
    if (saved.maximised) return guess;
    const QMargins seen(
        saved.normal.left() - saved.frame.left(), saved.normal.top() - saved.frame.top(),
        saved.frame.right() - saved.normal.right(), saved.frame.bottom() - saved.normal.bottom());
    for (const int side : {seen.left(), seen.top(), seen.right(), seen.bottom()})
        if (side < 0 || side > 64) return guess;
    return seen;
}

// The window as large as it was, but no smaller than it may be (its minimum, which it takes
// whatever was saved) and no larger than the screen it was on (or the main one), and moved,
// frame and all, into its available area.
QRect WithinScreen(const QRect& window, const QMargins& frame, const QSize& minimum) {
    const QScreen* screen = QGuiApplication::screenAt(window.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return window;
    const QRect area = screen->availableGeometry();
    QRect framed = QRect(window.topLeft(), window.size().expandedTo(minimum)).marginsAdded(frame);
    framed.setWidth(std::min(framed.width(), area.width()));
    framed.setHeight(std::min(framed.height(), area.height()));
    framed.moveLeft(std::clamp(framed.left(), area.left(), area.right() - framed.width() + 1));
    framed.moveTop(std::clamp(framed.top(), area.top(), area.bottom() - framed.height() + 1));
    return framed.marginsRemoved(frame);
}

}  // namespace

QByteArray ReadWindowPlacement(const ProfileFile& profile) {
    const std::string value = profile.GetString(kSection, kKey, "");
    return QByteArray::fromBase64(QByteArray::fromStdString(value));
}

void WriteWindowPlacement(ProfileFile& profile, const QByteArray& geometry) {
    profile.SetString(kSection, kKey, geometry.toBase64().toStdString());
}

void ShowAtPlacement(QWidget& window, const QByteArray& geometry) {
    if (const std::optional<SavedGeometry> saved = ReadSavedGeometry(geometry)) {
        const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
        window.setGeometry(WithinScreen(saved->normal, FrameMargins(*saved), minimum));
        if (saved->maximised)
            window.showMaximized();
        else
            window.show();
        return;
    }
    // What the window comes back to when the user restores it from maximised: three quarters of
    // the screen, centred. The position is the frame's, so the title bar stays inside.
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.resize(area.size() * 3 / 4);
        window.move(area.center() - QPoint(area.width() * 3 / 8, area.height() * 3 / 8));
    }
    window.showMaximized();
}

}  // namespace velorine
