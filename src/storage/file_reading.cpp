// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_reading.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include <QFile>
#include <QFileInfo>

#include "storage/shown_text.h"
#include "storage/system_error.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace storage {
namespace {

using Kind = ReadRefusal::Kind;

ReadRefusal missing(const QString &path) {
    return {
        Kind::Missing, -1, {}, QStringLiteral("文件“%1”不存在，无法打开。").arg(shownPath(path))};
}

ReadRefusal notRegular(const QString &path, Kind kind) {
    // A link that looks like a config file says where it leads, which is what is odd.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QString name =
        target.isEmpty()
            ? QStringLiteral("“%1”").arg(shownPath(path))
            : QStringLiteral("“%1”（链接到“%2”）").arg(shownPath(path), shownPath(target));
    return {kind,
            -1,
            {},
            QStringLiteral("文件%1是%2，不是普通文件，无法打开。").arg(name, fileTypeWords(kind))};
}

// size: what the file holds, or -1 when that is not known (it grew past the limit while
// read, or is too large for the system to tell).
ReadRefusal tooLarge(const QString &path, qint64 size, qint64 limit) {
    const QString text =
        size < 0 ? QStringLiteral("文件“%1”超过了 %2的上限，无法打开。")
                       .arg(shownPath(path), sizeBeforeWord(limit))
                 : QStringLiteral("文件“%1”有 %2，超过了 %3的上限，无法打开。")
                       .arg(shownPath(path), sizeForPeople(size), sizeBeforeWord(limit));
    return {Kind::TooLarge, size, {}, text};
}

ReadRefusal unreadable(const QString &path, const QString &reason) {
    return {Kind::Unreadable, -1, reason,
            QStringLiteral("无法打开文件“%1”：%2。").arg(shownPath(path), reason)};
}

// Reads through readSome (which answers like read(): bytes read, 0 at the end, below 0 on an
// error) into bytes, expecting about expected bytes, but never more than limit + 1: one byte
// past the limit tells a file too large. Reads to the end, as some files (those in /proc)
// say they hold nothing and hold text all the same.
enum class Outcome { Read, TooLarge, Failed };
template <class ReadSome>
Outcome readAtMost(const ReadSome &readSome, qint64 expected, qint64 limit, QByteArray &bytes) {
    const qint64 most = limit + 1;
    // One byte more than expected, so that the end is seen without growing.
    bytes.resize(qsizetype(std::min(expected + 1, most)));
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total == most)
                break;
            bytes.resize(qsizetype(std::min(most, std::max<qint64>(total * 2, 64 * 1024))));
        }
        const qint64 count = readSome(bytes.data() + total, bytes.size() - total);
        if (count < 0)
            return Outcome::Failed;
        if (count == 0)
            break;
        total += count;
    }
    if (total > limit)
        return Outcome::TooLarge;
    bytes.resize(qsizetype(total));
    return Outcome::Read;
}

// A limit that, with one byte more, still fits a QByteArray's size.
qint64 usableLimit(qint64 limit) {
    return std::clamp<qint64>(limit, 0, std::numeric_limits<qsizetype>::max() - 1);
}

#ifdef Q_OS_UNIX

Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    return Kind::OtherType;
}

std::optional<ReadRefusal> judge(const QString &path, const struct stat &status, qint64 limit) {
    if (!S_ISREG(status.st_mode))
        return notRegular(path, kindOf(status.st_mode));
    if (status.st_size > limit)
        return tooLarge(path, status.st_size, limit);
    return std::nullopt;
}

// The refusal for a stat() or open() that failed with error.
ReadRefusal failed(const QString &path, int error, qint64 limit) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return missing(path);
    case EOVERFLOW: // larger than the system's file offsets can tell
        return tooLarge(path, -1, limit);
    case ELOOP:
        return unreadable(path, QStringLiteral("链接形成了循环"));
    default:
        return unreadable(path, systemReason(error, qt_error_string(error)));
    }
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

#endif

} // namespace

bool notRegularFile(ReadRefusal::Kind kind) {
    switch (kind) {
    case Kind::Folder:
    case Kind::Pipe:
    case Kind::Device:
    case Kind::Socket:
    case Kind::OtherType:
        return true;
    case Kind::Missing:
    case Kind::TooLarge:
    case Kind::Unreadable:
        break;
    }
    return false;
}

QString fileTypeWords(ReadRefusal::Kind kind) {
    switch (kind) {
    case Kind::Folder:
        return QStringLiteral("一个文件夹");
    case Kind::Pipe:
        return QStringLiteral("一个管道(FIFO)");
    case Kind::Device:
        return QStringLiteral("一个设备");
    case Kind::Socket:
        return QStringLiteral("一个套接字(socket)");
    case Kind::OtherType:
        return QStringLiteral("一个特殊文件");
    case Kind::Missing:
    case Kind::TooLarge:
    case Kind::Unreadable:
        break;
    }
    return {};
}

