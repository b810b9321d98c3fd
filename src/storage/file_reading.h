// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <variant>

#include <QByteArray>
#include <QString>

// Reading a file the user named, as safely as saving one: only a regular file is read, never
// more than a limit, and nothing waits for a writer that may never come.
namespace storage {

// The largest config file opened: many times any real one, small enough to edit.
inline constexpr qint64 configSizeLimit = 64 * 1024 * 1024;

// Why a file was not read; the text is for the user and names the file.
struct ReadRefusal {
    enum class Kind {
        Missing,    // nothing there, or a link that leads nowhere
        Folder,     // not a regular file: a folder,
        Pipe,       // a pipe (FIFO), which would wait for a writer,
        Device,     // a character or block device (/dev/zero, a disk),
        Socket,     // a socket,
        OtherType,  // or anything else that is not a regular file
        TooLarge,   // more bytes than the limit, or grew past it while read
        Unreadable, // the system would not let it be opened or read
    };
    Kind kind;
    qint64 size = -1;     // TooLarge: the size found, or -1 for a file that grew past the limit
    QString systemReason; // Unreadable: why, in the system's words
    QString text;         // the whole message, naming the file (its path cut when long)
};

// Whether the kind says the path is there but is not a regular file.
bool notRegularFile(ReadRefusal::Kind kind);

// What a path that is not a regular file is, for a message: "一个管道(FIFO)", "一个文件夹"….
QString fileTypeWords(ReadRefusal::Kind kind);

// A size for people: bytes below 1 KB, then KB, MB, GB or TB (of 1024) with at most one
// decimal, rounded up, so a size just over a limit never reads as the limit itself.
QString sizeForPeople(qint64 bytes);

// The same before a Chinese word: a space follows a unit in Latin letters ("64 MB 的上限"),
// none follows 字节 ("100 字节的上限").
QString sizeBeforeWord(qint64 bytes);

// What readRegularFile refuses before it opens anything: a path that is missing, not a
// regular file once links are followed, or larger than limit; nothing when it may be read.
std::optional<ReadRefusal> refuseBeforeOpening(const QString &path, qint64 limit);

// The whole file, or why not. Reads only a regular file (a link to one is read), looked at
// again once open so a file swapped meanwhile is refused too; never more than limit bytes,
// also when the file grows while read. Returns at once for a pipe, a device or a socket.
std::variant<QByteArray, ReadRefusal> readRegularFile(const QString &path,
                                                      qint64 limit = configSizeLimit);

} // namespace storage
