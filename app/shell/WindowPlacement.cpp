#include "app/shell/WindowPlacement.h"

#include <QDataStream>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "platform/ProfileFile.h"

namespace velorine {

namespace {

// A section of its own: "Settings" holds the appearance keys alone.
constexpr const char* kSection = "Fenetre";
constexpr const char* kKey = "Placement";

// Whether geometry holds what QWidget::saveGeometry writes (versions 1 to 3 of its form), read
// whole: Qt restores a value cut short or made up as best it can, into any size or state.
bool IsSavedGeometry(const QByteArray& geometry) {
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal;
    qint32 screen = 0;
    quint8 maximised = 0, fullScreen = 0;
    in >> magic >> major >> minor >> frame >> normal >> screen >> maximised >> fullScreen;
    return in.status() == QDataStream::Ok && magic == 0x1D9D0CB && major >= 1 && major <= 3 &&
           !fullScreen && frame.isValid() && normal.isValid();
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
    // Qt moves a restored geometry that lies off every screen back onto the nearest one.
    if (IsSavedGeometry(geometry) && window.restoreGeometry(geometry)) {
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