QString sizeForPeople(qint64 bytes) {
    if (bytes < 1024)
        return QStringLiteral("%1 字节").arg(bytes);
    static const char *const units[] = {"KB", "MB", "GB", "TB"};
    qint64 unit = 1024;
    int index = 0;
    while (index < 3 && bytes / unit >= 1024) {
        unit *= 1024;
        ++index;
    }
    // Tenths rounded up, counted without overflow: the remainder is below the unit.
    qint64 whole = bytes / unit;
    qint64 tenths = ((bytes % unit) * 10 + unit - 1) / unit;
    if (tenths == 10) {
        ++whole;
        tenths = 0;
    }
    const QString number =
        tenths == 0 ? QString::number(whole) : QStringLiteral("%1.%2").arg(whole).arg(tenths);
    return number + QLatin1Char(' ') + QLatin1String(units[index]);
}

QString sizeBeforeWord(qint64 bytes) {
    const QString size = sizeForPeople(bytes);
    return size.back().unicode() < 0x80 ? size + QLatin1Char(' ') : size;
}

#ifdef Q_OS_UNIX

std::optional<ReadRefusal> refuseBeforeOpening(const QString &path, qint64 limit) {
    if (path.isEmpty())
        return missing(path);
    struct stat status {};
    // stat(), not lstat(): a link is judged by what it leads to.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return failed(path, errno, limit);
    return judge(path, status, limit);
}

std::variant<QByteArray, ReadRefusal> readRegularFile(const QString &path, qint64 limit) {
    limit = usableLimit(limit);
    // Nothing that is not a regular file is even opened: opening a device may do something.
    if (std::optional<ReadRefusal> refusal = refuseBeforeOpening(path, limit))
        return *refusal;
    // Without waiting: a pipe put in place of the file since would wait for a writer.
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failed(path, errno, limit);
    const Descriptor file(fd);
    // What was opened is judged again: the path may name something else by now.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return failed(path, errno, limit);
    if (std::optional<ReadRefusal> refusal = judge(path, status, limit))
        return *refusal;
    // A regular file reads the same without O_NONBLOCK; it goes, so that no file system
    // answers a read with EAGAIN.
    if (const int flags = ::fcntl(file.get(), F_GETFL); flags >= 0)
        ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
    int readError = 0;
    const auto readSome = [&file, &readError](char *to, qint64 count) -> qint64 {
        const auto chunk = static_cast<size_t>(std::min<qint64>(count, qint64(1) << 30));
        ssize_t read = -1;
        do
            read = ::read(file.get(), to, chunk);
        while (read < 0 && errno == EINTR);
        if (read < 0)
            readError = errno;
        return read;
    };
    QByteArray bytes;
    switch (readAtMost(readSome, status.st_size, limit, bytes)) {
    case Outcome::Read:
        return bytes;
    case Outcome::TooLarge:
        return tooLarge(path, -1, limit);
    case Outcome::Failed:
        break;
    }
    return unreadable(path, systemReason(readError, qt_error_string(readError)));
}

#else

// A file dialog cannot pick a pipe on Windows, but a typed or remembered path can name a
// folder or a device; Qt tells them apart well enough here.
std::optional<ReadRefusal> refuseBeforeOpening(const QString &path, qint64 limit) {
    if (path.isEmpty())
        return missing(path);
    const QFileInfo info(path);
    if (!info.exists())
        return missing(path);
    if (info.isDir())
        return notRegular(path, Kind::Folder);
    if (!info.isFile())
        return notRegular(path, Kind::OtherType);
    if (info.size() > limit)
        return tooLarge(path, info.size(), limit);
    return std::nullopt;
}

std::variant<QByteArray, ReadRefusal> readRegularFile(const QString &path, qint64 limit) {
    limit = usableLimit(limit);
    if (std::optional<ReadRefusal> refusal = refuseBeforeOpening(path, limit))
        return *refusal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unreadable(path, file.errorString());
    const qint64 size = file.size();
    if (size > limit)
        return tooLarge(path, size, limit);
    const auto readSome = [&file](char *to, qint64 count) { return file.read(to, count); };
    QByteArray bytes;
    switch (readAtMost(readSome, size, limit, bytes)) {
    case Outcome::Read:
        return bytes;
    case Outcome::TooLarge:
        return tooLarge(path, -1, limit);
    case Outcome::Failed:
        break;
    }
    return unreadable(path, file.errorString());
}

#endif

} // namespace storage
