#include "app/ChildFrame.h"

#include <QIcon>

#include "app/FilmDocument.h"
#include "app/ShellResources.h"
#include "app/VelorineView.h"

CChildFrame::CChildFrame(std::shared_ptr<FilmDocument> document, QWidget* parent)
    : QMdiSubWindow(parent), view_(new CVelorineView(document)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view_);
    setWindowIcon(DocumentIcon());
    document->AddFrame(this);
}

// The view, which holds the document, is still alive here: it goes with the base class.
CChildFrame::~CChildFrame() { GetDocument()->RemoveFrame(this); }

FilmDocument* CChildFrame::GetDocument() const { return view_->GetDocument(); }
