// The box shown while a job prints: "Impression", the document, "sur", the printer, its port
// when there is one, the page when a job has several, and "Annuler". It is on screen with its
// texts before anything is drawn, and stays painted and answering while the pages are drawn on
// a worker thread (RunStep); the rest of the program waits behind it.
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>

#include "app/printing/PrintDestination.h"

class QLabel;
class QPushButton;

namespace velorine {

class PrintProgressDialog : public QDialog {
    Q_OBJECT
public:
    PrintProgressDialog(const QString& docName, const PrintDestination& destination,
                        QWidget* parent = nullptr);

    // Shows the box, modal for the whole program, and returns once it is on screen and painted
    // (at most a moment later on a display that never says so).
    void ShowPainted();
    // Runs step on a worker thread while the box stays painted and answers "Annuler"; the
    // window behind it does not repaint meanwhile, so that the step may draw from the same
    // pictures. Returns false when "Annuler" was pressed, before or during the step.
    bool RunStep(const std::function<void()>& step);

    // "Annuler" was pressed (or Escape, or the close button). Safe from the step's thread.
    bool Cancelled() const { return cancelled_; }

    // For a job of several films: the film now printing, and the line under the printer,
    // "Page n", or "Page n sur N" when the job's page count is known. Safe from the step's
    // thread, which waits until the box has it.
    void SetDocName(const QString& docName);
    void SetPage(int page, int pages = 0);

    // The lines shown, top to bottom, and the button.
    QStringList Lines() const;
    QPushButton* CancelButton() const { return cancel_; }

signals:
    // The page line has changed; the step goes on once this has returned.
    void pageShown();

public slots:
    // Cancels the job; the box stays until the step in progress has returned.
    void reject() override;

private:
    QLabel* AddLine(const QString& text);

    QLabel* docName_;
    QLabel* page_;
    QPushButton* cancel_;
    std::atomic<bool> cancelled_{false};
    bool running_ = false;
};

}  // namespace velorine
