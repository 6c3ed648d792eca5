/*
 * Runs the options dialog on working copies: the constructor copies CoverStyle and the background
 * picture into members, builds the controls from a compile-time table, then loads their values.
 * The "Change" buttons edit m_style and m_image at once and end in Changed, whereas ticks, tile
 * counts and texts stay in their controls until accept collects them through DoDataExchange. The
 * preview and the swatches paint from the same members, so a repaint is enough to show a change.
 * Nothing here writes to CoverStyle or BackgroundImage; CopyOptionsStyle turns the dialog's record
 * back into a cover's.
 */
#include "app/dialogs/OptionsDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>

#include "app/dialogs/AccessibleNames.h"
#include "app/dialogs/DialogUnits.h"
#include "app/dialogs/ModalFrame.h"
#include "app/dialogs/ReasonText.h"
#include "app/dialogs/UserInteraction.h"
#include "platform/qt/QPainterSurface.h"
#include "settings/BackgroundImage.h"

namespace velorine {

namespace {

// A control that the dialog paints itself: the preview and the colour swatches.
class ControlCanvas : public QWidget {
public:
    // The callbacks given here capture the dialog, which is also the canvas's parent and so owns
    // it.
    ControlCanvas(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// A group box drawn as the dialog's template means it: the whole rectangle is the group, its
// etched frame runs through the middle of the title, which sits near the left end of the top
// line. (The widget styles put the title above a smaller frame.)
class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    // The etching is a Mid rectangle and a Light one shifted by a pixel. drawRect covers one pixel
    // more than the rectangle's width, hence the 2 taken off: in a box 100 pixels wide the first
    // spans pixels 0 to 98 and the second 1 to 99.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics metrics = fontMetrics();
        const int top = metrics.height() / 2;
        const QRect frame(0, top, width() - 2, height() - top - 2);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(frame);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.translated(1, 1));
        const int left = metrics.averageCharWidth();
        const QRect text(left, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        // Wipes the frame's top line behind the title, so it has to come after both rectangles and
        // before the text.
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, title());
    }
};

enum class Kind {
    DefaultButton,
    Button,
    GreyFrame,
    CheckBox,
    GroupBox,
    NumberEdit,
    TextEdit,
    Label,
    ColourLabel,  // right-aligned, centred vertically
};

// A control with id 0 is not entered in controls_, so GetDlgItem cannot find it; give an id to
// whatever the code must reach later.
struct ControlTemplate {
    int id = 0;  // 0: no id
    Kind kind = Kind::Label;
    const char* text = "";             // UTF-8
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

// The template's 205 units high, and below them the cover's words.
constexpr int kDialogWidthUnits = 316, kDialogHeightUnits = 241;
// These sizes serve both the template and the painting, so that what PaintPreview and PaintSwatch
// fill is exactly the widget.
constexpr int kPreviewWidthUnits = 82, kPreviewHeightUnits = 62;
constexpr int kSwatchWidthUnits = 40, kSwatchHeightUnits = 14;

// The template in its order, which is also the tab order: these controls, the twelve colour
// rows, then the controls after them.
constexpr ControlTemplate kBeforeColours[] = {
    {IDOK, Kind::DefaultButton, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "OK"), 259, 7, 50,
     14},
    {IDCANCEL, Kind::Button, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Cancel"), 259, 24, 50,
     14},
    {IDC_BACKGROUND_PREVIEW, Kind::GreyFrame, "", 157, 24, kPreviewWidthUnits, kPreviewHeightUnits},
    {IDC_BACKGROUND_CHANGE, Kind::Button, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Change"),
     107, 30, 40, 14},
};
// Two of these group boxes come after controls that lie inside them; CreateControls lowers the
// groups once everything exists.
constexpr ControlTemplate kAfterColours[] = {
    {IDC_IMAGE_DE_FOND, Kind::CheckBox,
     QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Image de Fond"), 33, 34, 63, 10},
    {0, Kind::GroupBox, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Options Fond"), 7, 15, 237,
     76},
    {IDC_NB_X_MOSAIQUE, Kind::NumberEdit, "", 59, 66, 23, 12},
    {IDC_NB_Y_MOSAIQUE, Kind::NumberEdit, "", 119, 66, 23, 12},
    {IDC_HORIZONTAL_LABEL, Kind::Label, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Horizontal"),
     23, 66, 32, 12},
    {IDC_VERTICAL_LABEL, Kind::Label, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Vertical"), 91,
     66, 24, 12},
    {IDC_MOSAIQUE_GROUP, Kind::GroupBox, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Mosaique"),
     15, 53, 137, 33},
    {IDC_PROBLEME_TITRE, Kind::CheckBox,
     QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Probleme titre"), 250, 48, 59, 15},
    {0, Kind::GroupBox, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Textes de la jaquette"), 7,
     203, 302, 31},
    {0, Kind::ColourLabel, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Avant le réalisateur"),
     12, 216, 70, 12},
    {IDC_PREFIXE_REALISATEUR, Kind::TextEdit, "", 85, 216, 70, 12},
    {0, Kind::ColourLabel, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Avant les acteurs"), 160,
     216, 70, 12},
    {IDC_PREFIXE_ACTEURS, Kind::TextEdit, "", 233, 216, 70, 12},
};

// A column of colour rows: where the label, the swatch and the "Change" button of a row start,
// and how wide its label is.
struct ColourColumn {
    int labelX, labelWidth, swatchX, buttonX;
};
// In the left column the label spans 7 to 70, the swatch 83 to 123 and the button 129 to 169; the
// right column begins at 176, clear of it.
constexpr ColourColumn kLeft{7, 63, 83, 129}, kRight{176, 35, 223, 269};

// Row i is swatch IDC_FIRST_SWATCH + 2 i, its label, and button IDC_FIRST_COLOUR_CHANGE + 2 i.
struct ColourRow {
    COLORREF OptionsStyleRecord::*field;
    const char* label;  // UTF-8
    ColourColumn column;
    int y;
};
// A row's position decides its ids, its swatch's colour and its entry in colourLabels_, so the
// table can be reordered as a whole but the ids move with it. CouleurFondVelorine has no row: the
// background's own button changes it.
constexpr ColourRow kColourRows[] = {
    {&OptionsStyleRecord::CouleurTourVelorine,
     QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Tour Velorine"), kLeft, 98},
    {&OptionsStyleRecord::CouleurFondPetiteAffiche,
     QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Fond Petite Affiche"), kLeft, 115},
    {&OptionsStyleRecord::CouleurTourPetiteAffiche,
     QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Tour Petite Affiche"), kLeft, 133},
    {&OptionsStyleRecord::CouleurTitreTranche,
     QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Titre Tranche"), kLeft, 149},
    {&OptionsStyleRecord::CouleurTitre, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Titre Dos"),
     kLeft, 166},
    {&OptionsStyleRecord::CouleurRealisateur,
     QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Réalisateur"), kLeft, 184},
    {&OptionsStyleRecord::CouleurActeurs, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Acteurs"),
     kRight, 98},
    {&OptionsStyleRecord::CouleurResume, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Résuné"),
     kRight, 115},
    {&OptionsStyleRecord::CouleurAnnee, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Année"),
     kRight, 132},
    {&OptionsStyleRecord::CouleurPays, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Pays"),
     kRight, 149},
    {&OptionsStyleRecord::CouleurType, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Genre"),
     kRight, 166},
    {&OptionsStyleRecord::CouleurDuree, QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Durée"),
     kRight, 184},
};
constexpr int kColourRowCount = int(std::size(kColourRows));

// Joins the three parts into one table at compile time: 4 controls before the colours, 3 for each
// of the 12 rows, 13 after, 53 in all. The array's size is computed from the parts, so a control
// added to one of them needs no other change here.
constexpr auto kTemplate = [] {
    std::array<ControlTemplate,
               std::size(kBeforeColours) + 3 * std::size(kColourRows) + std::size(kAfterColours)>
        controls{};
    std::size_t n = 0;
    for (const ControlTemplate& control : kBeforeColours) controls[n++] = control;
    for (int i = 0; i < kColourRowCount; ++i) {
        const ColourRow& row = kColourRows[i];
        const ColourColumn& at = row.column;
        const int swatch = IDC_FIRST_SWATCH + 2 * i, button = IDC_FIRST_COLOUR_CHANGE + 2 * i;
        const int y = row.y, h = kSwatchHeightUnits;  // the row is as high as its swatch
        controls[n++] = {swatch, Kind::GreyFrame, "", at.swatchX, y, kSwatchWidthUnits, h};
        // The label has no id; NameControls reaches it through colourLabels_ instead.
        controls[n++] = {0, Kind::ColourLabel, row.label, at.labelX, y, at.labelWidth, h};
        controls[n++] = {button,
                         Kind::Button,
                         QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Change"),
                         at.buttonX,
                         y,
                         40,
                         h};
    }
    for (const ControlTemplate& control : kAfterColours) controls[n++] = control;
    return controls;
}();

constexpr char kPictureFilter[] = QT_TRANSLATE_NOOP(
    "velorine::COptionsDialog",
    "Fichiers BMP (*.bmp)|*.bmp|Fichiers JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Fichiers GIF "
    "(*.gif)|*.gif|Fichiers PNG (*.png)|*.png|Tous les Fichiers (*.*)|*.*||");

constexpr char kNotAnInteger[] =
    QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Tapez un nombre entier.");
constexpr char kOutOfRange[] =
    QT_TRANSLATE_NOOP("velorine::COptionsDialog", "Tapez un nombre entier compris entre %1 et %2.");
constexpr int kMinTiles = 1, kMaxTiles = 100;

}  // namespace

// The values are matched to the fields by position, so this list must follow the order in which
// OptionsStyleRecord declares them. The colours share one type: two lines exchanged would still
// compile and swap two colours. The tile counts are cast because the dialog's record holds them in
// 16 bits.
OptionsStyleRecord ToOptionsStyle(const CoverStyleRecord& s) {
    return {s.CouleurFondVelorine,
            s.CouleurTourVelorine,
            s.CouleurFondPetiteAffiche,
            s.CouleurTourPetiteAffiche,
            s.CouleurTitreTranche,
            s.CouleurTitre,
            s.CouleurRealisateur,
            s.CouleurActeurs,
            s.CouleurResume,
            s.CouleurAnnee,
            s.CouleurPays,
            s.CouleurType,
            s.CouleurDuree,
            std::int16_t(s.NbXMosaique),
            std::int16_t(s.NbYMosaique),
            s.IsFondImage,
            s.ProblemeTitre,
            s.PrefixeRealisateur,
            s.PrefixeActeurs};
}

// The mirror of ToOptionsStyle, again by position, here in the order of CoverStyleRecord. It
// assigns a whole new record, so a field added there without a value in this list would be reset
// rather than kept.
void CopyOptionsStyle(const OptionsStyleRecord& f, CoverStyleRecord& to) {
    to = {f.CouleurFondVelorine,
          f.CouleurTourVelorine,
          f.CouleurFondPetiteAffiche,
          f.CouleurTourPetiteAffiche,
          f.CouleurTitreTranche,
          f.CouleurTitre,
          f.CouleurRealisateur,
          f.CouleurActeurs,
          f.CouleurResume,
          f.CouleurAnnee,
          f.CouleurPays,
          f.CouleurType,
          f.CouleurDuree,
          f.NbXMosaique,
          f.NbYMosaique,
          f.IsFondImage,
          f.ProblemeTitre,
          f.PrefixeRealisateur,
          f.PrefixeActeurs};
}

COptionsDialog::COptionsDialog(UserInteraction& user, QWidget* parent)
    : QDialog(parent, kModalFrameFlags), user_(user) {
    m_style = ToOptionsStyle(CoverStyle);
    if (BackgroundImage.IsValid())
        m_image.Load(BackgroundImage.GetFileName(), BackgroundImage.GetType());

    // The resolution and the font must be settled before CreateControls: the first turns the
    // template's units into pixels, the second is what labels and GrowToFit measure their texts
    // with.
    dpi_ = DialogDpi(*this);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    setWindowTitle(tr("Options"));

    // Wider where a language's words need it.
    const int grown = GrowToFit(CreateControls());
    // Only the width takes the growth, as GrowToFit moves and widens controls but never changes
    // their heights.
    setFixedSize(DialogUnitsToPixels(0, 0, kDialogWidthUnits, kDialogHeightUnits, dpi_).size() +
                 QSize(grown, 0));
    // The values go in first, because the two calls after it read whether "Image de Fond" is
    // ticked.
    DoDataExchange(false);
    EnableMosaicGroup();
    NameControls();
}

COptionsDialog::~COptionsDialog() = default;

// Goes through kTemplate once, creating, placing and registering each control and linking the tab
// order, then connects the signals, which need the ids registered. Returns every control, labels
// and frames included, since GrowToFit must be able to move them all.
std::vector<QWidget*> COptionsDialog::CreateControls() {
    QWidget* previousInTabOrder = nullptr;
    std::vector<QWidget*> groups, all;
    for (const ControlTemplate& t : kTemplate) {
        const QString text = *t.text ? tr(t.text) : QString();
        QWidget* control = nullptr;
        switch (t.kind) {
            case Kind::DefaultButton:
            case Kind::Button: {
                auto* button = new QPushButton(text, this);
                button->setAutoDefault(true);
                button->setDefault(t.kind == Kind::DefaultButton);
                control = button;
                break;
            }
            case Kind::GreyFrame:
                if (t.id == IDC_BACKGROUND_PREVIEW) {
                    control = new ControlCanvas(this, [this](QPainter& p) { PaintPreview(p); });
                } else {
                    // Undoes the numbering of the rows: id IDC_FIRST_SWATCH + 6 gives row 3,
                    // "Titre Tranche". The callback keeps the pointer to the field, not its
                    // colour, so each repaint shows the current value.
                    COLORREF OptionsStyleRecord::*field =
                        kColourRows[(t.id - IDC_FIRST_SWATCH) / 2].field;
                    control = new ControlCanvas(
                        this, [this, field](QPainter& p) { PaintSwatch(p, m_style.*field); });
                }
                break;
            case Kind::CheckBox:
                control = new QCheckBox(text, this);
                break;
            case Kind::GroupBox: {
                auto* group = new GroupFrame(text, this);
                // A group only frames its neighbours: it must not take their clicks.
                group->setAttribute(Qt::WA_TransparentForMouseEvents);
                groups.push_back(group);
                control = group;
                break;
            }
            case Kind::NumberEdit: {
                auto* edit = new QLineEdit(this);
                // Typing is held to digits, but an empty box or a number of any length still
                // passes; ExchangeTileCount deals with those.
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]*")), edit));
                control = edit;
                break;
            }
            case Kind::TextEdit:
                control = new QLineEdit(this);
                break;
            case Kind::Label:
            case Kind::ColourLabel: {
                auto* label = new QLabel(text, this);
                label->setAlignment(t.kind == Kind::ColourLabel ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignTop);
                // Filled in template order, so entries 0 to 11 match the colour rows. The two
                // labels of the cover's words also have this kind and follow at 12 and 13.
                if (t.kind == Kind::ColourLabel) colourLabels_.push_back(label);
                control = label;
                break;
            }
        }
        // For the OK button at 96 dpi, units (259, 7, 50, 14) become pixels (388, 11, 75, 22),
        // each value truncated by itself.
        QRect place = DialogUnitsToPixels(t.x, t.y, t.cx, t.cy, dpi_);
        // This font is wider than the one the template was laid out in; a left-aligned label
        // may run into the gap on its right rather than lose its last letter.
        if (t.kind == Kind::Label)
            place.setWidth(std::max(place.width(), control->fontMetrics().horizontalAdvance(text)));
        control->setGeometry(place);
        all.push_back(control);
        if (t.id != 0) controls_[t.id] = control;
        // Labels, frames and canvases take no focus by Tab and are passed over, so the chain links
        // each button, box or edit to the one before it.
        if (control->focusPolicy() & Qt::TabFocus) {
            if (previousInTabOrder) setTabOrder(previousInTabOrder, control);
            previousInTabOrder = control;
        }
    }
    // A group created after its neighbours would be stacked over them; lowered, its frame and
    // title stay beneath.
    for (QWidget* group : groups) group->lower();

    // The casts here and in the other methods are not checked at run time: an id has to keep the
    // kind of control the template gives it.
    connect(static_cast<QPushButton*>(GetDlgItem(IDOK)), &QPushButton::clicked, this,
            &COptionsDialog::accept);
    connect(static_cast<QPushButton*>(GetDlgItem(IDCANCEL)), &QPushButton::clicked, this,
            &COptionsDialog::reject);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_BACKGROUND_CHANGE)), &QPushButton::clicked,
            this, &COptionsDialog::OnBackgroundChange);
    // One handler serves the twelve rows; the captured field tells it which colour to change.
    for (int row = 0; row < kColourRowCount; ++row) {
        COLORREF OptionsStyleRecord::*field = kColourRows[row].field;
        connect(static_cast<QPushButton*>(GetDlgItem(IDC_FIRST_COLOUR_CHANGE + 2 * row)),
                &QPushButton::clicked, this, [this, field] { OnColourChange(field); });
    }
    // clicked comes from the user's action and not from setChecked, so loading the values in
    // DoDataExchange does not mark the dialog as modified.
    for (int id : {IDC_IMAGE_DE_FOND, IDC_PROBLEME_TITRE})
        connect(static_cast<QCheckBox*>(GetDlgItem(id)), &QCheckBox::clicked, this,
                &COptionsDialog::OnCheckBox);
    return all;
}

// Gives null for an id that is not in the template. Callers use the result without testing it, so
// the ids they name must all stand there.
QWidget* COptionsDialog::GetDlgItem(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

// When a tile count is refused the dialog stays open, and the next OK collects everything again.
void COptionsDialog::accept() {
    if (DoDataExchange(true)) QDialog::accept();
}

// With false, copies m_style into the controls; with true, collects the controls into m_style.
// Collecting stops at the first tile count refused, so one message is shown at a time and the
// fields after it are not read.
bool COptionsDialog::DoDataExchange(bool saveAndValidate) {
    const auto check = [this, saveAndValidate](int id, std::int32_t& value) {
        auto* box = static_cast<QCheckBox*>(GetDlgItem(id));
        if (saveAndValidate)
            value = box->isChecked() ? 1 : 0;
        else
            box->setChecked(value != 0);
    };
    check(IDC_IMAGE_DE_FOND, m_style.IsFondImage);
    if (!ExchangeTileCount(IDC_NB_X_MOSAIQUE, m_style.NbXMosaique, saveAndValidate)) return false;
    if (!ExchangeTileCount(IDC_NB_Y_MOSAIQUE, m_style.NbYMosaique, saveAndValidate)) return false;
    check(IDC_PROBLEME_TITRE, m_style.ProblemeTitre);
    ExchangeText(IDC_PREFIXE_REALISATEUR, m_style.PrefixeRealisateur, saveAndValidate);
    ExchangeText(IDC_PREFIXE_ACTEURS, m_style.PrefixeActeurs, saveAndValidate);
    return true;
}

// The record holds UTF-8, which both conversions use, so accents survive the trip.
void COptionsDialog::ExchangeText(int id, std::string& value, bool saveAndValidate) {
    auto* edit = static_cast<QLineEdit*>(GetDlgItem(id));
    if (saveAndValidate)
        value = edit->text().toStdString();
    else
        edit->setText(QString::fromStdString(value));
}

bool COptionsDialog::ExchangeTileCount(int id, std::int16_t& value, bool saveAndValidate) {
    auto* edit = static_cast<QLineEdit*>(GetDlgItem(id));
    if (!saveAndValidate) {
        edit->setText(QString::number(value));
        return true;
    }
    // Leaves the focus on the refused box with its text selected, so that typing replaces it; its
    // false is what ExchangeTileCount returns.
    const auto refuse = [this, edit](const QString& message) {
        Tell(user_, message);
        edit->setFocus();
        edit->selectAll();
        return false;
    };
    bool whole = false;
    // An empty box fails the conversion and 40000 does not fit 16 bits, so both are told to type a
    // whole number; 150 passes that test and gets the range message instead.
    const int number = edit->text().trimmed().toInt(&whole, 10);
    // A number the box cannot hold is no more a count than text is.
    if (!whole || number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max())
        return refuse(tr(kNotAnInteger));
    value = std::int16_t(number);
    if (number < kMinTiles || number > kMaxTiles)
        return refuse(tr(kOutOfRange).arg(kMinTiles).arg(kMaxTiles));
    return true;
}

// Asks the box itself, because m_style.IsFondImage follows it only when OK collects the values.
bool COptionsDialog::ImageDeFondTicked() const {
    return static_cast<QCheckBox*>(GetDlgItem(IDC_IMAGE_DE_FOND))->isChecked();
}

// The tile counts apply to a background picture, so their boxes, labels and frame are greyed while
// the background is a plain colour.
void COptionsDialog::EnableMosaicGroup() {
    const bool enabled = ImageDeFondTicked();
    for (int id : {IDC_HORIZONTAL_LABEL, IDC_VERTICAL_LABEL, IDC_NB_X_MOSAIQUE, IDC_NB_Y_MOSAIQUE,
                   IDC_MOSAIQUE_GROUP})
        GetDlgItem(id)->setEnabled(enabled);
}

// The one button serves both backgrounds: a picture when "Image de Fond" is ticked, a colour
// otherwise. Cancelling either choice returns before Changed, so the dialog is not marked as
// modified.
void COptionsDialog::OnBackgroundChange() {
    if (ImageDeFondTicked()) {
        // From the background's picture, else the folder of the last picture chosen.
        FileFolders& folders = user_.Folders();
        // A picture already in place gives its own path as the starting point; without one, the
        // start is a folder.
        std::string current = m_image.GetFileName();
        if (current.empty())
            current = QFile::encodeName(folders.Start(FileKind::Picture)).toStdString();
        const std::optional<std::string> path =
            user_.ChoosePicture(this, current, tr(kPictureFilter));
        if (!path) return;
        // Noted before the picture is read, so the next choice starts in this folder even if the
        // file turns out to be unusable.
        folders.Used(FileKind::Picture, QFile::decodeName(path->c_str()));
        // Read into a picture of its own: one that cannot be used leaves the current one.
        CImageObject chosen;
        const int loaded = chosen.Load(*path, IMAGE_UNKNOWN);
        FailureReason problem = chosen.LoadProblem();
        // A load that fails without giving a reason gets one here; otherwise it would pass the
        // test below as a success.
        if (loaded != 1 && !problem) problem = FailureReason(ReasonCode::kNoPictureInFile);
        if (problem) {
            Tell(user_, tr("Impossible d'utiliser l'image « %1 » comme fond.\n%2")
                            .arg(QDir::toNativeSeparators(QFile::decodeName(path->c_str())),
                                 ReasonText(problem)));
            return;
        }
        // Reached only with a picture that loaded, which takes the place of the current one.
        m_image.Swap(chosen);
    } else {
        const std::optional<COLORREF> colour =
            user_.ChooseColour(this, m_style.CouleurFondVelorine);
        if (!colour) return;
        m_style.CouleurFondVelorine = *colour;
    }
    Changed();
}

// The current colour is handed to the chooser as its starting value; a cancelled choice leaves the
// field untouched.
void COptionsDialog::OnColourChange(COLORREF OptionsStyleRecord::*field) {
    const std::optional<COLORREF> colour = user_.ChooseColour(this, m_style.*field);
    if (!colour) return;
    m_style.*field = *colour;
    Changed();
}

void COptionsDialog::OnCheckBox() {
    EnableMosaicGroup();
    Changed();
}

// The names are renewed because their descriptions spell out the colours and the picture's path,
// which a repaint alone would leave out of date.
void COptionsDialog::Changed() {
    m_bModified = 1;
    NameControls();
    update();
}

// Called once the controls hold their values and again after each change. The names stay with
// their rows, while the descriptions carry what the eye sees: the colour in words, or the
// background's file.
void COptionsDialog::NameControls() {
    for (int row = 0; row < kColourRowCount; ++row) {
        QLabel* label = colourLabels_[std::size_t(row)];
        auto* change = GetDlgItem(IDC_FIRST_COLOUR_CHANGE + 2 * row);
        QWidget* swatch = GetDlgItem(IDC_FIRST_SWATCH + 2 * row);
        const QString colour = ColourWords(m_style.*kColourRows[row].field);
        label->setBuddy(change);
        // Every one of these buttons reads "Change", so the row's label is put into the name to
        // tell them apart.
        change->setAccessibleName(tr("Changer la couleur « %1 »").arg(label->text()));
        change->setAccessibleDescription(colour);
        ShowAsPicture(swatch);
        swatch->setAccessibleName(tr("Couleur « %1 »").arg(label->text()));
        swatch->setAccessibleDescription(colour);
    }
    // The background is the picture when "Image de Fond" is ticked, else a colour.
    const bool picture = ImageDeFondTicked();
    // Three cases: the colour when the box is not ticked, the file's path when a picture is
    // loaded, and "aucune image" when it is ticked without one, which the preview shows as a
    // cross.
    const QString background =
        !picture ? ColourWords(m_style.CouleurFondVelorine)
        : m_image.IsValid()
            ? QDir::toNativeSeparators(QFile::decodeName(m_image.GetFileName().c_str()))
            : tr("aucune image");
    QWidget* change = GetDlgItem(IDC_BACKGROUND_CHANGE);
    change->setAccessibleName(picture ? tr("Changer l'image de fond")
                                      : tr("Changer la couleur de fond"));
    change->setAccessibleDescription(background);
    QWidget* preview = GetDlgItem(IDC_BACKGROUND_PREVIEW);
    ShowAsPicture(preview);
    preview->setAccessibleName(tr("Aperçu du fond"));
    preview->setAccessibleDescription(background);
    for (const auto& [label, edit, what] :
         {std::tuple{IDC_HORIZONTAL_LABEL, IDC_NB_X_MOSAIQUE,
                     tr("Motifs de la mosaïque dans la largeur, de %1 à %2")},
          std::tuple{IDC_VERTICAL_LABEL, IDC_NB_Y_MOSAIQUE,
                     tr("Motifs de la mosaïque dans la hauteur, de %1 à %2")}}) {
        // The buddy ties the visible label to its edit; the description adds the limits, 1 to 100,
        // that ExchangeTileCount enforces.
        static_cast<QLabel*>(GetDlgItem(label))->setBuddy(GetDlgItem(edit));
        GetDlgItem(edit)->setAccessibleDescription(what.arg(kMinTiles).arg(kMaxTiles));
    }
}

// Brings the mosaic group in line with the tick box before painting. Setting a state that a
// control already has does nothing, so this does not call for yet another paint.
void COptionsDialog::paintEvent(QPaintEvent* event) {
    EnableMosaicGroup();
    QDialog::paintEvent(event);
}

// Draws the background as chosen: the plain colour, the picture stretched over the whole preview,
// or two crossing diagonals when a picture is wanted but none is loaded.
void COptionsDialog::PaintPreview(QPainter& painter) {
    QPainterSurfaceOptions options;
    options.dpi = dpi_;
    options.images = &previewImages_;
    QPainterSurface dc(painter, options);
    const QSize size =
        DialogUnitsToPixels(0, 0, kPreviewWidthUnits, kPreviewHeightUnits, dpi_).size();
    // At 96 dpi, 82 x 62 units make 123 x 100 pixels, so the diagonals below run between the
    // corners (0, 0) and (122, 99).
    const int cx = size.width(), cy = size.height();
    if (!ImageDeFondTicked()) {
        dc.FillSolidRect(0, 0, cx, cy, m_style.CouleurFondVelorine);
    } else if (m_image.IsValid()) {
        CPalette* palette = m_image.GetPalette();
        const CPalette* previous = nullptr;
        if (palette) {
            // The picture's palette has to be selected and realised before the drawing; the one it
            // replaced is kept so that it can be put back afterwards.
            previous = dc.SelectPalette(palette, true);
            dc.RealizePalette();
        }
        m_image.StretchDraw(&dc, 0, 0, cx, cy, 0, 0, -1, -1);
        if (palette) dc.SelectPalette(previous, true);
    } else {
        dc.MoveTo(0, 0);
        dc.LineTo(cx - 1, cy - 1);
        dc.MoveTo(cx - 1, 0);
        dc.LineTo(0, cy - 1);
    }
}

// Computes the size from the same units as the template, 60 x 22 pixels at 96 dpi, so the colour
// fills the swatch to its edges.
void COptionsDialog::PaintSwatch(QPainter& painter, COLORREF colour) {
    QPainterSurfaceOptions options;
    options.dpi = dpi_;
    options.images = &previewImages_;
    QPainterSurface dc(painter, options);
    const QSize size =
        DialogUnitsToPixels(0, 0, kSwatchWidthUnits, kSwatchHeightUnits, dpi_).size();
    dc.FillSolidRect(0, 0, size.width(), size.height(), colour);
}

}  // namespace velorine
