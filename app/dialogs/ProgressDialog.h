// The box shown while a long job runs (a print, an import): lines naming the job, a status line
// under them once the job has one ("Page 2 sur 3"), and "Annuler". It is on screen with its
// texts before the job starts, and stays painted and answering while the job runs on a worker
// thread (RunStep); the rest of the program waits behind it.
#pragma once

#include <QDialog>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace velorine {

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    // lines, top to bottom; an empty one is not shown.
    explicit ProgressDialog(const QStringList& lines, QWidget* parent = nullptr);

    // Shows the box, modal for the whole program, and returns once it is on screen and painted
    // (at most a moment later on a display that never says so).
    void ShowPainted();
    // Runs step on a worker thread while the box stays painted and answers "Annuler"; the
    // window behind it does not repaint meanwhile, so that the step may draw from the same
    // pictures. Returns false when "Annuler" was pressed, before or during the step.
    bool RunStep(const std::function<void()>& step);

    // "Annuler" was pressed (or Escape, or the close button). Safe from the step's thread.
    bool Cancelled() const { return cancelled_; }

    // Line index of the constructor's (shown while it is not empty), and the status line, shown
    // from its first text.
    // Safe from the step's thread, which waits until the box has them.
    void SetLine(int index, const QString& text);
    void SetStatus(const QString& text);

    // The lines shown, top to bottom, and the button.
    QStringList Lines() const;
    QPushButton* CancelButton() const { return cancel_; }

signals:
    // The status line has changed; the step goes on once this has returned.
    void statusShown();

public slots:
    // Cancels the job; the box stays until the step in progress has returned.
    void reject() override;

private:
    QLabel* AddLine(const QString& text);

    std::vector<QLabel*> lines_;  // one per line of the constructor
    QLabel* status_;
    QPushButton* cancel_;
    std::atomic<bool> cancelled_{false};
    bool running_ = false;
};

}  // namespace velorine
