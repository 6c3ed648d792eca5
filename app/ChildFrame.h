// A document window: an MDI child holding one cover view of a film.
#pragma once

#include <QMdiSubWindow>
#include <memory>

namespace velorine {

class CVelorineView;
class FilmDocument;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Deleted when closed; registers itself with the document, which titles it.
    explicit CChildFrame(std::shared_ptr<FilmDocument> document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CVelorineView* View() const { return view_; }
    FilmDocument* GetDocument() const;

signals:
    // Maximised, minimised or restored.
    void stateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CVelorineView* view_;
};

}  // namespace velorine
