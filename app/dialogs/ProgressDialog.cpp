#include "app/dialogs/ProgressDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>
#include <exception>

#include "app/dialogs/ModalFrame.h"
#include "app/resources/ShellResources.h"

namespace velorine {

namespace {

// How long the box waits for the window system to put it on screen before drawing starts.
constexpr int kShowWaitMs = 2000;
// The box's width in average characters: room for a long film name, and for the caption beside
// the window manager's buttons.
constexpr int kWidthInCharacters = 40;

// Runs what is needed on the widget's own thread, from whichever thread asks; the step waits for
// it, so that the box says what the step is at before it goes on. (The widget's thread runs its
// events all the while a step runs.)
template <typename F>
void OnWidgetThread(QWidget* widget, F f) {
    if (QThread::currentThread() == widget->thread())
        f();
    else
        QMetaObject::invokeMethod(widget, f, Qt::BlockingQueuedConnection);
}

}  // namespace

ProgressDialog::ProgressDialog(const QStringList& lines, QWidget* parent)
    : QDialog(parent, kModalFrameFlags) {
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (const QString& line : lines) {
        lines_.push_back(AddLine(line));
        lines_.back()->setHidden(line.isEmpty());
    }
    status_ = AddLine(QString());
    status_->hide();
    layout->addSpacerItem(new QSpacerItem(fontMetrics().averageCharWidth() * kWidthInCharacters, 0,
                                          QSizePolicy::Fixed, QSizePolicy::Minimum));
    cancel_ = new QPushButton(tr("Annuler"), this);
    cancel_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &ProgressDialog::reject);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
}

QLabel* ProgressDialog::AddLine(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::PlainText);
    layout()->addWidget(label);
    return label;
}

QStringList ProgressDialog::Lines() const {
    QStringList lines;
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden()) lines << label->text();
    return lines;
}

void ProgressDialog::ShowPainted() {
    // Over the main window, or in the middle of the screen while it is not shown (/p).
    QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    if (!over || !over->isVisible()) {
        adjustSize();
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    QElapsedTimer waited;
    waited.start();
    while (isVisible() && !(windowHandle() && windowHandle()->isExposed()) &&
           waited.elapsed() < kShowWaitMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    if (!isVisible()) return;  // "Annuler" already
    repaint();
    QCoreApplication::processEvents();
}

bool ProgressDialog::RunStep(const std::function<void()>& step) {
    if (cancelled_) return false;
    QWidget* behind = parentWidget() ? parentWidget()->window() : nullptr;
    const bool updates = behind && behind->updatesEnabled();
    if (behind) behind->setUpdatesEnabled(false);

    std::exception_ptr failure;
    QEventLoop loop;
    QThread* worker = QThread::create([&] {
        try {
            step();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Across threads the signal is queued: it ends the loop even when the step is done before
    // the loop starts.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    running_ = true;
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    running_ = false;

    if (behind) behind->setUpdatesEnabled(updates);
    if (failure) std::rethrow_exception(failure);
    return !cancelled_;
}

void ProgressDialog::SetLine(int index, const QString& text) {
    OnWidgetThread(this, [this, index, text] {
        if (index < 0 || std::size_t(index) >= lines_.size()) return;
        lines_[index]->setText(text);
        lines_[index]->setHidden(text.isEmpty());
    });
}

void ProgressDialog::SetStatus(const QString& text) {
    OnWidgetThread(this, [this, text] {
        status_->setText(text);
        status_->show();
        emit statusShown();
    });
}

void ProgressDialog::reject() {
    cancelled_ = true;
    cancel_->setEnabled(false);
    if (!running_) QDialog::reject();
}

}  // namespace velorine
