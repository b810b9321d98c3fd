// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "storage/shown_text.h"

namespace ui {
namespace {

MessageSink &messageSink() {
    static MessageSink sink;
    return sink;
}

QuestionSink &questionSink() {
    static QuestionSink sink;
    return sink;
}

SaveQuestionSink &saveQuestionSink() {
    static SaveQuestionSink sink;
    return sink;
}

TextQuestionSink &textQuestionSink() {
    static TextQuestionSink sink;
    return sink;
}

ChoiceQuestionSink &choiceQuestionSink() {
    static ChoiceQuestionSink sink;
    return sink;
}

QString shown(const QString &text) {
    return storage::cutInTheMiddle(text, messageTextLimit);
}

} // namespace

namespace {

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text, bool warning) {
    const QString cut = shown(text);
    if (const MessageSink &sink = messageSink()) {
        sink(cut, warning);
        return;
    }
    QMessageBox box(icon, title, cut, QMessageBox::Ok, QApplication::activeWindow());
    // Named as 是 and 否 are: Qt's own word follows the system's language, which may not be
    // Chinese.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

} // namespace

void showMessage(const QString &text, bool warning) {
    showBox(warning ? QMessageBox::Warning : QMessageBox::NoIcon,
            warning ? QStringLiteral("警告") : QStringLiteral("提示"), text, warning);
}

void showMessage(const QString &title, const QString &text) {
    showBox(QMessageBox::NoIcon, title, text, false);
}

void setMessageSink(MessageSink sink) {
    messageSink() = std::move(sink);
}

bool askQuestion(const QString &text) {
    const QString cut = shown(text);
    if (const QuestionSink &sink = questionSink())
        return sink(cut);
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), cut,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void setQuestionSink(QuestionSink sink) {
    questionSink() = std::move(sink);
}

SaveAnswer askToSave(const QString &text) {
    const QString cut = shown(text);
    if (const SaveQuestionSink &sink = saveQuestionSink())
        return sink(cut);
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), cut,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

void setSaveQuestionSink(SaveQuestionSink sink) {
    saveQuestionSink() = std::move(sink);
}

std::optional<QString> askText(const QString &title, const QString &label, const QString &text) {
    if (const TextQuestionSink &sink = textQuestionSink())
        return sink(label);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void setTextQuestionSink(TextQuestionSink sink) {
    textQuestionSink() = std::move(sink);
}

std::optional<int> askChoice(const QString &title, const QString &text, const QStringList &choices,
                             int preselected) {
    const QString cut = shown(text);
    if (const ChoiceQuestionSink &sink = choiceQuestionSink())
        return sink(cut, choices);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(cut);
    dialog.setComboBoxItems(choices);
    dialog.setComboBoxEditable(false);
    if (preselected >= 0 && preselected < choices.size())
        dialog.setTextValue(choices[preselected]);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const qsizetype chosen = choices.indexOf(dialog.textValue());
    return chosen < 0 ? std::nullopt : std::optional<int>(static_cast<int>(chosen));
}

void setChoiceQuestionSink(ChoiceQuestionSink sink) {
    choiceQuestionSink() = std::move(sink);
}

} // namespace ui
