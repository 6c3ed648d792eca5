/*
 * Shows a local HTML page in a text browser, with buttons and shortcuts tied straight to the
 * browser's own history slots. The browser's signals in turn enable the back and forward buttons
 * as its history allows. The window deletes itself once closed, so it has to be created with new,
 * and a pointer kept to it elsewhere dangles after that.
 */
#include "app/help/HelpWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/resources/ShellResources.h"

namespace velorine {

HelpWindow::HelpWindow(const QString& page, QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Aide de Velorine"));
    setWindowIcon(ApplicationIcon());
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(page));

    back_ = new QPushButton(tr("&Précédent"), this);
    forward_ = new QPushButton(tr("&Suivant"), this);
    auto* home = new QPushButton(tr("&Sommaire"), this);
    auto* close = new QPushButton(tr("&Fermer"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {back_, forward_, home}) {
        button->setAutoDefault(false);
        // A click leaves the keyboard focus in the page, so the arrow keys go on scrolling it; Tab
        // still reaches the buttons.
        button->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // The page was loaded before the availability signals were connected, so the starting state,
    // with no history either way, is set by hand.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this, browser_, &QTextBrowser::backward);
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this, browser_, &QTextBrowser::forward);

    // Wide enough for the guide's pictures and a hundred characters, most of the screen's
    // height; in the middle of the screen of the window it belongs to.
    const QFontMetrics metrics = browser_->fontMetrics();
    // With characters 8 pixels wide on average the width is 800; at 7 it would be 700, and the 720
    // holds instead.
    QSize size(std::max(metrics.averageCharWidth() * 100, 720), metrics.lineSpacing() * 60);
    if (const QScreen* display = parent ? parent->screen() : screen()) {
        const QRect area = display->availableGeometry();
        // Leaves a tenth of the screen free: an area of 1920 × 1040 allows 1728 × 936 at most.
        size = size.boundedTo(area.size() * 9 / 10);
        resize(size);
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    } else {
        resize(size);
    }
    browser_->setFocus();
}

// Reached when the browser or a button leaves the key unhandled, as Qt then passes it to the
// parent widget.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace velorine
