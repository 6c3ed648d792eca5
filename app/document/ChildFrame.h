// A document window: an MDI child holding one cover view of a film.
#pragma once

#include <QMdiSubWindow>
#include <memory>
#include <vector>

namespace velorine {

class CVelorineView;
class FilmDocument;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Deleted when closed; one of its document's windows, titled by it and closed with it.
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
    void UpdateTitle();
    void LeaveDocument();

    CVelorineView* view_;
};

// The windows showing document, in the order they were opened.
std::vector<CChildFrame*> FramesOf(const FilmDocument& document);

}  // namespace velorine
