// "&Annuler" and "&Rétablir", in the edit menu and on the toolbar, follow the history of the
// active film: each is named after the step it undoes or redoes ("&Annuler Modifier le titre"),
// and greyed when there is none.
#pragma once

#include <QObject>
#include <QPointer>
#include <span>

#include "app/shell/CommandTable.h"

class QAction;

namespace velorine {

class FilmDocument;

class HistoryActions : public QObject {
    Q_OBJECT
public:
    // The actions of the two commands of the table.
    HistoryActions(std::span<const Command> commands, QAction* undo, QAction* redo,
                   QObject* parent);

    // The history of document, or none (no film window active); both off when not allowed (the
    // print preview shows).
    void Follow(FilmDocument* document, bool allowed);

private:
    void Update();

    const Command* undoCommand_ = nullptr;
    const Command* redoCommand_ = nullptr;
    QAction* undo_;
    QAction* redo_;
    QPointer<FilmDocument> document_;
    bool allowed_ = false;
};

class CVelorineApp;

// The commands: the active film's last step undone, or the last step undone done again.
void OnEditUndo(CVelorineApp& app);
void OnEditRedo(CVelorineApp& app);

}  // namespace velorine
