// How the cover views show their cover: at its physical size where the display's size puts it
// (the default), fitted to its window, or zoomed in steps. One setting for every window of
// every film, kept in the profile; the views follow it through changed().
#pragma once

#include <QObject>

namespace velorine {

class ProfileFile;

enum class ViewMode { PhysicalSize, Fit, Zoom };

class ViewZoom : public QObject {
    Q_OBJECT
public:
    // Zoom percentages: of the physical size, in steps from the smallest to the largest.
    static constexpr int kMinPercent = 25;
    static constexpr int kMaxPercent = 400;
    static constexpr int kStep = 25;

    ViewMode Mode() const { return mode_; }
    // The zoom mode's percentage (100 until a zoom is chosen).
    int Percent() const { return percent_; }

    void SetPhysicalSize();
    void SetFit();
    // Clamped to the steps' range.
    void SetZoom(int percent);
    // The next step above or below shown, the percentage a view shows now (a fitted window's
    // is anything): zoom mode from then on.
    void ZoomIn(double shown);
    void ZoomOut(double shown);

    // The profile's section [Affichage], key Zoom: "reelle", "ajuster" or a percentage. A value
    // that is none of those (a hand-edited profile) leaves the mode as it is. The physical size
    // is written only over a value already there.
    void Read(const ProfileFile& profile);
    void Write(ProfileFile& profile) const;

signals:
    void changed();

private:
    void Set(ViewMode mode, int percent);

    ViewMode mode_ = ViewMode::PhysicalSize;
    int percent_ = 100;
};

}  // namespace velorine
