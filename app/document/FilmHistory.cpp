#include "app/document/FilmHistory.h"

#include <vector>

namespace velorine {

// A step on the stack. The film already shows a change when it is pushed, so its first redo,
// which the stack makes at once, does nothing.
class FilmHistory::Command : public QUndoCommand {
public:
    Command(FilmHistory& history, std::shared_ptr<FilmChange> change)
        : QUndoCommand(change->name), history_(history), change_(std::move(change)) {}

    const std::shared_ptr<FilmChange>& Change() const { return change_; }

    void undo() override { history_.apply_(*change_, true); }
    void redo() override {
        if (shown_) {
            shown_ = false;
            return;
        }
        history_.apply_(*change_, false);
    }
    int id() const override { return change_->MergeId(); }
    bool mergeWith(const QUndoCommand* other) override {
        // Steps put back on the stack after a bound keep the places they had.
        if (history_.rebuilding_) return false;
        const auto& next = static_cast<const Command*>(other)->change_;
        change_->after = next->after;
        // Back to what it was: the step is no step.
        if (ChangedFields(change_->before, change_->after) == 0) setObsolete(true);
        return true;
    }

private:
    FilmHistory& history_;
    std::shared_ptr<FilmChange> change_;
    bool shown_ = true;
};

FilmHistory::FilmHistory(std::function<void(FilmChange&, bool)> apply) : apply_(std::move(apply)) {}

FilmHistory::~FilmHistory() {
    // The stack empties itself as it goes, which nobody is to hear of any more.
    stack_.blockSignals(true);
}

void FilmHistory::Push(std::shared_ptr<FilmChange> change) {
    stack_.push(new Command(*this, std::move(change)));
    Bound();
}

void FilmHistory::ForEachChange(const std::function<void(FilmChange&)>& act) {
    for (int i = 0; i < stack_.count(); ++i)
        act(*static_cast<const Command*>(stack_.command(i))->Change());
}

std::size_t FilmHistory::Bytes() const {
    std::size_t bytes = 0;
    for (int i = 0; i < stack_.count(); ++i)
        bytes += static_cast<const Command*>(stack_.command(i))->Change()->Bytes();
    return bytes;
}

void FilmHistory::SetLimitBytes(std::size_t limit) { limit_ = limit; }

void FilmHistory::Bound() {
    const int count = stack_.count();
    // Only right after a push: no step is undone then, so every one is in the film.
    if (count < 2 || stack_.index() != count) return;
    std::size_t bytes = Bytes();
    int dropped = 0;
    while (bytes > limit_ && count - dropped > 1)
        bytes -= static_cast<const Command*>(stack_.command(dropped++))->Change()->Bytes();
    if (dropped == 0) return;

    // A QUndoStack drops its oldest commands only by a count set while it is empty: it is
    // emptied and given the steps that stay.
    std::vector<std::shared_ptr<FilmChange>> kept;
    for (int i = dropped; i < count; ++i)
        kept.push_back(static_cast<const Command*>(stack_.command(i))->Change());
    const int clean = stack_.cleanIndex() - dropped;
    rebuilding_ = true;
    stack_.clear();
    stack_.resetClean();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (clean == int(i)) stack_.setClean();
        stack_.push(new Command(*this, kept[i]));
    }
    if (clean == int(kept.size())) stack_.setClean();
    rebuilding_ = false;
}

}  // namespace velorine
