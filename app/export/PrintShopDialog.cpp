/*
 * Asks for the bleed, the crop marks and, for a PNG, the resolution, and shows the page these
 * choices make. Page works it out from the layout and the present state of the controls, PageText
 * puts it into words, and a change in a control rewrites the label with them. dpi_ stays null
 * unless a PNG is asked for, and Dpi and PageText test it for that.
 */
#include "app/export/PrintShopDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/dialogs/MillimetreBox.h"
#include "app/dialogs/ModalFrame.h"
#include "app/dialogs/OkCancelButtons.h"
#include "app/export/ExportResolutionDialog.h"
#include "render/CoverFiles.h"

namespace velorine {

// kMaxBleed is in hundredths of a millimetre and the box in millimetres, hence the division by
// 100.0, which keeps the fraction.
PrintShopDialog::PrintShopDialog(const CoverLayout& layout, bool png, QWidget* parent)
    : QDialog(parent, kModalFrameFlags),
      layout_(layout),
      bleed_(MillimetreBox(this, 0, kMaxBleed / 100.0, kDefaultBleedMm)),
      cropMarks_(new QCheckBox(tr("&Traits de coupe"), this)),
      page_(new QLabel(this)) {
    setWindowTitle(tr("Exporter pour un imprimeur"));
    cropMarks_->setChecked(true);
    page_->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout;
    auto* bleedLabel = new QLabel(tr("&Fond perdu :"), this);
    bleedLabel->setBuddy(bleed_);
    form->addRow(bleedLabel, bleed_);
    form->addRow(QString(), cropMarks_);
    if (png) {
        // The largest page the choices can make bounds the resolution.
        dpi_ = ExportResolutionDialog::ResolutionBox(PrintShopPage(layout_, kMaxBleed, true), this);
        auto* dpiLabel = new QLabel(tr("&Résolution :"), this);
        dpiLabel->setBuddy(dpi_);
        form->addRow(dpiLabel, dpi_);
        connect(dpi_, &QSpinBox::valueChanged, this, [this] { page_->setText(PageText()); });
    }
    form->addRow(QString(), page_);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(form);
    layoutBox->addWidget(OkCancelButtons(*this));
    connect(bleed_, &QDoubleSpinBox::valueChanged, this, [this] { page_->setText(PageText()); });
    connect(cropMarks_, &QCheckBox::toggled, this, [this] { page_->setText(PageText()); });
    // The first text is needed before sizeHint is read below, as the size is fixed from it.
    page_->setText(PageText());
    bleed_->selectAll();
    setFixedSize(std::max(340, sizeHint().width()), sizeHint().height());
}

// In the unit PrintShopPage takes for the bleed: the default of 3 mm gives 300.
int PrintShopDialog::Bleed() const { return MillimetreUnits(*bleed_); }
bool PrintShopDialog::CropMarks() const { return cropMarks_->isChecked(); }
// Without a resolution box the default is returned, so a caller need not know whether a PNG was
// asked for.
int PrintShopDialog::Dpi() const {
    return dpi_ ? dpi_->value() : ExportResolutionDialog::kDefaultDpi;
}
PageSize PrintShopDialog::Page() const { return PrintShopPage(layout_, Bleed(), CropMarks()); }

QString PrintShopDialog::PageText() const {
    const PageSize page = Page();
    QString text = tr("Page : %1 × %2 mm").arg(page.widthMm).arg(page.heightMm);
    if (dpi_) {
        const QSize pixels = PixelSize(page, Dpi());
        text += tr(", %1 × %2 pixels").arg(pixels.width()).arg(pixels.height());
    }
    return text;
}

}  // namespace velorine
