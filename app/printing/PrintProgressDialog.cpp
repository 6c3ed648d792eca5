#include "app/printing/PrintProgressDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/resources/ShellResources.h"

namespace velorine {

PrintProgressDialog::PrintProgressDialog(const QString& docName, const QString& printer,
                                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kAppTitle));
    auto* layout = new QVBoxLayout(this);
    for (const QString& line :
         {QStringLiteral("Impression"), docName, QStringLiteral("sur"), printer}) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignHCenter);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    page_ = new QLabel(this);
    page_->setAlignment(Qt::AlignHCenter);
    page_->hide();
    layout->addWidget(page_);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &PrintProgressDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

void PrintProgressDialog::SetPage(int page, int pages) {
    page_->setText(QStringLiteral("Page %1 sur %2").arg(page).arg(pages));
    page_->show();
}

void PrintProgressDialog::reject() {
    cancelled_ = true;
    QDialog::reject();
}

}  // namespace velorine
