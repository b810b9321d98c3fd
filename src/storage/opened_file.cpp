// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/opened_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include "storage/config_files.h"
#include "storage/encodings.h"
#include "storage/file_reading.h"
#include "storage/files.h"
#include "storage/shown_text.h"

namespace storage {
namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Tells whether a file changed on disk since it was read. Each step is a bijection of a lane's
// state for a given word, so a change within one word always shows; wider changes go unseen with
// a chance of about 2^-64. Four lanes keep the processor busy: a cryptographic hash of a large
// file would cost more than writing it.
std::uint64_t fingerprintOf(const QByteArray &bytes) {
    const auto mix = [](std::uint64_t state, std::uint64_t word) {
        state = (state ^ word) * 0x9E3779B97F4A7C15u;
        return state ^ (state >> 29);
    };
    std::uint64_t lanes[4] = {0x243F6A8885A308D3u, 0x13198A2E03707344u, 0xA4093822299F31D0u,
                              0x082EFA98EC4E6C89u};
    const char *data = bytes.constData();
    const std::size_t size = std::size_t(bytes.size());
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word;
            std::memcpy(&word, data + at + 8 * lane, 8);
            lanes[lane] = mix(lanes[lane], word);
        }
    }
    std::uint64_t state = mix(0, std::uint64_t(size));
    for (const std::uint64_t lane : lanes)
        state = mix(state, lane);
    for (; at < size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, std::min<std::size_t>(8, size - at));
        state = mix(state, word);
    }
    return state;
}

// What a file of the encoding is told apart by: a GBK file's held text is not its bytes.
std::uint64_t fingerprintFor(FileEncoding encoding, const QByteArray &bytes) {
    return encoding == FileEncoding::Gbk ? fingerprintOf(bytes) : 0;
}

// Whether the bytes are those the held file was read from or last written as. A UTF-8 file holds
// its bytes as its text, which is faster to compare with than to fingerprint.
bool sameAsHeld(const QByteArray &bytes, const OpenedFile &opened) {
    const std::string_view text = opened.file.text();
    const QByteArrayView view(bytes);
    switch (opened.encoding) {
    case FileEncoding::Utf8:
        return view == QByteArrayView(text.data(), qsizetype(text.size()));
    case FileEncoding::Utf8WithBom:
        return view.startsWith(byteOrderMark) &&
               view.sliced(3) == QByteArrayView(text.data(), qsizetype(text.size()));
    case FileEncoding::Gbk:
        break;
    }
    return fingerprintOf(bytes) == opened.fingerprint;
}

std::variant<QByteArray, QString> readBytes(const QString &path) {
    std::variant<QByteArray, ReadRefusal> read = readRegularFile(path);
    if (const auto *refusal = std::get_if<ReadRefusal>(&read))
        return refusal->text;
    return std::get<QByteArray>(std::move(read));
}

// Where the first byte that is no UTF-8 stands, as a line from 1; nothing for valid UTF-8.
std::optional<std::size_t> firstStrayByteLine(QByteArrayView bytes) {
    std::size_t line = 1;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n')
            ++line;
        qsizetype length = byte < 0x80    ? 1
                           : byte >= 0xF0 ? 4
                           : byte >= 0xE0 ? 3
                           : byte >= 0xC2 ? 2
                                          : 0;
        bool valid = length > 0 && i + length <= bytes.size();
        for (qsizetype k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (valid && length == 3) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            // Overlong forms and surrogates are no UTF-8 either.
            valid = !(byte == 0xE0 && second < 0xA0) && !(byte == 0xED && second >= 0xA0);
        }
        if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            valid = byte <= 0xF4 && !(byte == 0xF0 && second < 0x90) &&
                    !(byte == 0xF4 && second >= 0x90);
        }
        if (!valid)
            return line;
        i += length;
    }
    return std::nullopt;
}

