// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/entry_lines.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "document/config_file.h"

namespace {

using document::ConfigFile;

ConfigFile held(std::string text) {
    auto parsed = ConfigFile::parse(std::move(text));
    if (const auto *failure = std::get_if<document::ParseFailure>(&parsed))
        ADD_FAILURE() << document::describe(*failure);
    return std::get<ConfigFile>(std::move(parsed));
}

TEST(EntryLines, AnEntryGoesWithItsLinesAndTheRestStaysByteForByte) {
    struct Case {
        const char *what;
        std::string text;
        document::EntryName entry;
        std::string expected;
    };
    const Case cases[] = {
        {"between blank lines: one of them goes",
         "A:\n  Type: PIG\n\nB:\n  Type: COW\n\nC: {}\n",
         {"B", 0},
         "A:\n  Type: PIG\n\nC: {}\n"},
        {"first: the blank line after it goes",
         "A:\n  Type: PIG\n\nB:\n  Type: COW\n",
         {"A", 0},
         "B:\n  Type: COW\n"},
        {"last: the blank line before it goes",
         "A:\n  Type: PIG\n\nB:\n  Type: COW\n\n",
         {"B", 0},
         "A:\n  Type: PIG\n"},
        {"last without a line end",
         "A:\r\n  Type: PIG\r\nB:\r\n  Type: COW",
         {"B", 0},
         "A:\r\n  Type: PIG\r\n"},
        {"CR LF, comments and a comment heading stay",
         "# 骷髅们\r\nA: # 王\r\n  Type: PIG # 猪\r\n\r\n# 牛\r\nB:\r\n  Type: COW\r\n",
         {"A", 0},
         "# 骷髅们\r\n\r\n# 牛\r\nB:\r\n  Type: COW\r\n"},
        {"comment lines indented under it go with it",
         "A:\n  Type: PIG\n  # Drops:\n\n  # - diamond\n# B 的说明\nB: {}\n",
         {"A", 0},
         "# B 的说明\nB: {}\n"},
        {"the second of two of one name",
         "A:\n  Type: PIG\nA:\n  Type: COW\nB: {}\n",
         {"A", 1},
         "A:\n  Type: PIG\nB: {}\n"},
        {"a block scalar to the end of the file", "A: {}\nB: |\n  text\n\n", {"B", 0}, "A: {}\n"},
        {"a flow value over lines", "A: {Type: PIG,\n  Health: 5}\nB: {}\n", {"A", 0}, "B: {}\n"},
        {"the only entry", "\xE5\x90\x8D:\n  Type: PIG\n", {"\xE5\x90\x8D", 0}, ""},
    };
    for (const Case &c : cases) {
        const ConfigFile file = held(c.text);
        const auto entry = file.find(c.entry);
        ASSERT_TRUE(entry.has_value()) << c.what;
        const std::optional<std::string> without = document::withoutEntry(file.text(), *entry);
        ASSERT_TRUE(without.has_value()) << c.what;
        EXPECT_EQ(*without, c.expected) << c.what;
        EXPECT_TRUE(std::holds_alternative<ConfigFile>(ConfigFile::parse(*without))) << c.what;
    }
}

TEST(EntryLines, AnEntrySharingItsLineIsLeftAlone) {
    const ConfigFile file = held("{A: {Type: PIG}, B: {Type: COW}}\n");
    for (const core::yaml::Entry &entry : file.entries()) {
        EXPECT_FALSE(document::withoutEntry(file.text(), entry).has_value());
        EXPECT_FALSE(document::copyOfEntry(file.text(), entry, "C").has_value());
    }
}

TEST(EntryLines, ACopyIsTheEntryAsWrittenUnderTheNewKey) {
    const ConfigFile file =
        held("A: {}\n&base 'King': # 王\r\n  Type: WITHER_SKELETON\r\n  Skills:\r\n"
             "  - skill{s=Fire}\r\nB: {}");
    const std::vector<core::yaml::Entry> entries = file.entries();
    EXPECT_EQ(document::copyOfEntry(file.text(), entries[1], "\"King 2\""),
              "\"King 2\": # 王\r\n  Type: WITHER_SKELETON\r\n  Skills:\r\n  - skill{s=Fire}\r\n");
    // The last line gets the file's line end.
    EXPECT_EQ(document::copyOfEntry(file.text(), entries[2], "C"), "C: {}\n");
}

} // namespace
