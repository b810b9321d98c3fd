// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_reading.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "storage/config_reading.h"
#include "storage/shown_text.h"
#include "storage/unusual_files.h"
// For PrintTo(QString), which every test of this executable must see alike.
#include "ui/ui_fixture.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

using storage::ReadRefusal;
using Kind = ReadRefusal::Kind;
using ReadResult = std::variant<QByteArray, ReadRefusal>;
using testsupport::makeFile;
#ifdef Q_OS_UNIX
using testsupport::makeFifo;
using testsupport::makeLink;
using testsupport::makeSocket;
using testsupport::makeSparseFile;
#endif

// readRegularFile's answer. A call that has not returned after ten seconds ends the run with
// a message instead of hanging it (ctest runs each test in a process of its own).
ReadResult readWatched(const QString &path, qint64 limit = storage::configSizeLimit) {
    std::packaged_task<ReadResult()> task([&] { return storage::readRegularFile(path, limit); });
    std::future<ReadResult> answer = task.get_future();
    std::thread reader(std::move(task));
    if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "readRegularFile(\"%s\") did not return\n", qPrintable(path));
        std::abort();
    }
    reader.join();
    return answer.get();
}

#ifdef Q_OS_UNIX

constexpr qint64 hundredGigabytes = qint64(100) * 1024 * 1024 * 1024;

TEST(FileReading, RefusesAtOnceWhatIsNotARegularFileOrTooLarge) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *what;
        std::function<QString()> make;
        Kind kind;
        QString says; // besides the file's name
    };
    const Case cases[] = {
        {"nothing there", [&] { return dir.filePath("gone.yml"); }, Kind::Missing,
         QStringLiteral("不存在")},
        {"a link to nothing",
         [&] { return makeLink(dir.filePath("dangling.yml"), dir.filePath("none")); },
         Kind::Missing, QStringLiteral("不存在")},
        {"a path through a file",
         [&] { return makeFile(dir.filePath("plain.yml"), "a: 1\n") + QStringLiteral("/x.yml"); },
         Kind::Missing, QStringLiteral("不存在")},
        {"a folder", [&] { return QDir(dir.path()).mkdir("x.yml") ? dir.filePath("x.yml") : ""; },
         Kind::Folder, QStringLiteral("是一个文件夹，不是普通文件")},
        {"a pipe without a writer", [&] { return makeFifo(dir.filePath("pipe.yml")); }, Kind::Pipe,
         QStringLiteral("是一个管道(FIFO)，不是普通文件，无法打开。")},
        {"a link to a pipe",
         [&] { return makeLink(dir.filePath("to-pipe.yml"), makeFifo(dir.filePath("p"))); },
         Kind::Pipe, QStringLiteral("管道(FIFO)")},
        {"a link to /dev/zero", [&] { return makeLink(dir.filePath("zero.yml"), "/dev/zero"); },
         Kind::Device, QStringLiteral("（链接到“/dev/zero”）是一个设备")},
        {"a link to /dev/urandom",
         [&] { return makeLink(dir.filePath("random.yml"), "/dev/urandom"); }, Kind::Device,
         QStringLiteral("/dev/urandom")},
        {"a socket", [&] { return makeSocket(dir.filePath("socket.yml")); }, Kind::Socket,
         QStringLiteral("套接字")},
        {"a link to itself",
         [&] { return makeLink(dir.filePath("loop.yml"), dir.filePath("loop.yml")); },
         Kind::Unreadable, QStringLiteral("链接形成了循环")},
        {"100 GB, sparse",
         [&] { return makeSparseFile(dir.filePath("huge.yml"), hundredGigabytes); }, Kind::TooLarge,
         QStringLiteral("有 100 GB，超过了 64 MB 的上限，无法打开。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        const ReadResult read = readWatched(path);
        ASSERT_TRUE(std::holds_alternative<ReadRefusal>(read));
        const ReadRefusal &refusal = std::get<ReadRefusal>(read);
        EXPECT_EQ(refusal.kind, c.kind);
        EXPECT_EQ(storage::notRegularFile(refusal.kind), c.kind != Kind::Missing &&
                                                             c.kind != Kind::TooLarge &&
                                                             c.kind != Kind::Unreadable);
        EXPECT_TRUE(refusal.text.contains(QFileInfo(path).fileName()))
            << refusal.text.toStdString();
        EXPECT_TRUE(refusal.text.contains(c.says)) << refusal.text.toStdString();
        if (c.kind == Kind::TooLarge) {
            EXPECT_EQ(refusal.size, hundredGigabytes);
        }
    }
}

// Where a file's size is not what it holds, the limit still holds: /proc's files say they
// hold nothing.
TEST(FileReading, ReadsNoMoreThanTheLimitWhateverTheFileSays) {
    const QString maps = QStringLiteral("/proc/self/maps");
    if (!QFileInfo::exists(maps))
        GTEST_SKIP() << "no /proc here";
    const ReadResult all = readWatched(maps);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(all));
    EXPECT_GT(std::get<QByteArray>(all).size(), 100);

    const ReadResult cut = readWatched(maps, 100);
    ASSERT_TRUE(std::holds_alternative<ReadRefusal>(cut));
    EXPECT_EQ(std::get<ReadRefusal>(cut).kind, Kind::TooLarge);
    EXPECT_TRUE(std::get<ReadRefusal>(cut).text.contains(QStringLiteral("超过了 100 字节的上限")))
        << std::get<ReadRefusal>(cut).text.toStdString();
}

