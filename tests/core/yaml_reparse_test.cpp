// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yaml_reparse.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace core::yaml;

const std::string file = "# 头部注释\n"
                         "First:\n"
                         "  Type: ZOMBIE # 行尾注释\n"
                         "  Display: \"\\u00a7c火焰\"\n"
                         "  Skills:\n"
                         "  - skill{s=A} @self\n"
                         "\n"
                         "# 下一个\n"
                         "Second:\n"
                         "  Lore: |\n"
                         "    line one\n"
                         "    line two\n"
                         "  Flow: {a: 1, b: [x, y]}\n"
                         "'Third':\n"
                         "  Health: 10\n"
                         "  Drops: []";

// The edit replacing the first occurrence of what, after at.
TextEdit replacing(std::string_view what, std::string text, std::string_view at = {}) {
    const std::size_t from = at.empty() ? 0 : file.find(at);
    const std::size_t begin = file.find(what, from);
    EXPECT_NE(begin, std::string::npos) << what;
    return {begin, begin + what.size(), std::move(text)};
}

// Whether both trees hold the same nodes, decoded values compared by their text.
void expectSameTree(const Tree &expected, const Tree &actual, std::string_view text) {
    ASSERT_EQ(expected.size(), actual.size());
    for (NodeId id = 0; id < expected.size(); ++id) {
        const Node &a = expected.node(id);
        const Node &b = actual.node(id);
        SCOPED_TRACE("node " + std::to_string(id));
        EXPECT_EQ(a.indicator, b.indicator);
        EXPECT_EQ(a.propsBegin, b.propsBegin);
        EXPECT_EQ(a.begin, b.begin);
        EXPECT_EQ(a.end, b.end);
        EXPECT_EQ(a.subtree, b.subtree);
        EXPECT_EQ(a.children, b.children);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.style, b.style);
        EXPECT_EQ(a.decoded, b.decoded);
        EXPECT_EQ(a.empty, b.empty);
        if (a.kind == NodeKind::Scalar) {
            EXPECT_EQ(expected.scalar(text, id), actual.scalar(text, id));
        } else if (a.kind == NodeKind::Alias) {
            EXPECT_EQ(a.valueBegin, b.valueBegin);
        }
    }
}

TEST(YamlReparse, AnEditInsideOneEntryGivesTheTreeOfAWholeParse) {
    struct Case {
        std::string_view what;
        std::vector<TextEdit> edits;
        bool reparsed; // else the caller parses the text whole
    };
    const Case cases[] = {
        {"a value in the first entry", {replacing("ZOMBIE", "HUSK")}, true},
        {"the first entry renamed", {replacing("First", "Erste")}, true},
        {"a decoded value replaced", {replacing("\"\\u00a7c火焰\"", "\"\\t冰\\n\"")}, true},
        {"a line added where the blank line was", {replacing("\n\n", "\n  Health: 5\n\n")}, true},
        {"the block scalar grown", {replacing("line two\n", "line two\n    line three\n")}, true},
        {"a flow value changed", {replacing("[x, y]", "[x, y, z]")}, true},
        {"the last entry, without a final line end",
         {replacing("Drops: []", "Drops:\n  - exp 5")},
         true},
        {"two edits in one entry",
         {replacing("Type: ZOMBIE", "Type: SKELETON"), replacing("skill{s=A}", "skill{s=B}")},
         true},
        {"an entry quoted renamed", {replacing("'Third'", "\"Fourth\"")}, true},
        {"edits in two entries",
         {replacing("ZOMBIE", "HUSK"), replacing("Health: 10", "Health: 11")},
         false},
        {"the comment before the first entry", {replacing("头部注释", "注释")}, false},
        {"a second entry made inside one", {replacing("  Health: 10\n", "Extra: 1\n")}, false},
        {"a quote left open", {replacing("Flow: {a: 1", "Flow: \"{a: 1")}, false},
    };
    const auto whole = parse(file);
    ASSERT_TRUE(std::holds_alternative<Tree>(whole));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what));
        const std::string after = applyEdits(file, c.edits);
        const std::optional<Tree> reparsed =
            reparsedEntry(std::get<Tree>(whole), file, after, c.edits);
        EXPECT_EQ(reparsed.has_value(), c.reparsed) << after;
        if (!reparsed)
            continue;
        const auto expected = parse(after);
        ASSERT_TRUE(std::holds_alternative<Tree>(expected)) << after;
        expectSameTree(std::get<Tree>(expected), *reparsed, after);
    }
}

TEST(YamlReparse, ATreeWithAliasesOrAFlowTopLevelIsParsedWhole) {
    for (const std::string text : {"A: &x 1\nB: *x\n", "{A: 1, B: 2}\n"}) {
        const auto tree = parse(text);
        ASSERT_TRUE(std::holds_alternative<Tree>(tree));
        const std::vector<TextEdit> edits{{text.find('1'), text.find('1') + 1, "2"}};
        EXPECT_FALSE(reparsedEntry(std::get<Tree>(tree), text, applyEdits(text, edits), edits))
            << text;
    }
}

// Many files of many entries, one value at a time replaced by words of every kind: whenever the
// entry is parsed alone, the tree is the one a whole parse gives.
TEST(YamlReparse, RandomEditsOfOneValueAgreeWithAWholeParse) {
    std::mt19937 random(7);
    const std::vector<std::string> words = {"1",    "x y",      "'q'", "\"\\x41\"", "[1, 2]",
                                            "{}",   "|\n    b", "-",   "a: b",      "#c",
                                            "&a 1", "\"open",   "~",   "火焰",      ""};
    std::string text;
    for (int n = 0; n < 30; ++n)
        text +=
            "E" + std::to_string(n) + ":\n  A: 1\n  B: [2, 3]\n  C: |\n    four\n  D:\n  - five\n";
    for (int round = 0; round < 300; ++round) {
        const auto tree = parse(text);
        ASSERT_TRUE(std::holds_alternative<Tree>(tree));
        // A value: any "A: 1", "- five" or "[2, 3]" of a random entry.
        const std::string entry = "E" + std::to_string(random() % 30) + ":\n";
        const std::size_t at = text.find(entry);
        const std::string_view targets[] = {"1\n", "five\n", "[2, 3]"};
        const std::string_view target = targets[random() % 3];
        const std::size_t begin = text.find(target, at);
        const std::string word = words[random() % words.size()];
        const std::vector<TextEdit> edits{
            {begin, begin + target.size() - (target.back() == '\n' ? 1 : 0), word}};
        const std::string after = applyEdits(text, edits);
        const std::optional<Tree> reparsed =
            reparsedEntry(std::get<Tree>(tree), text, after, edits);
        const auto expected = parse(after);
        SCOPED_TRACE(after);
        if (reparsed) {
            ASSERT_TRUE(std::holds_alternative<Tree>(expected));
            expectSameTree(std::get<Tree>(expected), *reparsed, after);
        }
        if (HasFailure())
            return;
    }
}

} // namespace
