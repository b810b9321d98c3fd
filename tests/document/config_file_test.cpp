// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/config_file.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

#ifndef _WIN32
#include <pthread.h>
#endif

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

using document::ConfigFile;
using document::ParseFailure;

ConfigFile held(std::string text) {
    auto parsed = ConfigFile::parse(std::move(text));
    if (const auto *failure = std::get_if<ParseFailure>(&parsed))
        ADD_FAILURE() << document::describe(*failure);
    return std::get<ConfigFile>(std::move(parsed));
}

TEST(ConfigFile, FindsEntriesWithTheirNamesKindsAndLines) {
    const ConfigFile file = held(testsupport::fixtureBytes("several_mobs.yml"));
    const std::vector<document::EntrySummary> entries = file.summaries("Type");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "SkeletalKnight");
    EXPECT_EQ(entries[0].kind, "WITHER_SKELETON");
    EXPECT_EQ(entries[0].display, "&6Skeletal Knight");
    EXPECT_EQ(entries[0].line, 4u);
    EXPECT_EQ(entries[1].name, "SkeletonKing");
    EXPECT_EQ(entries[1].display, "&cSkeleton King");
    // An entry's text runs from its key through its last line; the comments between entries
    // belong to neither.
    const std::string_view knight = file.entryText(file.entries()[0]);
    EXPECT_TRUE(knight.starts_with("SkeletalKnight:\n"));
    EXPECT_TRUE(knight.ends_with("  - FALL 0"));
}

TEST(ConfigFile, TellsWhichOfSeveralEntriesOfOneNameTheServerReads) {
    const ConfigFile file = held("A:\n  Type: ZOMBIE\nB: {}\nA:\n  Type: SKELETON\n");
    const std::vector<document::EntrySummary> entries = file.summaries("Type");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].sameNameBefore, 0u);
    EXPECT_EQ(entries[0].sameNameAfter, 1u);
    EXPECT_EQ(entries[2].sameNameBefore, 1u);
    EXPECT_EQ(entries[2].sameNameAfter, 0u);
    // Each is found again by its name and its place among those of the name.
    const auto second = file.find({"A", 1});
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->index, 2u);
    EXPECT_EQ(file.nameOf(*second), (document::EntryName{"A", 1}));
    EXPECT_FALSE(file.find({"A", 2}).has_value());
}

TEST(ConfigFile, NamesTheLineAndColumnInTheFileOfWhatTheServerCannotRead) {
    struct Case {
        std::string text;
        std::size_t line, column;
        std::string_view says;
    };
    const Case cases[] = {
        {testsupport::fixtureBytes("tab_indent.yml"), 6, 1, "制表符"},
        {testsupport::fixtureBytes("missing_colon.yml"), 6, 3, "“:”"},
        {"A:\n  B: 'open\n", 2, 6, "引号"},
        {"A:\n  B: 1\n    C: 2\n", 3, 5, "缩进"},
        {"A:\n    B: 1\n  C: 2\n", 3, 3, "缩进"},
        {"Mob:\n  Type: ZOMBIE\n---\nOther: 1\n", 3, 1, "文档"},
        {"- A\n- B\n", 1, 1, "最外层"},
    };
    for (const Case &c : cases) {
        const auto parsed = ConfigFile::parse(c.text);
        const auto *failure = std::get_if<ParseFailure>(&parsed);
        ASSERT_NE(failure, nullptr) << c.text;
        EXPECT_EQ(failure->line, c.line) << c.text;
        EXPECT_EQ(failure->column, c.column) << c.text;
        EXPECT_NE(failure->message.find(c.says), std::string::npos) << failure->message;
    }
}

// Runs the work with the stack Windows gives a program's main thread: 1 MB.
void onOneMegabyteStack(const std::function<void()> &work) {
#ifdef _WIN32
    work();
#else
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1024 * 1024), 0);
    pthread_t thread;
    const auto run = [](void *argument) -> void * {
        (*static_cast<const std::function<void()> *>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()> *>(&work)),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
#endif
}

