#include "app/printing/PrintPreviewPane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/document/FilmDocument.h"
#include "app/printing/CoverPrinting.h"

namespace velorine {

PrintPreviewPane::PrintPreviewPane(FilmDocument* film, QPrinter& printer, int pages,
                                   QWidget* parent)
    : QWidget(parent), film_(film), printer_(printer), pages_(pages == 2 ? 2 : 1) {
    auto* bar = new QHBoxLayout;
    auto button = [&](const char* text) {
        auto* b = new QPushButton(tr(text), this);
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    print_ = button(QT_TR_NOOP("&Imprimer..."));
    next_ = button(QT_TR_NOOP("&Suivante"));
    previous_ = button(QT_TR_NOOP("&Précédente"));
    pagesToggle_ = button(QT_TR_NOOP("&Deux pages"));
    zoomIn_ = button(QT_TR_NOOP("Zoom ava&nt"));
    zoomOut_ = button(QT_TR_NOOP("Zoom a&rrière"));
    close_ = button(QT_TR_NOOP("&Fermer"));
    bar->addStretch(1);

    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setAccessibleName(tr("Aperçu de la page imprimée"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        if (!film_) return;
        QPainter painter(target);
        DrawCoverOnPrinter(painter, *target, film_->Doc());
    });
    if (film) connect(film, &FilmDocument::changed, this, &PrintPreviewPane::Refresh);
    preview_->fitInView();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* barHolder = new QWidget(this);
    barHolder->setLayout(bar);
    layout->addWidget(barHolder);
    layout->addWidget(preview_, 1);

    connect(print_, &QPushButton::clicked, this, &PrintPreviewPane::printRequested);
    connect(close_, &QPushButton::clicked, this, &PrintPreviewPane::closeRequested);
    connect(pagesToggle_, &QPushButton::clicked, this, &PrintPreviewPane::TogglePages);
    connect(zoomIn_, &QPushButton::clicked, this, [this] { Zoom(+1); });
    connect(zoomOut_, &QPushButton::clicked, this, [this] { Zoom(-1); });
    preview_->setViewMode(pages_ == 2 ? QPrintPreviewWidget::FacingPagesView
                                      : QPrintPreviewWidget::SinglePageView);
    UpdateButtons();
}

QString PrintPreviewPane::StatusText() const {
    return tr("Page %1").arg(preview_->currentPage() < 1 ? 1 : preview_->currentPage());
}

void PrintPreviewPane::Refresh() { preview_->updatePreview(); }

QPushButton* PrintPreviewPane::Button(const QString& text) const {
    for (QPushButton* b : {print_, next_, previous_, pagesToggle_, zoomIn_, zoomOut_, close_})
        if (b->text() == text) return b;
    return nullptr;
}

void PrintPreviewPane::TogglePages() {
    pages_ = pages_ == 1 ? 2 : 1;
    preview_->setViewMode(pages_ == 2 ? QPrintPreviewWidget::FacingPagesView
                                      : QPrintPreviewWidget::SinglePageView);
    if (zoomLevel_ == 0) preview_->fitInView();
    UpdateButtons();
}

void PrintPreviewPane::Zoom(int step) {
    zoomLevel_ = std::clamp(zoomLevel_ + step, 0, 2);
    if (zoomLevel_ == 0) {
        preview_->fitInView();
    } else {
        preview_->fitInView();
        const qreal fit = preview_->zoomFactor();
        const qreal full = fit < 1 ? 1.0 : fit * 2;
        preview_->setZoomFactor(zoomLevel_ == 2 ? full : (fit + full) / 2);
    }
    UpdateButtons();
}

void PrintPreviewPane::UpdateButtons() {
    // The cover is one page: there is never a next or previous one.
    const int count = preview_->pageCount();
    const int current = preview_->currentPage();
    next_->setEnabled(current < count);
    previous_->setEnabled(current > 1);
    pagesToggle_->setText(pages_ == 1 ? tr("&Deux pages") : tr("&Une page"));
    zoomIn_->setEnabled(zoomLevel_ < 2);
    zoomOut_->setEnabled(zoomLevel_ > 0);
}

void PrintPreviewPane::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace velorine
