#include "app/printing/PrintProgressDialog.h"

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
// it, so that the box says what is printing before it is drawn. (The widget's thread runs its
// events all the while a step runs.)
template <typename F>
void OnWidgetThread(QWidget* widget, F f) {
    if (QThread::currentThread() == widget->thread())
        f();
    else
        QMetaObject::invokeMethod(widget, f, Qt::BlockingQueuedConnection);
}

}  // namespace

PrintProgressDialog::PrintProgressDialog(const QString& docName,
                                         const PrintDestination& destination, QWidget* parent)
    : QDialog(parent, kModalFrameFlags) {
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    AddLine(QStringLiteral("Impression"));
    docName_ = AddLine(docName);
    AddLine(QStringLiteral("sur"));
    AddLine(destination.printer);
    if (!destination.port.isEmpty()) AddLine(destination.port);
    page_ = AddLine(QString());
    page_->hide();
    layout->addSpacerItem(new QSpacerItem(fontMetrics().averageCharWidth() * kWidthInCharacters, 0,
                                          QSizePolicy::Fixed, QSizePolicy::Minimum));
    cancel_ = new QPushButton(QStringLiteral("Annuler"), this);
    cancel_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &PrintProgressDialog::reject);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
}

QLabel* PrintProgressDialog::AddLine(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::PlainText);
    layout()->addWidget(label);
    return label;
}

QStringList PrintProgressDialog::Lines() const {
    QStringList lines;
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden()) lines << label->text();
    return lines;
}

void PrintProgressDialog::ShowPainted() {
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

bool PrintProgressDialog::RunStep(const std::function<void()>& step) {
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

void PrintProgressDialog::SetDocName(const QString& docName) {
    OnWidgetThread(this, [this, docName] { docName_->setText(docName); });
}

void PrintProgressDialog::SetPage(int page, int pages) {
    OnWidgetThread(this, [this, page, pages] {
        page_->setText(pages > 0 ? QStringLiteral("Page %1 sur %2").arg(page).arg(pages)
                                 : QStringLiteral("Page %1").arg(page));
        page_->show();
        emit pageShown();
    });
}

void PrintProgressDialog::reject() {
    cancelled_ = true;
    cancel_->setEnabled(false);
    if (!running_) QDialog::reject();
}

}  // namespace velorine
