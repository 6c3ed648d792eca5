#include "app/QtMessagePrompter.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Gdi.h"

namespace velorine {

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            unsigned type) {
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(caption);
    box->setText(text);
    if (type == MB_YESNO) {
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    return box;
}

int QtMessagePrompter::Ask(std::string_view text, std::string_view caption, unsigned type) {
    auto box = MakeMessageBox(QString::fromUtf8(text.data(), qsizetype(text.size())),
                              QString::fromUtf8(caption.data(), qsizetype(caption.size())), type);
    const int answer = box->exec();
    if (type == MB_YESNO) return answer == QMessageBox::Yes ? IDYES : IDNO;
    return IDOK;
}

}  // namespace velorine
