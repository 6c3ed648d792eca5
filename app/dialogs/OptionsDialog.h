// The Options dialog: edits a copy of the appearance settings and of the background picture;
// OnOptions (app/shell/SettingsCommands.h) commits them when the user accepts.
#pragma once

#include <QDialog>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "image/ImageObject.h"
#include "platform/Gdi.h"
#include "platform/qt/DibImageCache.h"
#include "settings/CoverStyle.h"

class QLabel;
class QPainter;

namespace velorine {

class UserInteraction;

// The Options dialog's controls by id (OK and Cancel are IDOK and IDCANCEL).
enum OptionsControlId {
    IDC_BACKGROUND_CHANGE = 1001,
    IDC_BACKGROUND_PREVIEW = 1002,
    // The colour rows: swatch 1003 + 2 i, button 1004 + 2 i, i = 0 .. 11.
    IDC_FIRST_SWATCH = 1003,
    IDC_FIRST_COLOUR_CHANGE = 1004,
    IDC_IMAGE_DE_FOND = 1032,
    IDC_NB_X_MOSAIQUE = 1034,
    IDC_NB_Y_MOSAIQUE = 1035,
    IDC_MOSAIQUE_GROUP = 1037,
    IDC_HORIZONTAL_LABEL = 1038,
    IDC_VERTICAL_LABEL = 1039,
    IDC_PROBLEME_TITRE = 1040,
    // The cover's own words: the director's and the cast's.
    IDC_PREFIXE_REALISATEUR = 1041,
    IDC_PREFIXE_ACTEURS = 1042,
};

// CoverStyleRecord as the dialog holds it: the tile counts have the edit boxes' 16-bit width.
struct OptionsStyleRecord {
    COLORREF CouleurFondVelorine = 0;
    COLORREF CouleurTourVelorine = 0;
    COLORREF CouleurFondPetiteAffiche = 0;
    COLORREF CouleurTourPetiteAffiche = 0;
    COLORREF CouleurTitreTranche = 0;
    COLORREF CouleurTitre = 0;
    COLORREF CouleurRealisateur = 0;
    COLORREF CouleurActeurs = 0;
    COLORREF CouleurResume = 0;
    COLORREF CouleurAnnee = 0;
    COLORREF CouleurPays = 0;
    COLORREF CouleurType = 0;
    COLORREF CouleurDuree = 0;
    std::int16_t NbXMosaique = 0;
    std::int16_t NbYMosaique = 0;
    std::int32_t IsFondImage = 0;
    std::int32_t ProblemeTitre = 0;
    std::string PrefixeRealisateur;
    std::string PrefixeActeurs;
};

// The tile counts keep their low 16 bits.
OptionsStyleRecord ToOptionsStyle(const CoverStyleRecord& style);
// Every field into the settings, the tile counts sign-extended.
void CopyOptionsStyle(const OptionsStyleRecord& from, CoverStyleRecord& to);

class COptionsDialog : public QDialog {
    Q_OBJECT

public:
    // user answers the colour and picture choosers and shows the refusals of OK.
    explicit COptionsDialog(UserInteraction& user, QWidget* parent = nullptr);
    ~COptionsDialog() override;

    // The control of a template id, null for an unknown id.
    QWidget* GetDlgItem(int id) const;

    // OK: the controls' values into m_style, validated; the dialog closes only when they pass.
    void accept() override;

    std::int32_t m_bModified = 0;
    OptionsStyleRecord m_style;
    CImageObject m_image;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The controls of the template at their places; all of them, in template order.
    std::vector<QWidget*> CreateControls();
    // Towards the controls, or back from them with validation; false when a value is refused
    // (the user has been told and the focus is in the box).
    bool DoDataExchange(bool saveAndValidate);
    bool ExchangeTileCount(int id, std::int16_t& value, bool saveAndValidate);
    void ExchangeText(int id, std::string& value, bool saveAndValidate);
    bool ImageDeFondTicked() const;
    void EnableMosaicGroup();
    void OnBackgroundChange();
    void OnColourChange(COLORREF OptionsStyleRecord::*field);
    void OnCheckBox();
    void Changed();
    // What a screen reader says of the colours, the background and the counts.
    void NameControls();
    void PaintPreview(QPainter& painter);
    void PaintSwatch(QPainter& painter, COLORREF colour);

    UserInteraction& user_;
    int dpi_ = 96;
    std::map<int, QWidget*> controls_;
    std::vector<QLabel*> colourLabels_;  // each colour row's, in the rows' order
    DibImageCache previewImages_;
};

}  // namespace velorine
