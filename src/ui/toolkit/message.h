// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

namespace ui {

// The longest text a message box shows: one of megabytes (a path stored or pasted) would
// take minutes to lay out. A longer text is cut in the middle, "…" standing for what is cut;
// sinks receive the text as the box would show it. Holds for every box below.
inline constexpr qsizetype messageTextLimit = 3000;

// Every message box of the program goes through here: one OK button; a warning is captioned
// "警告" with the exclamation icon, anything else "提示" without an icon.
void showMessage(const QString &text, bool warning);
// The same box captioned with the title, for what the program tells of itself (关于 Veltrane).
void showMessage(const QString &title, const QString &text);

// Tests install a sink that records the messages instead of showing modal boxes; an empty
// sink restores the real boxes.
using MessageSink = std::function<void(const QString &text, bool warning)>;
void setMessageSink(MessageSink sink);

// A question with the buttons 是 and 否, caption "提示" and the question icon; true for 是.
bool askQuestion(const QString &text);

// As with messages, tests answer the questions through a sink; an empty one restores the boxes.
using QuestionSink = std::function<bool(const QString &text)>;
void setQuestionSink(QuestionSink sink);

// Whether to save edits before they would be lost: 保存, 不保存 or 取消, the question icon and
// caption "提示"; Esc is 取消.
enum class SaveAnswer { Save, Discard, Cancel };
SaveAnswer askToSave(const QString &text);

// Tests answer this question through a sink too; an empty one restores the box.
using SaveQuestionSink = std::function<SaveAnswer(const QString &text)>;
void setSaveQuestionSink(SaveQuestionSink sink);

// A line of text the user types, such as a new identifier, with the text the box starts with;
// nothing when the user cancels.
std::optional<QString> askText(const QString &title, const QString &label, const QString &text);

// Tests answer it through a sink too; an empty one restores the box.
using TextQuestionSink = std::function<std::optional<QString>(const QString &label)>;
void setTextQuestionSink(TextQuestionSink sink);

// One of several choices, from a drop-down list under the text, the preselected one shown first;
// nothing when the user cancels.
std::optional<int> askChoice(const QString &title, const QString &text, const QStringList &choices,
                             int preselected);

// Tests answer it through a sink too; an empty one restores the box.
using ChoiceQuestionSink =
    std::function<std::optional<int>(const QString &text, const QStringList &choices)>;
void setChoiceQuestionSink(ChoiceQuestionSink sink);

} // namespace ui
