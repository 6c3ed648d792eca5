// The case every cover is made for: the video cassette (the default), a DVD, slim DVD, Blu-ray
// or CD case, or a custom size. One setting for every window of every film, and for printing,
// the preview, the export and the calibration page; kept in the profile's section [Boitier]
// (Nom, and SurMesure for the custom size, remembered while another case is chosen). Those who
// draw follow it through changed().
#pragma once

#include <QObject>

#include "cover/CoverCases.h"

namespace velorine {

class ProfileFile;

class CoverCaseSetting : public QObject {
    Q_OBJECT
public:
    CoverCaseSetting();

    const CaseChoice& Choice() const { return choice_; }
    const CoverLayout& Layout() const { return layout_; }
    // A preset by its id (Custom: the custom size remembered).
    void Choose(CoverCase id);
    // The custom case, of size, made the case; a size beyond the bounds is refused (false).
    bool ChooseCustom(const CaseSize& size);

    // A name or size that is none of the program's (a hand-edited profile) leaves it as it is.
    // Nothing is written while the video cassette is chosen over a profile that never had a
    // case.
    void Read(const ProfileFile& profile);
    void Write(ProfileFile& profile) const;

signals:
    void changed();

private:
    void Set(const CaseChoice& choice);

    CaseChoice choice_;
    CoverLayout layout_;
};

}  // namespace velorine
