// The box shown while a page is printed: "Impression", the document, "sur", the printer, and a
// button "Annuler" that stops the job.
#pragma once

#include <QDialog>

class QLabel;

namespace velorine {

class PrintProgressDialog : public QDialog {
    Q_OBJECT
public:
    PrintProgressDialog(const QString& docName, const QString& printer, QWidget* parent = nullptr);
    bool Cancelled() const { return cancelled_; }
    // A job of several pages: "Page page sur pages" under the printer.
    void SetPage(int page, int pages);

protected:
    void reject() override;

private:
    bool cancelled_ = false;
    QLabel* page_ = nullptr;
};

}  // namespace velorine