// Whether the bytes have the shape of GBK: ASCII, or a lead byte 0x81..0xFE and a trail byte
// 0x40..0xFE other than 0x7F.
bool shapedLikeGbk(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            continue;
        if (byte == 0x80 || byte == 0xFF || i + 1 == bytes.size())
            return false;
        const auto trail = static_cast<unsigned char>(bytes[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return false;
    }
    return true;
}

// The bytes as GBK, when GBK reads them without loss.
std::optional<std::string> losslessGbk(const QByteArray &bytes) {
    if (!shapedLikeGbk(bytes))
        return std::nullopt;
    QStringDecoder gbk("GBK");
    if (!gbk.isValid())
        return std::nullopt;
    const QString unicode = gbk.decode(bytes);
    const std::optional<QByteArray> back = encodeGbk(unicode);
    if (gbk.hasError() || !back || *back != bytes)
        return std::nullopt;
    return unicode.toStdString();
}

SaveRefusal otherEntries(const QString &text) {
    return {SaveRefusal::Kind::OtherEntries, text};
}

} // namespace

std::variant<DecodedText, QString> decodeConfigText(const QByteArray &bytes, const QString &path,
                                                    core::TargetServer target) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0'))
        return QStringLiteral("文件“%1”是UTF-16编码，或含有空字符(NUL)，服务器无法读取。"
                              "请用文本编辑器把它另存为UTF-8后再打开。")
            .arg(shownPath(path));
    DecodedText decoded;
    QByteArrayView view(bytes);
    if (view.startsWith(byteOrderMark)) {
        decoded.encoding = FileEncoding::Utf8WithBom;
        view = view.sliced(3);
    }
    const std::optional<std::size_t> stray = firstStrayByteLine(view);
    const bool mayBeGbk =
        decoded.encoding == FileEncoding::Utf8 && (stray || target == core::TargetServer::Mm4);
    if (mayBeGbk) {
        if (std::optional<std::string> text = losslessGbk(bytes)) {
            decoded.text = std::move(*text);
            decoded.encoding = FileEncoding::Gbk;
            // Only a file that cannot be UTF-8 is worth a word: one that could be either is
            // read as the target server reads it.
            if (stray && target == core::TargetServer::Mm5)
                decoded.notice = QStringLiteral("文件“%1”不是UTF-8编码，已按GBK（旧版中文Windows"
                                                "服务器的编码）读取；保存时仍写成GBK。")
                                     .arg(shownPath(path));
            return decoded;
        }
    }
    decoded.text = view.toByteArray().toStdString();
    if (stray)
        decoded.notice = QStringLiteral("文件“%1”第%2行起有不是UTF-8编码的字节，服务器会把它们读成"
                                        "“\uFFFD”。本程序原样保留这些字节。")
                             .arg(shownPath(path))
                             .arg(*stray);
    return decoded;
}

std::variant<QByteArray, SaveRefusal> encodeText(const std::string &text, FileEncoding encoding,
                                                 const std::vector<core::NamedText> &texts) {
    return encodeConfigFileText(text, encoding, texts);
}

std::variant<OpenOutcome, QString> openConfigFile(const QString &path, core::TargetServer target) {
    std::variant<QByteArray, QString> read = readBytes(path);
    if (auto *reason = std::get_if<QString>(&read))
        return *reason;
    const QByteArray &bytes = std::get<QByteArray>(read);
    std::variant<DecodedText, QString> decoded = decodeConfigText(bytes, path, target);
    if (auto *reason = std::get_if<QString>(&decoded))
        return *reason;
    DecodedText &text = std::get<DecodedText>(decoded);
    auto parsed = document::ConfigFile::parse(std::move(text.text));
    if (const auto *failure = std::get_if<document::ParseFailure>(&parsed))
        return QStringLiteral("服务器无法读取文件“%1”：%2")
            .arg(shownPath(path), fromUtf8(document::describe(*failure)));
    return OpenOutcome{{path, target, text.encoding, fingerprintFor(text.encoding, bytes),
                        std::get<document::ConfigFile>(std::move(parsed))},
                       text.notice};
}

