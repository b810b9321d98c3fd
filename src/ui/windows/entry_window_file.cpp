// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 新建, 打开, 保存, 另存为 and 预览 of an entry window: one way of saving for a new entry, an
// opened entry and a copy, as the mob and item windows save.

#include "storage/config_files.h"
#include "storage/files.h"
#include "ui/toolkit/file_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/entry_window.h"
#include "ui/windows/preview_window.h"

namespace ui {
namespace {

// The identifier as the entry is written: without the blanks around it.
std::string writtenIdentifier(const std::string &typed) {
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

} // namespace

QString EntryWindow::folderName() const {
    return storage::kindFolderName(shared_.output, QString::fromUtf8(kind_.folder));
}

void EntryWindow::startNew(const QString &identifier) {
    if (!settleUnsavedEdits())
        return;
    // What is entered next is a new entry, not the one that was opened.
    opened_.reset();
    writeForm(blankForm());
    showOffers();
    history_->reset();
    // The name it is started with is its first edit: not yet saved.
    writeText(identifierEdit_, identifier);
    refreshTitle();
}

void EntryWindow::onNewChosen() {
    startNew({});
}

void EntryWindow::onOpenChosen() {
    if (const std::optional<QString> path =
            chooseConfigFile(this, configFolder(shared_.output, folderName())))
        openFile(*path);
}

void EntryWindow::openFile(const QString &path) {
    if (!settleUnsavedEdits())
        return;
    openConfigEntry(this, path, target(), kind_.chooserKey,
                    [this](OpenedEntry opened) { holdEntry(std::move(opened)); });
}

void EntryWindow::openEntry(const QString &path, const QString &name) {
    if (!settleUnsavedEdits())
        return;
    openNamedConfigEntry(path, target(), toDomainText(name),
                         [this](OpenedEntry opened) { holdEntry(std::move(opened)); });
}

void EntryWindow::openEntry(const QString &path, const document::EntryName &entry) {
    if (!settleUnsavedEdits())
        return;
    openNamedConfigEntry(path, target(), entry,
                         [this](OpenedEntry opened) { holdEntry(std::move(opened)); });
}

void EntryWindow::holdEntry(OpenedEntry opened) {
    writeForm(kind_.read(opened.held(), opened.others));
    opened_ = std::move(opened);
    showOffers();
    history_->reset();
    refreshTitle();
}

void EntryWindow::onOthersChosen() {
    if (!opened_ || opened_->others.empty()) {
        showMessage(QStringLiteral("当前的%1没有本程序无法显示的内容。")
                        .arg(QString::fromUtf8(kind_.caption)),
                    false);
        return;
    }
    QString text;
    for (const std::string &other : opened_->others)
        text += toQString(other) + QStringLiteral("\n");
    openWindow(new PreviewWindow(this, "OthersWindow", othersSpec, text), false);
}

bool EntryWindow::settleUnsavedEdits() {
    if (history_->isClean())
        return true;
    const EntryForm form = readForm();
    switch (
        askToSave(unsavedEditsQuestion(QString::fromUtf8(kind_.caption), toQString(form.identifier),
                                       opened_ ? &*opened_ : nullptr))) {
    case SaveAnswer::Save:
        onSaveChosen();
        return history_->isClean();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void EntryWindow::onSaveChosen() {
    const EntryForm form = readForm();
    if (opened_) {
        saveOpenedEntry(form);
        return;
    }
    const std::string identifier = writtenIdentifier(form.identifier);
    const QString folder = folderName();
    // An identifier that leads out of the folder is told as such before anything else.
    if (const auto refusal =
            storage::refuseConfigPath(shared_.output, folder, toQString(identifier))) {
        showMessage(refusal->text, true);
        return;
    }
    const skill::EntryText text = kind_.newText(form, target());
    if (!text.ready()) {
        showMessage(toQString(text.warning), true);
        return;
    }
    if (!saveNewEntry(toQString(identifier), identifier, text.text, form, false))
        return;
    showMessage(QStringLiteral("%1配置已经保存到(%2)文件夹中，请注意查看!")
                    .arg(QString::fromUtf8(kind_.caption),
                         storage::configFolderPath(shared_.output, folder)),
                false);
}

bool EntryWindow::saveNewEntry(const QString &fileName, const std::string &identifier,
                               const std::string &entryText, const EntryForm &form, bool hold) {
    const QString folder = folderName();
    // The plugin makes its folders when it starts; one it has not made yet is made here.
    if (const std::optional<QString> base = storage::outputFolderPath(shared_.output))
        storage::createFolder(storage::hostPath({*base, folder}));
    storage::NewEntryOutcome saved = storage::saveNewEntry(
        shared_.output, folder, fileName, identifier, entryText, formTexts(kind_, form), target());
    if (saved.refusal) {
        showMessage(saved.refusal->text, true);
        return false;
    }
    if (hold) {
        holdEntry({std::move(*saved.file), saved.entry, {}});
        return true;
    }
    history_->markClean();
    return true;
}

void EntryWindow::saveOpenedEntry(const EntryForm &form) {
    const auto editsFor = [&](const core::yaml::Entry &entry, const document::ConfigFile &,
                              bool changedOnDisk) -> std::optional<core::yaml::EntryEdits> {
        EntryForm wanted = form;
        if (changedOnDisk) {
            if (!askQuestion(changedOnDiskQuestion(QString::fromUtf8(kind_.caption), *opened_)))
                return std::nullopt;
            std::vector<std::string> others;
            wanted =
                mergedForm(kind_.read(opened_->held(), others), form, kind_.read(entry, others));
        }
        return kind_.edits(entry, wanted, target());
    };
    const storage::SaveOutcome outcome =
        storage::saveOpenedEntry(opened_->file, opened_->entry, editsFor, formTexts(kind_, form));
    if (outcome.refusal) {
        showMessage(outcome.refusal->text, true);
        return;
    }
    if (outcome.cancelled)
        return;
    holdEntry(std::move(*opened_));
    if (!outcome.written) {
        showMessage(QStringLiteral("%1“%2”没有修改，文件(%3)保持原样。")
                        .arg(QString::fromUtf8(kind_.caption), toQString(opened_->entry.name),
                             opened_->file.path),
                    false);
        return;
    }
    showMessage(QStringLiteral("%1配置已经保存到(%2)文件中，请注意查看!")
                    .arg(QString::fromUtf8(kind_.caption), opened_->file.path),
                false);
}

std::optional<std::string> EntryWindow::savedEntryText(const EntryForm &form) {
    return editedEntryText(*opened_, kind_.edits(opened_->held(), form, target()));
}

void EntryWindow::onPreviewChosen() {
    const EntryForm form = readForm();
    // An opened entry shows as its file would hold it; a new one as it would be written.
    QString text;
    if (opened_) {
        const std::optional<std::string> saved = savedEntryText(form);
        if (!saved)
            return;
        text = toQString(*saved);
    } else {
        const skill::EntryText written = kind_.newText(form, target());
        if (!written.ready()) {
            showMessage(toQString(written.warning), true);
            return;
        }
        text = toQString(written.text);
    }
    openWindow(new PreviewWindow(this, "EntryPreviewWindow", kind_.preview, text), true);
}

void EntryWindow::onSaveAsChosen() {
    const QString folderPath = storage::configFolderPath(shared_.output, folderName());
    EntryForm form = readForm();
    const QString caption = QString::fromUtf8(kind_.caption);
    const std::optional<SaveAsTarget> copy =
        askSaveAsTarget(this, folderPath, toQString(kind_.identifierCaption), caption,
                        toQString(form.identifier), opened_.has_value());
    if (!copy)
        return;
    form.identifier = toDomainText(copy->identifier);
    std::string entryText;
    if (opened_) {
        const std::optional<std::string> text = savedEntryText(form);
        if (!text)
            return;
        entryText = *text;
    } else {
        const skill::EntryText text = kind_.newText(form, target());
        if (!text.ready()) {
            showMessage(toQString(text.warning), true);
            return;
        }
        entryText = text.text;
    }
    if (!saveNewEntry(copy->fileName, writtenIdentifier(form.identifier), entryText, form, true))
        return;
    showMessage(
        QStringLiteral("%1配置已经保存到(%2)文件中，请注意查看!").arg(caption, opened_->file.path),
        false);
}

} // namespace ui
