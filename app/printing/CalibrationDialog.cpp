/*
 * Lets the person enter the shifts and the scale read on a calibration page. The constructor fills
 * three boxes from the correction in force, and Correction() reads them back in tenths. Nothing is
 * stored here: the caller asks for the result once the dialog is accepted.
 */
#include "app/printing/CalibrationDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/dialogs/ModalFrame.h"
#include "app/dialogs/OkCancelButtons.h"

namespace velorine {

namespace {

QDoubleSpinBox* Box(QWidget* parent, double low, double high, const char* suffix, double value,
                    const char* tip) {
    auto* box = new QDoubleSpinBox(parent);
    // The range must come before the value, which setValue clamps: in Qt's default range of 0 to
    // 99.99, a shift of -1.5 would become 0.
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSuffix(QString::fromUtf8(suffix));
    box->setValue(value);
    // tip is only marked by QT_TR_NOOP where it is passed; the translation happens here.
    box->setToolTip(CalibrationDialog::tr(tip));
    box->setAccelerated(true);
    return box;
}

constexpr int kWidth = 420;

// The value in tenths, as the box holds it.
double Tenths(const QDoubleSpinBox* box) { return std::round(box->value() * 10) / 10; }

}  // namespace

CalibrationDialog::CalibrationDialog(const QString& printer, const PageCorrection& current,
                                     QWidget* parent)
    : QDialog(parent, kModalFrameFlags) {
    setWindowTitle(tr("Calibrer l'imprimante"));
    dx_ = Box(this, -kMaxShiftMm, kMaxShiftMm, " mm", current.dxMm,
              QT_TR_NOOP("Positif vers la droite"));
    dy_ = Box(this, -kMaxShiftMm, kMaxShiftMm, " mm", current.dyMm,
              QT_TR_NOOP("Positif vers le haut"));
    scale_ = Box(this, kMinScalePercent, kMaxScalePercent, " %", current.scalePercent,
                 QT_TR_NOOP("Plus de 100 % agrandit la page imprimée"));

    auto* intro =
        new QLabel(tr("Valeurs lues sur les règles de la page de calibration imprimée par "
                      "« %1 », là où passent les plis du milieu de la feuille (les règles "
                      "comptent vers la droite et vers le haut) :")
                       .arg(printer),
                   this);
    intro->setWordWrap(true);
    // The printer's name is part of this text: as plain text, a '<' in it is shown rather than
    // read as markup.
    intro->setTextFormat(Qt::PlainText);
    auto* form = new QFormLayout;
    const auto row = [&](const char* text, QDoubleSpinBox* box) {
        auto* label = new QLabel(tr(text), this);
        // The buddy makes the letter after '&' in the label move the focus to its box.
        label->setBuddy(box);
        form->addRow(label, box);
    };
    row(QT_TR_NOOP("Décalage &horizontal :"), dx_);
    row(QT_TR_NOOP("Décalage &vertical :"), dy_);
    row(QT_TR_NOOP("É&chelle :"), scale_);
    auto* after = new QLabel(tr("Chaque impression et l'aperçu sur cette imprimante seront décalés "
                                "d'autant ; l'affichage à l'écran ne change pas."),
                             this);
    after->setWordWrap(true);

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    // ResetRole does not close the dialog, so the zeroed values count only if the person then
    // accepts.
    QPushButton* reset = buttons->addButton(tr("Remettre à &zéro"), QDialogButtonBox::ResetRole);
    connect(reset, &QPushButton::clicked, this, [this] {
        dx_->setValue(0);
        dy_->setValue(0);
        // The neutral scale is 100, not 0: the page at its own size.
        scale_->setValue(100);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(after);
    layout->addWidget(buttons);
    // A fixed size, as every modal dialog of the program; the wrapped texts get their height
    // at that width.
    const int width = std::max(kWidth, sizeHint().width());
    // The width is at least kWidth: a hint of 380 gives 420, one of 500 stays 500.
    setFixedSize(width, hasHeightForWidth() ? heightForWidth(width) : sizeHint().height());
}

// Rounding again gives the double nearest to the tenth shown: 0.30000000000000004 becomes 0.3.
PageCorrection CalibrationDialog::Correction() const {
    PageCorrection c;
    c.dxMm = Tenths(dx_);
    c.dyMm = Tenths(dy_);
    c.scalePercent = Tenths(scale_);
    return c;
}

}  // namespace velorine