SaveOutcome saveOpenedEntry(OpenedFile &opened, document::EntryName &entry,
                            const EditsFor &editsFor, const std::vector<core::NamedText> &texts) {
    SaveOutcome outcome;
    std::optional<document::ConfigFile> onDisk;
    FileEncoding encoding = opened.encoding;
    std::uint64_t fingerprint = opened.fingerprint;
    bool changedOnDisk = false;
    // A file gone since it was read is written anew from the held text.
    if (QFileInfo::exists(opened.path)) {
        std::variant<QByteArray, QString> read = readBytes(opened.path);
        if (auto *reason = std::get_if<QString>(&read)) {
            outcome.refusal = otherEntries(*reason);
            return outcome;
        }
        const QByteArray &bytes = std::get<QByteArray>(read);
        if (!sameAsHeld(bytes, opened)) {
            std::variant<DecodedText, QString> decoded =
                decodeConfigText(bytes, opened.path, opened.target);
            if (auto *reason = std::get_if<QString>(&decoded)) {
                outcome.refusal = otherEntries(*reason);
                return outcome;
            }
            auto parsed =
                document::ConfigFile::parse(std::move(std::get<DecodedText>(decoded).text));
            if (const auto *failure = std::get_if<document::ParseFailure>(&parsed)) {
                outcome.refusal = otherEntries(
                    QStringLiteral("文件“%1”在打开后被修改，现在的内容服务器无法读取（%2），"
                                   "为免丢失其中的条目，没有保存。")
                        .arg(shownPath(opened.path), fromUtf8(document::describe(*failure))));
                return outcome;
            }
            onDisk = std::get<document::ConfigFile>(std::move(parsed));
            encoding = std::get<DecodedText>(decoded).encoding;
            fingerprint = fingerprintFor(encoding, bytes);
            const std::optional<core::yaml::Entry> held = opened.file.find(entry);
            const std::optional<core::yaml::Entry> there = onDisk->find(entry);
            if (!there) {
                outcome.refusal = otherEntries(
                    QStringLiteral("条目“%1”已不在文件“%2”中（可能被别的程序删除或改名），"
                                   "没有保存。可以用“另存为”保存它。")
                        .arg(fromUtf8(entry.name), shownPath(opened.path)));
                return outcome;
            }
            changedOnDisk = !held || opened.file.entryText(*held) != onDisk->entryText(*there);
        }
    }
    const document::ConfigFile &base = onDisk ? *onDisk : opened.file;
    const std::optional<core::yaml::Entry> target = base.find(entry);
    if (!target) {
        outcome.refusal = otherEntries(QStringLiteral("文件“%1”中找不到条目“%2”，没有保存。")
                                           .arg(shownPath(opened.path), fromUtf8(entry.name)));
        return outcome;
    }
    const std::optional<core::yaml::EntryEdits> edits = editsFor(*target, base, changedOnDisk);
    if (!edits) {
        outcome.cancelled = true;
        return outcome;
    }
    if (!edits->ready()) {
        outcome.refusal = SaveRefusal{SaveRefusal::Kind::UnwritableValue, fromUtf8(edits->warning)};
        return outcome;
    }
    const std::size_t index = target->index;
    if (edits->edits.empty() && QFileInfo::exists(opened.path)) {
        // Nothing to write; the file as it stands is the one held from now on.
        if (onDisk) {
            opened.file = std::move(*onDisk);
            opened.encoding = encoding;
            opened.fingerprint = fingerprint;
        }
        return outcome;
    }
    std::variant<document::ConfigFile, document::ParseFailure> edited = base.edited(edits->edits);
    if (const auto *failure = std::get_if<document::ParseFailure>(&edited)) {
        outcome.refusal =
            otherEntries(QStringLiteral("保存后的文件服务器将无法读取（%1），没有保存。")
                             .arg(fromUtf8(document::describe(*failure))));
        return outcome;
    }
    document::ConfigFile &result = std::get<document::ConfigFile>(edited);
    // A UTF-8 file is written from the held text itself: a copy of a large file costs as much
    // as writing it.
    std::variant<QByteArray, SaveRefusal> bytes =
        encoding == FileEncoding::Utf8
            ? QByteArray::fromRawData(result.text().data(), qsizetype(result.text().size()))
            : encodeText(result.text(), encoding, texts);
    if (auto *refusal = std::get_if<SaveRefusal>(&bytes)) {
        outcome.refusal = *refusal;
        return outcome;
    }
    if (std::optional<SaveRefusal> refusal = writeWholeFile(
            QFileInfo(opened.path).absolutePath(), opened.path, std::get<QByteArray>(bytes))) {
        outcome.refusal = refusal;
        return outcome;
    }
    opened.fingerprint = fingerprintFor(encoding, std::get<QByteArray>(bytes));
    opened.file = std::move(result);
    opened.encoding = encoding;
    entry = opened.file.nameOf(*opened.file.entryAt(index));
    outcome.written = true;
    return outcome;
}

