// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/shown_text.h"

#include <gtest/gtest.h>

#include <QStringList>

// For PrintTo(QString), which every test of this executable must see alike.
#include "ui/ui_fixture.h"

namespace {

QString folders(const QString &separator, int count) {
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("文件夹%1").arg(i);
    return parts.join(separator);
}

struct Case {
    const char *what;
    QString text;
    QString start; // what the shown text starts with
    QString end;   // and ends with
};

// The shown text fits, is whole characters, and keeps its start and end; a cut one says so
// with one "…".
void expectShown(const Case &c, const QString &shown, qsizetype length) {
    SCOPED_TRACE(c.what);
    EXPECT_LE(shown.size(), length) << shown.toStdString();
    EXPECT_TRUE(QStringView(shown).isValidUtf16()) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(c.start)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.end)) << shown.toStdString();
    if (c.text.size() <= length) {
        EXPECT_EQ(shown, c.text);
    } else {
        EXPECT_EQ(shown.count(QStringLiteral("…")), 1) << shown.toStdString();
    }
}

TEST(ShownText, APathKeepsItsFirstFoldersAndItsFileName) {
    const QString emoji = QStringLiteral("😀");
    const QString fits = QStringLiteral("/srv/") + QString(109, QLatin1Char('a')) + "/x.yml";
    const Case cases[] = {
        {"a path that fits", fits, fits, fits},
        {"Windows, deep",
         QStringLiteral("C:\\Users\\服务器\\") + folders("\\", 30) + "\\plugins\\mobs\\僵尸王.yml",
         QStringLiteral("C:\\Users\\服务器\\文件夹0\\"), QStringLiteral("\\mobs\\僵尸王.yml")},
        {"Linux, deep", QStringLiteral("/home/服主/") + folders("/", 30) + "/mobs/僵尸王.yml",
         QStringLiteral("/home/服主/文件夹0/"), QStringLiteral("/mobs/僵尸王.yml")},
        {"a folder name of megabytes",
         QStringLiteral("/srv/") + QString(4 * 1024 * 1024, QLatin1Char('a')) + "/怪.yml",
         QStringLiteral("/srv/aaaa"), QStringLiteral("aaaa…/怪.yml")},
        {"a file name longer than the room",
         QStringLiteral("/srv/mobs/") + QString(300, QLatin1Char('b')) + ".yml",
         QStringLiteral("/srv/mobs/bbb"), QStringLiteral("bbb.yml")},
        {"no separators", QString(1000, QLatin1Char('c')) + ".yml", QStringLiteral("ccc"),
         QStringLiteral("c.yml")},
        {"characters of two units where the cut falls",
         QStringLiteral("/srv/") + emoji.repeated(200) + QStringLiteral("/怪.yml"),
         QStringLiteral("/srv/") + emoji, emoji + QStringLiteral("…/怪.yml")},
    };
    for (const Case &c : cases)
        expectShown(c, storage::shownPath(c.text), storage::shownPathLength);
}

TEST(ShownText, TheFoldersCutAreWholeAndBetweenSeparators) {
    const QString path = QStringLiteral("C:\\a\\b\\") + folders("\\", 40) + "\\x\\y.yml";
    const QString shown = storage::shownPath(path);
    EXPECT_TRUE(shown.contains(QStringLiteral("\\…\\"))) << shown.toStdString();
    // What is kept is the path's own start and end, cut at whole folders.
    const QStringList halves = shown.split(QStringLiteral("…"));
    ASSERT_EQ(halves.size(), 2);
    EXPECT_TRUE(path.startsWith(halves[0]));
    EXPECT_TRUE(path.endsWith(halves[1]));
    // The room is used: nothing shorter than a folder is left over.
    EXPECT_GT(shown.size(), storage::shownPathLength - QStringLiteral("\\文件夹10").size());
}

TEST(ShownText, ATextIsCutInTheMiddle) {
    const QString emoji = QStringLiteral("😀");
    const QString head = QStringLiteral("无法写入文件“");
    const QString tail = QStringLiteral("”：磁盘空间不足。");
    const Case cases[] = {
        {"a text that fits", head + tail, head, tail},
        {"a path of megabytes in a message",
         head + QString(4 * 1024 * 1024, QLatin1Char('/')) + tail, head, tail},
        {"characters of two units", emoji.repeated(5000), emoji, emoji},
    };
    for (const Case &c : cases)
        expectShown(c, storage::cutInTheMiddle(c.text, 3000), 3000);
}

} // namespace
