/*
 * Keeps the undo and redo actions in step with the undo stack of one film at a time. Follow
 * chooses the film and whether the actions may be used at all; Update then sets their state and
 * names, and runs again at each signal of that film's stack. The two commands themselves go
 * straight to the active film, not through this class.
 */
#include "app/shell/HistoryActions.h"

#include <QAction>
#include <QCoreApplication>

#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/document/FilmHistory.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

namespace velorine {

namespace {

const Command* Find(std::span<const Command> commands, CommandId id) {
    for (const Command& command : commands)
        if (command.id == id) return &command;
    // No such row: Update then leaves both actions as they are.
    return nullptr;
}

QString Translated(const char* text) { return QCoreApplication::translate("Commands", text); }

// The command's item and tip, followed by the step's name when there is one.
void Name(QAction& action, const Command& command, const QString& step) {
    const QString more = step.isEmpty() ? QString() : u' ' + step;
    action.setText(MenuText(command, Translated(command.text) + more));
    action.setToolTip(Translated(command.toolTip) + more);
}

FilmDocument* ActiveFilm(CVelorineApp& app) {
    // Null without a main window or an active film window; undo and redo then do nothing.
    CChildFrame* child = app.MainFrame() ? app.MainFrame()->ActiveMdiChild() : nullptr;
    return child ? child->GetDocument() : nullptr;
}

}  // namespace

HistoryActions::HistoryActions(std::span<const Command> commands, QAction* undo, QAction* redo,
                               QObject* parent)
    : QObject(parent),
      undoCommand_(Find(commands, ID_EDIT_UNDO)),
      redoCommand_(Find(commands, ID_EDIT_REDO)),
      undo_(undo),
      redo_(redo) {
    // No film is followed yet, so both actions start greyed, with their plain names.
    Update();
}

void HistoryActions::Follow(FilmDocument* document, bool allowed) {
    allowed_ = allowed;
    if (document != document_) {
        // Only the stack's links to this object are cut. A film already destroyed has made
        // document_ null and taken its connections with it.
        if (document_) disconnect(&document_->History().Stack(), nullptr, this, nullptr);
        document_ = document;
        if (document_) {
            const QUndoStack* stack = &document_->History().Stack();
            connect(stack, &QUndoStack::indexChanged, this, &HistoryActions::Update);
            connect(stack, &QUndoStack::undoTextChanged, this, &HistoryActions::Update);
            connect(stack, &QUndoStack::redoTextChanged, this, &HistoryActions::Update);
        }
    }
    // Needed for the same film too, since allowed may have changed.
    Update();
}

void HistoryActions::Update() {
    if (!undo_ || !redo_ || !undoCommand_ || !redoCommand_) return;
    const QUndoStack* stack = document_ ? &document_->History().Stack() : nullptr;
    // Also decides the name: while not allowed, the action is greyed and loses the step's name,
    // even if the film has steps to undo.
    const bool canUndo = allowed_ && stack && stack->canUndo();
    const bool canRedo = allowed_ && stack && stack->canRedo();
    undo_->setEnabled(canUndo);
    redo_->setEnabled(canRedo);
    // stack is read only when canUndo is true, which implies that it is not null.
    Name(*undo_, *undoCommand_, canUndo ? stack->undoText() : QString());
    Name(*redo_, *redoCommand_, canRedo ? stack->redoText() : QString());
}

void OnEditUndo(CVelorineApp& app) {
    if (FilmDocument* document = ActiveFilm(app)) document->Undo();
}

void OnEditRedo(CVelorineApp& app) {
    if (FilmDocument* document = ActiveFilm(app)) document->Redo();
}

}  // namespace velorine