NewEntryOutcome saveNewEntry(const OutputFolder &output, const QString &folder,
                             const QString &fileName, const std::string &identifier,
                             const std::string &crlfEntry,
                             const std::vector<core::NamedText> &texts, core::TargetServer target) {
    NewEntryOutcome outcome;
    std::variant<ConfigFileLocation, SaveRefusal> located =
        locateConfigFile(output, folder, fileName);
    if (auto *refusal = std::get_if<SaveRefusal>(&located)) {
        outcome.refusal = std::move(*refusal);
        return outcome;
    }
    const auto &[folderPath, path] = std::get<ConfigFileLocation>(located);

    // The entry takes the line ends of the file it joins; a file made for it has CR LF, as
    // every file this program makes.
    std::string text = document::inLineEndsOf(crlfEntry, {});
    FileEncoding encoding = fileEncodingFor(target);
    // A file already there may hold other entries, written by hand or by other tools: they stay
    // as they are, and the new entry goes after them (in place of an entry of its name).
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) {
        std::variant<OpenOutcome, QString> existing = openConfigFile(path, target);
        if (auto *reason = std::get_if<QString>(&existing)) {
            outcome.refusal =
                otherEntries(*reason + QStringLiteral("为免丢失其中的条目，没有保存。"));
            return outcome;
        }
        const OpenedFile &file = std::get<OpenOutcome>(existing).file;
        encoding = file.encoding;
        std::optional<core::yaml::Entry> same;
        for (const core::yaml::Entry &entry : file.file.entries())
            if (file.file.tree().scalar(file.file.text(), entry.key) == identifier)
                same = entry;
        text = same ? document::withEntryReplaced(file.file.text(), *same, crlfEntry)
                    : document::withEntryAppended(file.file.text(), crlfEntry);
    }
    auto parsed = document::ConfigFile::parse(text);
    if (const auto *failure = std::get_if<document::ParseFailure>(&parsed)) {
        outcome.refusal =
            otherEntries(QStringLiteral("保存后的文件服务器将无法读取（%1），没有保存。")
                             .arg(fromUtf8(document::describe(*failure))));
        return outcome;
    }
    std::variant<QByteArray, SaveRefusal> bytes = encodeText(text, encoding, texts);
    if (auto *refusal = std::get_if<SaveRefusal>(&bytes)) {
        outcome.refusal = *refusal;
        return outcome;
    }
    if (std::optional<SaveRefusal> refusal =
            writeWholeFile(folderPath, path, std::get<QByteArray>(bytes))) {
        outcome.refusal = refusal;
        return outcome;
    }
    document::ConfigFile written = std::get<document::ConfigFile>(std::move(parsed));
    // The server reads the last entry of a name; that is the one just written.
    std::size_t occurrence = 0;
    for (const core::yaml::Entry &entry : written.entries())
        if (written.tree().scalar(written.text(), entry.key) == identifier)
            ++occurrence;
    outcome.entry = {identifier, occurrence > 0 ? occurrence - 1 : 0};
    outcome.file =
        OpenedFile{path, target, encoding, fingerprintFor(encoding, std::get<QByteArray>(bytes)),
                   std::move(written)};
    return outcome;
}

} // namespace storage
