// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

// The states a sheet went through while it was edited, for undo and redo. A window records the
// sheet as read from its controls after every change and puts an undone state back into them;
// a sheet is small, so whole states are kept rather than the steps between them.
namespace document {

template <typename State> class History {
  public:
    // Enough for a working day; the oldest steps go first.
    static constexpr std::size_t stepLimit = 1000;

    explicit History(State initial) { reset(std::move(initial)); }

    // Forgets every step: a sheet opened or emptied starts a history of its own, saved.
    void reset(State initial) {
        states_.clear();
        states_.push_back(std::move(initial));
        position_ = 0;
        clean_ = 0;
        group_.clear();
    }

    const State &current() const { return states_[position_]; }

    // A state reached by an edit; whatever was undone before it is gone. A state equal to the
    // current one is no step. Edits of one non-empty group in a row (typing into one box) make
    // a single step, so undo takes back the word, not each letter.
    void record(State state, const std::string &group = {}) {
        if (state == current())
            return;
        states_.erase(states_.begin() + std::ptrdiff_t(position_) + 1, states_.end());
        if (clean_ && *clean_ > position_)
            clean_.reset();
        if (!group.empty() && group == group_ && position_ > 0 && clean_ != position_) {
            states_[position_] = std::move(state);
            return;
        }
        states_.push_back(std::move(state));
        ++position_;
        group_ = group;
        if (states_.size() > stepLimit) {
            states_.pop_front();
            --position_;
            clean_ = clean_ && *clean_ > 0 ? std::optional(*clean_ - 1) : std::nullopt;
        }
    }

    // The next edit starts a step of its own even in the same group: the user left the box.
    void closeGroup() { group_.clear(); }

    // Changes every state alike, the saved one too, where the same sheet comes to be shown
    // another way; the steps and which of them is saved stay. The change must keep two states
    // that differ different.
    template <class Change> void changeEveryState(Change change) {
        for (State &state : states_)
            change(state);
    }

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }

    const State &undo() {
        if (canUndo())
            --position_;
        group_.clear();
        return current();
    }

    const State &redo() {
        if (canRedo())
            ++position_;
        group_.clear();
        return current();
    }

    // The current state is what the file holds now.
    void markClean() {
        clean_ = position_;
        group_.clear();
    }
    // Whether the sheet is as last saved or opened; undoing back to it counts.
    bool isClean() const { return clean_ == position_; }
    // The state last saved, opened or started; nothing once the steps that led to it are gone.
    const State *saved() const { return clean_ ? &states_[*clean_] : nullptr; }

  private:
    std::deque<State> states_;
    std::size_t position_ = 0;
    std::optional<std::size_t> clean_;
    std::string group_;
};

} // namespace document
