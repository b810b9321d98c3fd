// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/config_opening.h"

#include <chrono>
#include <future>
#include <memory>
#include <new>
#include <thread>
#include <variant>

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include "storage/config_files.h"
#include "storage/files.h"
#include "storage/shown_text.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/entry_choice_dialog.h"

namespace ui {
namespace {

// A chooser row shows this much of a Display: a long one would only slow the list down.
constexpr qsizetype shownDisplayLength = 60;

QString entryRow(const document::EntrySummary &entry) {
    QString row = toQString(entry.name);
    for (const std::string &value : {entry.kind, entry.display}) {
        if (value.empty())
            continue;
        QString shown = toQString(value).simplified();
        if (shown.size() > shownDisplayLength)
            shown = shown.left(shownDisplayLength) + QStringLiteral("…");
        row += QStringLiteral("    ") + shown;
    }
    if (entry.sameNameAfter > 0)
        row += QStringLiteral("    （同名的后一个条目才生效）");
    return row;
}

// Which of several entries of one name the server reads, when the user opened one of them.
QString sameNameNote(const document::EntrySummary &entry, std::size_t lastLine) {
    if (entry.sameNameAfter > 0)
        return QStringLiteral("文件中有%1个名为“%2”的条目，服务器只读取最后一个（第%3行），"
                              "不是这里打开的这个。")
            .arg(entry.sameNameBefore + entry.sameNameAfter + 1)
            .arg(toQString(entry.name))
            .arg(lastLine);
    if (entry.sameNameBefore > 0)
        return QStringLiteral("文件中有%1个名为“%2”的条目，服务器读取的就是这里打开的最后一个。")
            .arg(entry.sameNameBefore + 1)
            .arg(toQString(entry.name));
    return {};
}

// The keys written twice in the opened entry, where the server reads only the last of each.
QString repeatedKeysNote(const document::ConfigFile &file, const document::EntryName &name) {
    const std::optional<core::yaml::Entry> entry = file.find(name);
    if (!entry)
        return {};
    QStringList notes;
    for (const document::RepeatedKey &key : file.repeatedKeys(*entry)) {
        QStringList lines;
        for (const std::size_t line : key.lines)
            lines << QString::number(line);
        notes << QStringLiteral("条目“%1”中的“%2”写了%3次（第%4行），服务器只读取最后一个"
                                "（第%5行），这里显示和保存的也是它。")
                     .arg(toQString(name.name), toQString(key.path))
                     .arg(key.lines.size())
                     .arg(lines.join(QStringLiteral("、")))
                     .arg(key.lines.back());
    }
    return notes.join(QLatin1Char('\n'));
}

using OpenResult = std::variant<storage::OpenOutcome, QString>;

// How long reading may keep the window from answering before it shows how it goes.
constexpr auto quietReadingTime = std::chrono::milliseconds(200);

// The file read and parsed on a thread of its own, so that a large one cannot freeze the window:
// past a moment, a progress dialog with 取消 shows, and nothing when the user cancels (the
// thread finishes on its own and its result is dropped).
std::optional<OpenResult> readConfigFile(QWidget *owner, const QString &path,
                                         core::TargetServer target) {
    auto promise = std::make_shared<std::promise<OpenResult>>();
    std::future<OpenResult> read = promise->get_future();
    std::thread([promise, path, target] {
        try {
            promise->set_value(storage::openConfigFile(path, target));
        } catch (const std::bad_alloc &) {
            promise->set_value(
                QStringLiteral("文件“%1”太大，内存不足，无法打开。").arg(storage::shownPath(path)));
        }
    }).detach();
    if (read.wait_for(quietReadingTime) == std::future_status::ready)
        return read.get();

    QProgressDialog progress(QStringLiteral("正在读取“%1”……").arg(QFileInfo(path).fileName()),
                             QStringLiteral("取消"), 0, 0, owner);
    progress.setObjectName(QStringLiteral("读取进度"));
    progress.setWindowTitle(QStringLiteral("Veltrane-读取配置"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    QEventLoop waiting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (read.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            waiting.quit();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    poll.start(20);
    progress.show();
    waiting.exec();
    if (read.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return read.get();
}

} // namespace

QString configFolder(const storage::OutputFolder &output, const QString &folder) {
    const std::optional<QString> base = storage::outputFolderPath(output);
    return base ? storage::hostPath({*base, folder}) : QString();
}

std::optional<std::string> editedEntryText(const OpenedEntry &opened,
                                           const core::yaml::EntryEdits &edits) {
    if (!edits.ready()) {
        showMessage(toQString(edits.warning), true);
        return std::nullopt;
    }
    document::ConfigFile copy = opened.file.file;
    if (const auto failure = copy.apply(edits.edits)) {
        showMessage(toQString(document::describe(*failure)), true);
        return std::nullopt;
    }
    return std::string(copy.entryText(*copy.entryAt(opened.held().index))) + "\r\n";
}

std::optional<SaveAsTarget> askSaveAsTarget(QWidget *owner, const QString &folderPath,
                                            const QString &identifierCaption,
                                            const QString &kindName, const QString &identifier,
                                            bool opened) {
    const std::optional<QString> chosen = chooseSaveFile(
        owner, QStringLiteral("另存为"), folderPath, QStringLiteral("MythicMobs 配置 (*.yml)"));
    if (!chosen)
        return std::nullopt;
    // The file's name below the folder plays the part of the identifier: the same checks hold.
    QString name = QDir(folderPath).relativeFilePath(*chosen);
    if (name.endsWith(QStringLiteral(".yml"), Qt::CaseInsensitive))
        name.chop(4);
    if (QFileInfo(name).isAbsolute() ||
        storage::judgeIdentifier(name) == storage::IdentifierUse::LeavesFolder) {
        showMessage(QStringLiteral("文件“%1”不在%2文件夹中，请在其中选择文件！")
                        .arg(QDir::toNativeSeparators(*chosen), folderPath),
                    true);
        return std::nullopt;
    }
    const std::optional<QString> copyIdentifier =
        askText(QStringLiteral("另存为"),
                QStringLiteral("副本的%1（与原来的不同）：").arg(identifierCaption), identifier);
    if (!copyIdentifier)
        return std::nullopt;
    if (*copyIdentifier == identifier && opened) {
        showMessage(QStringLiteral("副本的编号“%1”与原来的相同，服务器上会有两个同名的%2，"
                                   "请换一个编号！")
                        .arg(*copyIdentifier, kindName),
                    true);
        return std::nullopt;
    }
    return SaveAsTarget{name, *copyIdentifier};
}

QString unsavedEditsQuestion(const QString &kind, const QString &identifier,
                             const OpenedEntry *opened) {
    if (opened)
        return QStringLiteral("%1“%2”的修改尚未保存到(%3)，是否保存？")
            .arg(kind, toQString(opened->entry.name), opened->file.path);
    if (identifier.isEmpty())
        return QStringLiteral("填写的%1尚未保存，是否保存？").arg(kind);
    return QStringLiteral("%1“%2”尚未保存，是否保存？").arg(kind, identifier);
}

QString changedOnDiskQuestion(const QString &kind, const OpenedEntry &opened) {
    return QStringLiteral("%1“%2”在打开后被别的程序修改过(%3)。保存时将保留那些修改，只写入你在"
                          "这里改过的内容（两边都改过的，以这里的为准）。是否保存？")
        .arg(kind, toQString(opened.entry.name), opened.file.path);
}

QString sheetWindowTitle(const QString &base, const OpenedEntry *opened, bool unsaved) {
    QString title = base;
    if (opened)
        title += QStringLiteral(" - %1：%2")
                     .arg(QFileInfo(opened->file.path).fileName(), toQString(opened->entry.name));
    if (unsaved)
        title += QStringLiteral(" *");
    return title;
}

void openConfigEntry(QWidget *owner, const QString &path, core::TargetServer target,
                     std::string_view kindKey,
                     const std::function<void(OpenedEntry opened)> &opened) {
    std::optional<OpenResult> reading = readConfigFile(owner, path, target);
    if (!reading)
        return;
    OpenResult &read = *reading;
    if (const auto *reason = std::get_if<QString>(&read)) {
        showMessage(*reason, true);
        return;
    }
    // Shared with the choice dialog, which calls back after this returns.
    auto outcome =
        std::make_shared<storage::OpenOutcome>(std::get<storage::OpenOutcome>(std::move(read)));
    const std::vector<document::EntrySummary> summaries = outcome->file.file.summaries(kindKey);
    if (summaries.empty()) {
        showMessage(QStringLiteral("文件“%1”中没有任何条目。").arg(storage::shownPath(path)), true);
        return;
    }
    const auto open = [outcome, summaries, opened](int row) {
        const document::EntrySummary &chosen = summaries[static_cast<std::size_t>(row)];
        std::size_t lastLine = chosen.line;
        for (const document::EntrySummary &other : summaries)
            if (other.name == chosen.name)
                lastLine = other.line;
        QStringList notes;
        if (!outcome->notice.isEmpty())
            notes << outcome->notice;
        if (const QString note = sameNameNote(chosen, lastLine); !note.isEmpty())
            notes << note;
        const document::EntryName name{chosen.name, chosen.sameNameBefore};
        if (const QString note = repeatedKeysNote(outcome->file.file, name); !note.isEmpty())
            notes << note;
        OpenedEntry entry{outcome->file, name, {}};
        opened(std::move(entry));
        if (!notes.isEmpty())
            showMessage(notes.join(QLatin1Char('\n')), false);
    };
    if (summaries.size() == 1) {
        open(0);
        return;
    }
    std::vector<QString> rows;
    rows.reserve(summaries.size());
    for (const document::EntrySummary &entry : summaries)
        rows.push_back(entryRow(entry));
    openWindow(new EntryChoiceDialog(owner, rows, open), true);
}

namespace {

std::optional<storage::OpenOutcome> readToOpen(const QString &path, core::TargetServer target) {
    std::optional<OpenResult> reading = readConfigFile(nullptr, path, target);
    if (!reading)
        return std::nullopt;
    OpenResult &read = *reading;
    if (const auto *reason = std::get_if<QString>(&read)) {
        showMessage(*reason, true);
        return std::nullopt;
    }
    return std::get<storage::OpenOutcome>(std::move(read));
}

void handOver(const QString &path, storage::OpenOutcome outcome, const document::EntryName &entry,
              const std::function<void(OpenedEntry opened)> &opened) {
    const std::vector<document::EntrySummary> summaries = outcome.file.file.summaries({});
    const document::EntrySummary *chosen = nullptr;
    std::size_t lastLine = 0;
    for (const document::EntrySummary &summary : summaries)
        if (summary.name == entry.name) {
            if (summary.sameNameBefore == entry.occurrence)
                chosen = &summary;
            lastLine = summary.line;
        }
    if (!chosen) {
        showMessage(QStringLiteral("文件“%1”中没有名为“%2”的条目。")
                        .arg(storage::shownPath(path), toQString(entry.name)),
                    true);
        return;
    }
    QStringList notes;
    if (!outcome.notice.isEmpty())
        notes << outcome.notice;
    if (const QString note = sameNameNote(*chosen, lastLine); !note.isEmpty())
        notes << note;
    if (const QString note = repeatedKeysNote(outcome.file.file, entry); !note.isEmpty())
        notes << note;
    opened(OpenedEntry{std::move(outcome.file), entry, {}});
    if (!notes.isEmpty())
        showMessage(notes.join(QLatin1Char('\n')), false);
}

} // namespace

void openNamedConfigEntry(const QString &path, core::TargetServer target,
                          const document::EntryName &entry,
                          const std::function<void(OpenedEntry opened)> &opened) {
    if (std::optional<storage::OpenOutcome> outcome = readToOpen(path, target))
        handOver(path, std::move(*outcome), entry, opened);
}

void openNamedConfigEntry(const QString &path, core::TargetServer target, const std::string &name,
                          const std::function<void(OpenedEntry opened)> &opened) {
    std::optional<storage::OpenOutcome> outcome = readToOpen(path, target);
    if (!outcome)
        return;
    std::size_t count = 0;
    for (const document::EntrySummary &entry : outcome->file.file.summaries({}))
        count += entry.name == name ? 1 : 0;
    handOver(path, std::move(*outcome), {name, count > 0 ? count - 1 : 0}, opened);
}

} // namespace ui
