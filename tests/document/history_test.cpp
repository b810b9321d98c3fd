// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/history.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using History = document::History<std::string>;

TEST(History, UndoAndRedoWalkTheStatesAndANewEditDropsWhatWasUndone) {
    History history("a");
    history.record("ab");
    history.record("abc");
    EXPECT_EQ(history.undo(), "ab");
    EXPECT_EQ(history.undo(), "a");
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undo(), "a");
    EXPECT_EQ(history.redo(), "ab");
    history.record("abX");
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(), "ab");
    EXPECT_EQ(history.redo(), "abX");
}

TEST(History, AStateEqualToTheCurrentOneIsNoStep) {
    History history("a");
    history.record("a");
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.isClean());
}

TEST(History, TypingInOneBoxIsOneStepUntilTheGroupCloses) {
    History history("");
    history.record("h", "name");
    history.record("he", "name");
    history.record("hel", "name");
    history.record("hel1", "health");
    EXPECT_EQ(history.undo(), "hel");
    EXPECT_EQ(history.undo(), "");

    History closed("");
    closed.record("h", "name");
    closed.closeGroup();
    closed.record("he", "name");
    EXPECT_EQ(closed.undo(), "h");
}

TEST(History, EveryStateChangedAlikeKeepsTheStepsAndTheSavedOne) {
    History history("ab");
    history.markClean();
    history.record("abc");
    history.changeEveryState(
        [](std::string &state) { state = std::string(state.rbegin(), state.rend()); });
    EXPECT_EQ(history.current(), "cba");
    EXPECT_FALSE(history.isClean());
    EXPECT_EQ(history.undo(), "ba");
    EXPECT_TRUE(history.isClean());
    EXPECT_EQ(history.redo(), "cba");
}

TEST(History, CleanFollowsTheSavedStateAlsoThroughUndo) {
    History history("a");
    EXPECT_TRUE(history.isClean());
    history.record("b");
    EXPECT_FALSE(history.isClean());
    history.undo();
    EXPECT_TRUE(history.isClean());
    history.redo();
    history.markClean();
    EXPECT_TRUE(history.isClean());
    // Typing on after a save is a step of its own, so undo comes back to what was saved.
    history.record("bc", "name");
    history.record("bcd", "name");
    EXPECT_EQ(history.undo(), "b");
    EXPECT_TRUE(history.isClean());
    // A saved state undone and then replaced by another edit cannot be reached again.
    history.undo();
    history.record("z");
    EXPECT_FALSE(history.isClean());
    EXPECT_EQ(history.undo(), "a");
    EXPECT_FALSE(history.isClean());
}

TEST(History, TheOldestStepsGoPastTheLimitAndCleanStaysRight) {
    History history("0");
    history.markClean();
    for (std::size_t i = 1; i <= History::stepLimit + 5; ++i)
        history.record(std::to_string(i));
    std::size_t undone = 0;
    while (history.canUndo()) {
        history.undo();
        ++undone;
    }
    EXPECT_EQ(undone, History::stepLimit - 1);
    EXPECT_EQ(history.current(), "6");
    EXPECT_FALSE(history.isClean());

    History reset("x");
    reset.record("y");
    reset.reset("fresh");
    EXPECT_FALSE(reset.canUndo());
    EXPECT_TRUE(reset.isClean());
}

} // namespace
