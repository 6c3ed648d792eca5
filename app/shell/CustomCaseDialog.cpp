/*
 * Asks for the width, height and spine of a case in three boxes and gives them back as a CaseSize.
 * Sizes are hundredths of a millimetre outside the boxes and millimetres inside, so values are
 * divided by 100 on the way in and go through MillimetreUnits on the way out. The spine's upper
 * limit depends on the width and is worked out again whenever the width changes.
 */
#include "app/shell/CustomCaseDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/dialogs/MillimetreBox.h"
#include "app/dialogs/ModalFrame.h"
#include "app/dialogs/OkCancelButtons.h"

namespace velorine {

namespace {

// Bounds and value in hundredths of a millimetre: 1250 units show as 12.5.
QDoubleSpinBox* UnitsBox(QWidget* parent, int low, int high, int units) {
    return MillimetreBox(parent, low / 100.0, high / 100.0, units / 100.0);
}

// The width and height in whole millimetres, as the ruler reads them and the page is measured.
QDoubleSpinBox* WholeMillimetres(QDoubleSpinBox* box) {
    // Dropping the decimals also rounds the value held: a width of 27240 units shows as 272, and
    // Size then gives 27200.
    box->setDecimals(0);
    box->setSingleStep(1);
    return box;
}

}  // namespace

CustomCaseDialog::CustomCaseDialog(const CaseSize& size, QWidget* parent)
    : QDialog(parent, kModalFrameFlags),
      width_(WholeMillimetres(
          UnitsBox(this, kSmallestCustomCase.width, kLargestCustomCase.width, size.width))),
      height_(WholeMillimetres(
          UnitsBox(this, kSmallestCustomCase.height, kLargestCustomCase.height, size.height))),
      spine_(UnitsBox(this, kSmallestCustomCase.spine, kLargestCustomCase.spine, size.spine)) {
    setWindowTitle(tr("Boîtier sur mesure"));
    auto* about = new QLabel(tr("La jaquette entière, dos, tranche et face, telle que la règle la "
                                "mesure sur le boîtier : sa largeur et sa hauteur, et la largeur "
                                "de sa tranche."),
                             this);
    about->setWordWrap(true);
    auto* form = new QFormLayout;
    const std::pair<QString, QDoubleSpinBox*> rows[] = {
        {tr("&Largeur :"), width_}, {tr("&Hauteur :"), height_}, {tr("&Tranche :"), spine_}};
    for (const auto& [text, box] : rows) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        form->addRow(label, box);
    }
    // Each panel keeps 20 mm at least: the spine takes no more than the width leaves.
    auto limitSpine = [this] {
        // With panels of 20 mm, a width of 100 mm leaves 10000 - 2 * 2000 = 6000 units, a spine of
        // 60 mm at most, or less if the custom case's own bound is lower.
        const int widest = std::min(kLargestCustomCase.spine,
                                    MillimetreUnits(*width_) - 2 * kNarrowestCustomPanel);
        // Lowering the maximum pulls a larger spine down with it; widening the case again does not
        // bring the old value back.
        spine_->setMaximum(widest / 100.0);
    };
    connect(width_, &QDoubleSpinBox::valueChanged, this, limitSpine);
    // The signal tells only of later changes, so the limit for the opening width is set here.
    limitSpine();
    // Set after the limit, so the box also cuts a spine that is within the custom bounds but too
    // wide for this width.
    spine_->setValue(std::clamp(size.spine, kSmallestCustomCase.spine, kLargestCustomCase.spine) /
                     100.0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(*this));
    width_->selectAll();
    setFixedSize(std::max(320, sizeHint().width()), sizeHint().height());
}

CaseSize CustomCaseDialog::Size() const {
    return {MillimetreUnits(*width_), MillimetreUnits(*height_), MillimetreUnits(*spine_)};
}

}  // namespace velorine
