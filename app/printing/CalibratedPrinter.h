// The program's printer, with the corrections measured on paper for each printer by its name
// (the profile's section [Impression]): a page printed or previewed on it is drawn where the
// correction of the printer chosen puts it. A file printed to is never corrected. It also holds
// the case the program prints (CoverCaseSetting's), which every page printed, previewed or
// calibrated on it draws.
#pragma once

#include <QPrinter>
#include <QString>

#include "cover/CoverLayout.h"
#include "platform/FailureReason.h"
#include "platform/ProfileFile.h"
#include "render/PageCorrection.h"

namespace velorine {

class CalibratedPrinter : public QPrinter {
public:
    explicit CalibratedPrinter(PrinterMode mode = ScreenResolution) : QPrinter(mode) {}

    // The correction of the printer now chosen; none for a file.
    PageCorrection Correction() const;
    // The name of the printer now chosen, empty for a file.
    QString CalibratedName() const;
    PageCorrection CorrectionOf(const QString& printer) const;

    // The corrections of the profile, as it holds them now.
    void ReadCorrections(const ProfileFile& profile) { corrections_ = profile; }
    // Stores printer's correction in the profile at profilePath and here; false with the
    // reason when the profile cannot be written (nothing changes then).
    bool SaveCorrection(const std::string& profilePath, const QString& printer,
                        const PageCorrection& correction, FailureReason& reason);

    const CoverLayout& Layout() const { return layout_; }
    void SetLayout(const CoverLayout& layout) { layout_ = layout; }

private:
    ProfileFile corrections_;
    CoverLayout layout_ = VideoCassetteLayout();
};

// What the page drawn on printer is corrected by: its printer's correction when it is the
// program's printer, none otherwise.
PageCorrection CorrectionFor(const QPrinter& printer);
// The case printed on printer: the program's printer's, the video cassette on any other.
const CoverLayout& LayoutFor(const QPrinter& printer);

// The profile's key of a printer: its name, with the characters a key cannot hold ('%', '=',
// line breaks, a '[' or ';' or blank in front, blanks at the end) as %XX.
std::string PrinterKey(const QString& printer);

}  // namespace velorine