// Nesting up to a hundred thousand levels deep, in each way a file can nest, is refused at the
// server's limit with the line it is reached on; nothing walks the levels by recursion.
TEST(ConfigFile, AHundredThousandLevelsAreRefusedWithoutRunningOutOfStack) {
    constexpr int levels = 100'000;
    struct Case {
        const char *what;
        std::function<std::string()> text;
        std::size_t line;
    };
    const Case cases[] = {
        // Ten thousand: a level more takes a blank more on each line, and more levels would
        // pass the size a config may have.
        {"keys indented under keys",
         [] {
             std::string text;
             for (int i = 0; i < 10'000; ++i)
                 text += std::string(std::size_t(i), ' ') + "k:\n";
             return text;
         },
         51},
        {"lists in lists", [] { return "Mob: " + std::string(levels, '[') + "\n"; }, 1},
        {"flow mappings in flow mappings",
         [] {
             std::string text = "Mob: ";
             for (int i = 0; i < levels; ++i)
                 text += "{a: ";
             return text + "\n";
         },
         1},
        {"dashes after dashes",
         [] {
             std::string text = "Mob:\n";
             for (int i = 0; i < levels; ++i)
                 text += "- ";
             return text + "x\n";
         },
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.text();
        std::optional<ParseFailure> failure;
        onOneMegabyteStack([&] {
            auto parsed = ConfigFile::parse(text);
            if (auto *refused = std::get_if<ParseFailure>(&parsed))
                failure = std::move(*refused);
        });
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->line, c.line);
        EXPECT_NE(failure->message.find("嵌套超过50层"), std::string::npos) << failure->message;
    }
}

TEST(ConfigFile, TellsTheKeysWrittenTwiceInAnEntryWithTheirLines) {
    const ConfigFile file = held("Other:\n  Health: 1\n  Health: 2\n"
                                 "Mob:\n"
                                 "  Health: 10\n"
                                 "  Options:\n"
                                 "    Silent: true\n"
                                 "    Silent: false\n"
                                 "  Drops:\n"
                                 "  - {a: 1, a: 2}\n"
                                 "  Health: 20\n"
                                 "  Health: 30\n");
    const std::vector<document::RepeatedKey> repeated = file.repeatedKeys(*file.find({"Mob", 0}));
    ASSERT_EQ(repeated.size(), 3u);
    EXPECT_EQ(repeated[0].path, "Health");
    EXPECT_EQ(repeated[0].lines, (std::vector<std::size_t>{5, 11, 12}));
    EXPECT_EQ(repeated[1].path, "Options.Silent");
    EXPECT_EQ(repeated[1].lines, (std::vector<std::size_t>{7, 8}));
    EXPECT_EQ(repeated[2].path, "Drops.a");
    EXPECT_EQ(repeated[2].lines, (std::vector<std::size_t>{10, 10}));
    const ConfigFile clean = held("Mob:\n  Health: 1\n  Options:\n    Health: 1\n");
    EXPECT_TRUE(clean.repeatedKeys(*clean.find({"Mob", 0})).empty());
}

TEST(ConfigFile, ANewEntryGoesInTheFilesLineEnds) {
    const std::string file = "# head\nA:\n  X: 1\n\n# about B\nB:\n  X: 2\n";
    const ConfigFile parsed = held(file);
    EXPECT_EQ(document::withEntryAppended(file, "D:\r\n  X: 4\r\n"), file + "\nD:\n  X: 4\n");
    EXPECT_EQ(document::withEntryAppended("A: 1", "D:\r\n"), "A: 1\r\n\r\nD:\r\n");
    EXPECT_EQ(document::withEntryAppended("", "D:\r\n"), "D:\r\n");
    // A generated entry in place of another: between entries the file's spacing stays, at the
    // end the generated blank lines end the file.
    EXPECT_EQ(document::withEntryReplaced(file, parsed.entries()[0], "A:\r\n  X: 5\r\n\r\n\r\n"),
              "# head\nA:\n  X: 5\n\n# about B\nB:\n  X: 2\n");
    EXPECT_EQ(document::withEntryReplaced(file, parsed.entries()[1], "C:\r\n  X: 2\r\n\r\n"),
              "# head\nA:\n  X: 1\n\n# about B\nC:\n  X: 2\n\n");
    EXPECT_EQ(document::inLineEndsOf("A:\n  X: 1\r\n", "B: 1\r"), "A:\r  X: 1\r");
}

TEST(ConfigFile, EditsThatWouldBreakTheFileAreRefusedAndLeaveItAsItWas) {
    ConfigFile file = held("A:\n  X: 1\n");
    const std::string before = file.text();
    const auto failure = file.apply({{5, 9, "\tX: 2"}});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(file.text(), before);
    EXPECT_FALSE(file.apply({{8, 9, "2"}}).has_value());
    EXPECT_EQ(file.text(), "A:\n  X: 2\n");
}

} // namespace
