/*
 * Offers the resolutions a PNG of one page can be drawn at and shows the size in pixels each
 * gives. The constructor bounds the box by the page, and each change of its value rewrites the
 * label through PixelText, which reads the box back through Dpi.
 */
#include "app/export/ExportResolutionDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/ModalFrame.h"
#include "app/dialogs/OkCancelButtons.h"
#include "render/CoverFiles.h"

namespace velorine {

ExportResolutionDialog::ExportResolutionDialog(const PageSize& page, QWidget* parent)
    : QDialog(parent, kModalFrameFlags),
      page_(page),
      dpi_(new QSpinBox(this)),
      pixels_(new QLabel(this)) {
    setWindowTitle(tr("Exporter en PNG"));
    // The clamp keeps the range valid for a very large page: were MaxPngDpi to give 20, highest
    // would be 30 and the box would offer that one value.
    const int highest = std::clamp(MaxPngDpi(page), kMinDpi, kMaxDpi);
    dpi_->setRange(kMinDpi, highest);
    dpi_->setValue(std::min(kDefaultDpi, highest));
    dpi_->setSuffix(tr(" ppp"));
    dpi_->setAccelerated(true);
    pixels_->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout;
    auto* label = new QLabel(tr("&Résolution :"), this);
    label->setBuddy(dpi_);
    form->addRow(label, dpi_);
    form->addRow(QString(), pixels_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(*this));

    connect(dpi_, &QSpinBox::valueChanged, this, [this] { pixels_->setText(PixelText()); });
    // The signal was connected after setValue, so the first text is set here, before sizeHint
    // measures the label.
    pixels_->setText(PixelText());
    dpi_->selectAll();
    setFixedSize(std::max(300, sizeHint().width()), sizeHint().height());
}

int ExportResolutionDialog::Dpi() const { return dpi_->value(); }

QString ExportResolutionDialog::PixelText() const {
    const QSize size = PixelSize(page_, Dpi());
    return tr("%1 × %2 pixels").arg(size.width()).arg(size.height());
}

}  // namespace velorine
