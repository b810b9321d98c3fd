// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/opened_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/gbk.h"

namespace {

using core::TargetServer;
using storage::FileEncoding;

QByteArray bytesOf(const std::string &text) {
    return QByteArray::fromStdString(text);
}

// UTF-8 bytes that GBK reads without loss as well (as "鍍靛案"): a short Chinese text can be
// either, and only the server it is opened for decides.
const std::string eitherEncoding = "Boss:\n  Display: 僵尸\n";

TEST(DecodeConfigText, TellsTheEncodingAndWritesTheSameBytesBack) {
    struct Case {
        std::string_view what;
        QByteArray bytes;
        TargetServer target;
        FileEncoding encoding;
        std::string text; // as read
        bool notice;      // the user is told how the file was read
    };
    const std::string gbk = testsupport::gbkBytes("王:\r\n  Display: 僵尸王\r\n");
    const Case cases[] = {
        {"plain UTF-8", bytesOf("王:\n  Display: 僵尸王\n"), TargetServer::Mm5, FileEncoding::Utf8,
         "王:\n  Display: 僵尸王\n", false},
        {"UTF-8 with a byte order mark", bytesOf("\xEF\xBB\xBF王:\r\n  Display: 名\r\n"),
         TargetServer::Mm4, FileEncoding::Utf8WithBom, "王:\r\n  Display: 名\r\n", false},
        {"GBK for a GBK server", bytesOf(gbk), TargetServer::Mm4, FileEncoding::Gbk,
         "王:\r\n  Display: 僵尸王\r\n", false},
        {"GBK for a UTF-8 server is said", bytesOf(gbk), TargetServer::Mm5, FileEncoding::Gbk,
         "王:\r\n  Display: 僵尸王\r\n", true},
        {"either, for a UTF-8 server", bytesOf(eitherEncoding), TargetServer::Mm5,
         FileEncoding::Utf8, eitherEncoding, false},
        {"either, for a GBK server", bytesOf(eitherEncoding), TargetServer::Mm4, FileEncoding::Gbk,
         "Boss:\n  Display: 鍍靛案\n", false},
        // One Latin-1 byte in a UTF-8 file: neither reads it, so it is kept as it is and told.
        {"a stray byte", bytesOf("A:\n  Display: caf\xE9\n  Health: 5\n"), TargetServer::Mm5,
         FileEncoding::Utf8, "A:\n  Display: caf\xE9\n  Health: 5\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what));
        const auto decoded = storage::decodeConfigText(c.bytes, QStringLiteral("a.yml"), c.target);
        ASSERT_TRUE(std::holds_alternative<storage::DecodedText>(decoded));
        const storage::DecodedText &text = std::get<storage::DecodedText>(decoded);
        EXPECT_EQ(text.encoding, c.encoding);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(!text.notice.isEmpty(), c.notice) << text.notice.toStdString();
        const auto bytes = storage::encodeText(text.text, text.encoding, {});
        ASSERT_TRUE(std::holds_alternative<QByteArray>(bytes));
        EXPECT_EQ(std::get<QByteArray>(bytes), c.bytes);
    }
}

TEST(DecodeConfigText, RefusesWhatTheServerCannotReadNamingTheFormat) {
    const QByteArray utf16("\xFF\xFE"
                           "A\0:\0",
                           6);
    const QByteArray withNul("A:\n  B: \0\n", 10);
    for (const QByteArray &bytes : {utf16, withNul}) {
        const auto decoded =
            storage::decodeConfigText(bytes, QStringLiteral("a.yml"), TargetServer::Mm5);
        ASSERT_TRUE(std::holds_alternative<QString>(decoded));
        EXPECT_TRUE(std::get<QString>(decoded).contains(QStringLiteral("UTF-16")));
    }
}

// A file opened, then changed on disk by someone else, then saved from the sheet.
class SaveOpenedEntryTest : public testing::Test {
  protected:
    void SetUp() override { path_ = folder_.filePath(QStringLiteral("mobs.yml")); }

    void write(const QByteArray &bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray onDisk() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    storage::OpenedFile open(TargetServer target = TargetServer::Mm5) {
        auto opened = storage::openConfigFile(path_, target);
        if (auto *reason = std::get_if<QString>(&opened))
            ADD_FAILURE() << reason->toStdString();
        return std::get<storage::OpenOutcome>(std::move(opened)).file;
    }

    // Saves Health as the sheet holds it into entry Boss; changedOnDisk tells what the save saw.
    storage::SaveOutcome saveHealth(storage::OpenedFile &opened, const std::string &health) {
        document::EntryName entry{"Boss", 0};
        return storage::saveOpenedEntry(
            opened, entry,
            [&](const core::yaml::Entry &found, const document::ConfigFile &,
                bool changed) -> std::optional<core::yaml::EntryEdits> {
                sawChangeOnDisk = changed;
                core::yaml::EntryEditor editor(found);
                const auto pairs = core::yaml::pairsOf(found.text, *found.tree, found.mapping());
                const auto now = core::yaml::lastPair(pairs, "Health");
                if (!now || found.tree->scalar(found.text, now->value) != health)
                    editor.setScalar(now, "Health", {health, health});
                return editor.finish();
            },
            {});
    }

    QTemporaryDir folder_;
    QString path_;
    bool sawChangeOnDisk = false;
};

TEST_F(SaveOpenedEntryTest, WritesOnlyTheChangeAndNothingWhenThereIsNone) {
    write("# 首领\nBoss:\n  Health: 10 # 血量\nOther:\n  Health: 1\n");
    storage::OpenedFile opened = open();
    const storage::SaveOutcome same = saveHealth(opened, "10");
    EXPECT_FALSE(same.written);
    EXPECT_FALSE(same.refusal);

    const storage::SaveOutcome saved = saveHealth(opened, "20");
    ASSERT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
    EXPECT_TRUE(saved.written);
    EXPECT_EQ(onDisk(), "# 首领\nBoss:\n  Health: 20 # 血量\nOther:\n  Health: 1\n");
    EXPECT_EQ(opened.file.text(), onDisk().toStdString());
}

TEST_F(SaveOpenedEntryTest, MergesIntoTheFileAsItNowStandsOnDisk) {
    struct Case {
        std::string_view what;
        QByteArray changedTo;
        bool entryChanged;
        QByteArray saved;
    };
    const Case cases[] = {
        {"another entry changed", "Boss:\n  Health: 10\nOther:\n  Health: 2\n", false,
         "Boss:\n  Health: 20\nOther:\n  Health: 2\n"},
        {"an entry added", "Boss:\n  Health: 10\nOther:\n  Health: 1\nNew:\n  Health: 3\n", false,
         "Boss:\n  Health: 20\nOther:\n  Health: 1\nNew:\n  Health: 3\n"},
        {"a key added to the entry itself",
         "Boss:\n  Health: 10\n  Damage: 4\nOther:\n  Health: 1\n", true,
         "Boss:\n  Health: 20\n  Damage: 4\nOther:\n  Health: 1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what));
        write("Boss:\n  Health: 10\nOther:\n  Health: 1\n");
        storage::OpenedFile opened = open();
        write(c.changedTo);
        const storage::SaveOutcome saved = saveHealth(opened, "20");
        ASSERT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
        EXPECT_EQ(sawChangeOnDisk, c.entryChanged);
        EXPECT_EQ(onDisk(), c.saved);
    }
}

TEST_F(SaveOpenedEntryTest, KeepsTheEncodingTheFileHasNow) {
    // Converted to UTF-8 by an editor between opening and saving: the save stays UTF-8 and
    // does not turn every other entry back into GBK.
    write(bytesOf(testsupport::gbkBytes("Boss:\r\n  Display: 王\r\n  Health: 10\r\n")));
    storage::OpenedFile opened = open(TargetServer::Mm4);
    EXPECT_EQ(opened.encoding, FileEncoding::Gbk);
    write("Boss:\r\n  Display: 王\r\n  Health: 10\r\nOther:\r\n  Display: 骑士\r\n");
    const storage::SaveOutcome saved = saveHealth(opened, "20");
    ASSERT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
    EXPECT_EQ(onDisk(), "Boss:\r\n  Display: 王\r\n  Health: 20\r\nOther:\r\n  Display: 骑士\r\n");
    EXPECT_EQ(opened.encoding, FileEncoding::Utf8);
}

TEST_F(SaveOpenedEntryTest, RefusesWhenTheEntryOrTheFileCannotBeFoundAgain) {
    struct Case {
        std::string_view what;
        QByteArray changedTo;
        std::string_view says;
    };
    const Case cases[] = {
        {"entry gone", "Other:\n  Health: 1\n", "已不在文件"},
        {"file broken", "Boss:\n  Health: [10\n", "服务器无法读取"},
        {"file now a folder", {}, "文件夹"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what));
        QFile::remove(path_);
        QDir(folder_.path()).rmdir(QStringLiteral("mobs.yml"));
        write("Boss:\n  Health: 10\n");
        storage::OpenedFile opened = open();
        if (c.changedTo.isNull()) {
            QFile::remove(path_);
            QDir(folder_.path()).mkdir(QStringLiteral("mobs.yml"));
        } else {
            write(c.changedTo);
        }
        const storage::SaveOutcome saved = saveHealth(opened, "20");
        ASSERT_TRUE(saved.refusal);
        EXPECT_TRUE(saved.refusal->text.contains(
            QString::fromUtf8(c.says.data(), qsizetype(c.says.size()))))
            << saved.refusal->text.toStdString();
        if (!c.changedTo.isNull()) {
            EXPECT_EQ(onDisk(), c.changedTo);
        }
    }
}

TEST_F(SaveOpenedEntryTest, AFileGoneIsWrittenAnewFromWhatWasHeld) {
    write("# 注释\nBoss:\n  Health: 10\nOther:\n  Health: 1\n");
    storage::OpenedFile opened = open();
    QFile::remove(path_);
    const storage::SaveOutcome saved = saveHealth(opened, "20");
    ASSERT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
    EXPECT_EQ(onDisk(), "# 注释\nBoss:\n  Health: 20\nOther:\n  Health: 1\n");
}

} // namespace
