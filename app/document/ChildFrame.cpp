#include "app/document/ChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/resources/ShellResources.h"

namespace velorine {

CChildFrame::CChildFrame(std::shared_ptr<FilmDocument> document, QWidget* parent)
    : QMdiSubWindow(parent), view_(new CVelorineView(document)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view_);
    setWindowIcon(DocumentIcon());
    // Its own menu's Ctrl+F4 and Ctrl+W would make the main window's keys ambiguous, and do
    // nothing at all: those keys close the active window there.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions()) action->setShortcuts({});
    connect(document.get(), &FilmDocument::titleChanged, this, &CChildFrame::UpdateTitle);
    connect(document.get(), &FilmDocument::closeRequested, this, &QWidget::close);
    document->AddWindow(this);
}

// Out of the document's windows as soon as it closes: the remaining ones renumber at once,
// before this one is deleted.
void CChildFrame::closeEvent(QCloseEvent* event) {
    // The last window of a modified film asks whether to save it first.
    if (!GetDocument()->CanCloseFrame(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) LeaveDocument();
}

void CChildFrame::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) emit stateChanged();
}

// The view, which holds the document, is still alive here: it goes with the base class.
CChildFrame::~CChildFrame() { LeaveDocument(); }

FilmDocument* CChildFrame::GetDocument() const { return view_->GetDocument(); }

void CChildFrame::UpdateTitle() { setWindowTitle(GetDocument()->WindowTitle(this)); }

void CChildFrame::LeaveDocument() {
    disconnect(GetDocument(), nullptr, this, nullptr);
    GetDocument()->RemoveWindow(this);
}

std::vector<CChildFrame*> FramesOf(const FilmDocument& document) {
    std::vector<CChildFrame*> frames;
    for (QObject* window : document.Windows())
        if (auto* frame = qobject_cast<CChildFrame*>(window)) frames.push_back(frame);
    return frames;
}

}  // namespace velorine
