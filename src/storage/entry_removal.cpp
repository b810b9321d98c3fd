// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/entry_removal.h"

#include <QFileInfo>

#include "document/entry_lines.h"
#include "storage/file_reading.h"
#include "storage/files.h"
#include "storage/opened_file.h"

namespace storage {
namespace {

SaveRefusal notRemoved(const QString &text) {
    return {SaveRefusal::Kind::OtherEntries, text};
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

std::optional<SaveRefusal> removeEntry(const QString &path, std::string_view textAsRead,
                                       const document::EntryName &entry,
                                       core::TargetServer target) {
    const QString name = fromUtf8(entry.name);
    std::variant<QByteArray, ReadRefusal> bytes = readRegularFile(path);
    if (const auto *refusal = std::get_if<ReadRefusal>(&bytes))
        return notRemoved(refusal->text);
    std::variant<DecodedText, QString> decoded =
        decodeConfigText(std::get<QByteArray>(bytes), path, target);
    if (const auto *reason = std::get_if<QString>(&decoded))
        return notRemoved(*reason);
    DecodedText &text = std::get<DecodedText>(decoded);
    if (text.text != textAsRead)
        return notRemoved(QStringLiteral("文件“%1”在列出后又被修改过，为免删错，没有删除“%2”。"
                                         "请等列表刷新后再试。")
                              .arg(path, name));
    auto parsed = document::ConfigFile::parse(std::move(text.text));
    if (const auto *failure = std::get_if<document::ParseFailure>(&parsed))
        return notRemoved(QStringLiteral("服务器无法读取文件“%1”（%2），没有删除“%3”。")
                              .arg(path, fromUtf8(document::describe(*failure)), name));
    const document::ConfigFile &file = std::get<document::ConfigFile>(parsed);
    const std::optional<core::yaml::Entry> found = file.find(entry);
    if (!found)
        return notRemoved(QStringLiteral("文件“%1”中没有条目“%2”。").arg(path, name));
    std::optional<std::string> without = document::withoutEntry(file.text(), *found);
    if (!without)
        return notRemoved(QStringLiteral("条目“%1”与别的条目写在同一行，无法只删除它，"
                                         "请在文本编辑器中修改文件“%2”。")
                              .arg(name, path));
    const auto reparsed = document::ConfigFile::parse(*without);
    if (const auto *failure = std::get_if<document::ParseFailure>(&reparsed))
        return notRemoved(QStringLiteral("删除“%1”后服务器将无法读取文件“%2”（%3），"
                                         "可能是别的条目引用了它的锚点(&)。没有删除。")
                              .arg(name, path, fromUtf8(document::describe(*failure))));
    std::variant<QByteArray, SaveRefusal> encoded = encodeText(*without, text.encoding, {});
    if (const auto *refusal = std::get_if<SaveRefusal>(&encoded))
        return *refusal;
    return writeWholeFile(QFileInfo(path).absolutePath(), path, std::get<QByteArray>(encoded));
}

} // namespace storage
