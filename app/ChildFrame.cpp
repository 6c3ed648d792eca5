#include "app/ChildFrame.h"

#include <QCloseEvent>
#include <QIcon>

#include "app/FilmDocument.h"
#include "app/ShellResources.h"
#include "app/VelorineView.h"

namespace velorine {

CChildFrame::CChildFrame(std::shared_ptr<FilmDocument> document, QWidget* parent)
    : QMdiSubWindow(parent), view_(new CVelorineView(document)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view_);
    setWindowIcon(DocumentIcon());
    document->AddFrame(this);
}

// Out of the document's count as soon as it closes: the remaining windows renumber at once,
// before this one is deleted.
void CChildFrame::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) GetDocument()->RemoveFrame(this);
}

void CChildFrame::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) emit stateChanged();
}

// The view, which holds the document, is still alive here: it goes with the base class.
CChildFrame::~CChildFrame() { GetDocument()->RemoveFrame(this); }

FilmDocument* CChildFrame::GetDocument() const { return view_->GetDocument(); }

}  // namespace velorine
