#include "app/shell/CustomCaseDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/dialogs/ModalFrame.h"
#include "app/dialogs/OkCancelButtons.h"

namespace velorine {

namespace {

QDoubleSpinBox* MillimetreBox(QWidget* parent, int low, int high, int units) {
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale(QLocale::French));
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setRange(low / 100.0, high / 100.0);
    box->setValue(std::clamp(units, low, high) / 100.0);
    box->setSuffix(QStringLiteral(" mm"));
    box->setAccelerated(true);
    return box;
}

int Units(const QDoubleSpinBox* box) { return int(std::lround(box->value() * 10)) * 10; }

}  // namespace

CustomCaseDialog::CustomCaseDialog(const CaseSize& size, QWidget* parent)
    : QDialog(parent, kModalFrameFlags),
      width_(MillimetreBox(this, kSmallestCustomCase.width, kLargestCustomCase.width, size.width)),
      height_(
          MillimetreBox(this, kSmallestCustomCase.height, kLargestCustomCase.height, size.height)),
      spine_(MillimetreBox(this, kSmallestCustomCase.spine, kLargestCustomCase.spine, size.spine)) {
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
        const int widest =
            std::min(kLargestCustomCase.spine, Units(width_) - 2 * kNarrowestCustomPanel);
        spine_->setMaximum(widest / 100.0);
    };
    connect(width_, &QDoubleSpinBox::valueChanged, this, limitSpine);
    limitSpine();
    spine_->setValue(std::clamp(size.spine, kSmallestCustomCase.spine, kLargestCustomCase.spine) /
                     100.0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(*this));
    width_->selectAll();
    setFixedSize(std::max(320, sizeHint().width()), sizeHint().height());
}

CaseSize CustomCaseDialog::Size() const { return {Units(width_), Units(height_), Units(spine_)}; }

}  // namespace velorine
