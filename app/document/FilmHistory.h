// A film's history: its undo stack (Qt's QUndoStack, which the edit menu follows), whose steps
// are FilmChanges, and the bound on what they hold. Once the steps hold more than the limit in
// all, the oldest go, the newest always staying: a long session of posters chosen one after
// another cannot exhaust memory.
#pragma once

#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <memory>

#include "app/document/FilmChange.h"

namespace velorine {

class FilmHistory {
public:
    // How every step holds at most, in all.
    static constexpr std::size_t kDefaultLimitBytes = std::size_t(256) << 20;

    // apply(change, undo) puts the film in the state before change (undo) or after it.
    explicit FilmHistory(std::function<void(FilmChange&, bool undo)> apply);
    ~FilmHistory();
    FilmHistory(const FilmHistory&) = delete;
    FilmHistory& operator=(const FilmHistory&) = delete;

    QUndoStack& Stack() { return stack_; }
    const QUndoStack& Stack() const { return stack_; }

    // change, which the film already shows, as the newest step (merged into the one before when
    // both change the same one text); the steps undone until then go.
    void Push(std::shared_ptr<FilmChange> change);
    // Every step, oldest first, to act on what they hold.
    void ForEachChange(const std::function<void(FilmChange&)>& act);

    std::size_t Bytes() const;
    std::size_t LimitBytes() const { return limit_; }
    // A smaller bound drops the oldest steps at once.
    void SetLimitBytes(std::size_t limit);

private:
    class Command;

    // Drops the oldest steps while the rest hold more than the limit.
    void Bound();

    std::function<void(FilmChange&, bool)> apply_;
    QUndoStack stack_;
    std::size_t limit_ = kDefaultLimitBytes;
    bool rebuilding_ = false;
};

}  // namespace velorine
