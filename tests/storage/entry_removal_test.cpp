// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/entry_removal.h"

#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/gbk.h"

namespace {

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const std::string &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

// A GBK file with CR LF, comments and odd spacing keeps every byte but the entry's.
TEST(EntryRemoval, TheRestOfTheFileStaysInItsEncodingByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mobs.yml"));
    const std::string text = "# 旧服务器\r\n僵尸王:\r\n  Type: ZOMBIE   # 王\r\n\r\n"
                             "骷髅:\r\n  Display: '&f骷髅'\r\n\r\n\r\n蜘蛛: {Type: SPIDER}\r\n";
    write(path, testsupport::gbkBytes(text));
    const std::optional<storage::SaveRefusal> refusal =
        storage::removeEntry(path, text, {"骷髅", 0}, core::TargetServer::Mm4);
    EXPECT_FALSE(refusal.has_value()) << refusal->text.toStdString();
    EXPECT_EQ(bytesOf(path).toStdString(),
              testsupport::gbkBytes("# 旧服务器\r\n僵尸王:\r\n  Type: ZOMBIE   # 王\r\n\r\n"
                                    "蜘蛛: {Type: SPIDER}\r\n"));
}

TEST(EntryRemoval, RefusesAndLeavesTheFileWhenItCannotBeSure) {
    struct Case {
        const char *what;
        std::string onDisk;
        std::string asRead;
        document::EntryName entry;
        const char *inMessage;
    };
    const std::string file = "A:\n  Type: PIG\nB:\n  Type: COW\n";
    const Case cases[] = {
        {"changed since it was listed", file + "C: {}\n", file, {"A", 0}, "被修改过"},
        {"no such entry", file, file, {"A", 1}, "没有条目“A”"},
        {"an anchor another entry uses",
         "A: &pig\n  Type: PIG\nB: *pig\n",
         "A: &pig\n  Type: PIG\nB: *pig\n",
         {"A", 0},
         "锚点"},
        {"on one line with another", "{A: 1, B: 2}\n", "{A: 1, B: 2}\n", {"A", 0}, "同一行"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mobs.yml"));
        write(path, c.onDisk);
        const std::optional<storage::SaveRefusal> refusal =
            storage::removeEntry(path, c.asRead, c.entry, core::TargetServer::Mm5);
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_NE(refusal->text.indexOf(QString::fromUtf8(c.inMessage)), -1)
            << c.what << ": " << refusal->text.toStdString();
        EXPECT_EQ(bytesOf(path).toStdString(), c.onDisk) << c.what;
    }
}

} // namespace