TEST(FileReading, AReadTheSystemFailsIsUnreadableWithItsReason) {
    // Reading a process's memory at address 0 fails, for the administrator as well.
    const QString memory = QStringLiteral("/proc/self/mem");
    if (!QFileInfo::exists(memory))
        GTEST_SKIP() << "no /proc here";
    const ReadResult read = readWatched(memory);
    ASSERT_TRUE(std::holds_alternative<ReadRefusal>(read));
    const ReadRefusal &refusal = std::get<ReadRefusal>(read);
    EXPECT_EQ(refusal.kind, Kind::Unreadable);
    EXPECT_FALSE(refusal.systemReason.isEmpty());
    EXPECT_EQ(refusal.text,
              QStringLiteral("无法打开文件“%1”：%2。").arg(memory, refusal.systemReason));
}

TEST(FileReading, AFileWithoutReadPermissionIsUnreadable) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the administrator reads it all the same";
    QTemporaryDir dir;
    const QString path = makeFile(dir.filePath("locked.yml"), "a: 1\n");
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    const ReadResult read = readWatched(path);
    ASSERT_TRUE(std::holds_alternative<ReadRefusal>(read));
    EXPECT_EQ(std::get<ReadRefusal>(read).kind, Kind::Unreadable);
    EXPECT_EQ(std::get<ReadRefusal>(read).systemReason, QStringLiteral("没有权限"));
}

#endif

TEST(FileReading, ReadsARegularFileUpToTheLimitAndRefusesOneByteMore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr qint64 limit = 1000;
    const QByteArray atLimit(limit, 'a');
    const QString exact = makeFile(dir.filePath("exact.yml"), atLimit);
    struct Case {
        const char *what;
        QString path;
        std::optional<QByteArray> holds; // nothing: refused as too large
    };
    const Case cases[] = {
        {"empty", makeFile(dir.filePath("empty.yml"), {}), QByteArray()},
        {"exactly the limit", exact, atLimit},
        {"one byte over", makeFile(dir.filePath("over.yml"), atLimit + 'b'), std::nullopt},
#ifdef Q_OS_UNIX
        {"a link to a regular file", makeLink(dir.filePath("link.yml"), exact), atLimit},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult read = readWatched(c.path, limit);
        if (c.holds) {
            ASSERT_TRUE(std::holds_alternative<QByteArray>(read));
            EXPECT_EQ(std::get<QByteArray>(read), *c.holds);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ReadRefusal>(read));
        const ReadRefusal &refusal = std::get<ReadRefusal>(read);
        EXPECT_EQ(refusal.kind, Kind::TooLarge);
        EXPECT_EQ(refusal.size, limit + 1);
        EXPECT_EQ(
            refusal.text,
            QStringLiteral("文件“%1”有 1001 字节，超过了 1000 字节的上限，无法打开。").arg(c.path));
    }
}

TEST(FileReading, ALongPathIsCutInTheMiddleOfTheMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString folder = dir.path();
    for (int i = 0; i < 20; ++i) {
        folder += QStringLiteral("/folder%1").arg(i);
        ASSERT_TRUE(QDir().mkdir(folder));
    }
    const QString path = folder + QStringLiteral("/怪物.yml");
    ASSERT_TRUE(QDir().mkdir(path));
    const ReadResult read = readWatched(path);
    ASSERT_TRUE(std::holds_alternative<ReadRefusal>(read));
    const QString text = std::get<ReadRefusal>(read).text;
    EXPECT_EQ(text, QStringLiteral("文件“%1”是一个文件夹，不是普通文件，无法打开。")
                        .arg(storage::shownPath(path)));
    EXPECT_TRUE(text.contains(QStringLiteral("…"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/folder19/怪物.yml”"))) << text.toStdString();
    EXPECT_LT(text.size(), path.size());
}

TEST(FileReading, SizesReadAsPeopleWriteThem) {
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024;
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 字节"},
        {1023, "1023 字节"},
        {kb, "1 KB"},
        {kb + kb / 2, "1.5 KB"},
        {64 * mb, "64 MB"},
        // Rounded up: just over the limit never reads as the limit.
        {64 * mb + 1, "64.1 MB"},
        {mb - 1, "1024 KB"},
        {100 * gb, "100 GB"},
        {std::numeric_limits<qint64>::max(), "8388608 TB"},
    };
    for (const auto &[bytes, shown] : cases)
        EXPECT_EQ(storage::sizeForPeople(bytes), QString::fromUtf8(shown)) << bytes;
}

TEST(ConfigOpening, AFileThatCannotBeReadIsTheRefusalsText) {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = makeFifo(dir.filePath(QStringLiteral("pipe.yml")));
#else
    const QString path = QStringLiteral("C:/nonexistent/veltrane.yml");
#endif
    const auto read = storage::openConfigFile(path, core::TargetServer::Mm5);
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_EQ(std::get<QString>(read), std::get<ReadRefusal>(readWatched(path)).text);
}

} // namespace
