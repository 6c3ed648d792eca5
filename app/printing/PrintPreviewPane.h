// The print preview shown in the main window in place of the document windows: a bar of buttons
// over the page, drawn through the same cover pass as paper with the printer's size, and drawn
// again whenever the film changes.
#pragma once

#include <QPointer>
#include <QWidget>

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace velorine {

class FilmDocument;

class PrintPreviewPane : public QWidget {
    Q_OBJECT
public:
    // pages: 1 or 2, the one- or two-page display to start with. The pane shows nothing once
    // the film is gone.
    PrintPreviewPane(FilmDocument* film, QPrinter& printer, int pages, QWidget* parent = nullptr);

    int Pages() const { return pages_; }
    // The status text: "Page %u" with the page shown.
    QString StatusText() const;
    // Redraws the page from the current settings.
    void Refresh();

    QPushButton* Button(const QString& text) const;
    QPrintPreviewWidget* Preview() const { return preview_; }

signals:
    void printRequested();
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TogglePages();
    void Zoom(int step);
    void UpdateButtons();

    QPointer<FilmDocument> film_;
    QPrinter& printer_;
    QPrintPreviewWidget* preview_;
    QPushButton* print_;
    QPushButton* next_;
    QPushButton* previous_;
    QPushButton* pagesToggle_;
    QPushButton* zoomIn_;
    QPushButton* zoomOut_;
    QPushButton* close_;
    int pages_;
    int zoomLevel_ = 0;  // 0: whole page, 1: halfway, 2: actual size
};

}  // namespace velorine
