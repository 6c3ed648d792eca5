// The box shown while a page is printed: "Impression", the document, "sur", the printer, and a
// button "Annuler" that stops the job.
#pragma once

#include <QDialog>

namespace velorine {

class PrintProgressDialog : public QDialog {
    Q_OBJECT
public:
    PrintProgressDialog(const QString& docName, const QString& printer, QWidget* parent = nullptr);
    bool Cancelled() const { return cancelled_; }

protected:
    void reject() override;

private:
    bool cancelled_ = false;
};

}  // namespace velorine
