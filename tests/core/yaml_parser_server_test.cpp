// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The project's parser against the server's own reader: whatever one loads the other loads to
// the same values, and whatever one refuses the other refuses.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/server_model.h"
#include "support/server_reader.h"

namespace {

using testsupport::modelServerTree;
using testsupport::readAsServer;
using testsupport::sameServerTree;
using testsupport::ServerCharset;

struct Form {
    const char *what;
    std::string text;
};

// Every form of YAML the configs of a server are written in, and the odd ones the reader still
// takes or refuses.
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80    ? 1
                                   : byte >= 0xF0 ? 4
                                   : byte >= 0xE0 ? 3
                                   : byte >= 0xC0 ? 2
                                                  : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

const std::vector<Form> &forms() {
    static const std::vector<Form> cases = {
        {"block mapping", "Mob:\n  Type: ZOMBIE\n  Health: 20\n"},
        {"CR LF", "Mob:\r\n  Type: ZOMBIE\r\n"},
        {"CR only", "Mob:\r  Type: ZOMBIE\r  Drops:\r  - a\r"},
        {"no final line end", "Mob:\n  Type: ZOMBIE"},
        {"byte order mark", "\xEF\xBB\xBFMob:\n  Type: ZOMBIE\n"},
        {"comments everywhere", "# top\nMob: # after key\n  # inside\n  Type: ZOMBIE # end of "
                                "line\n  Drops:\n  # between\n"
                                "  - a # item\n# bottom\n"},
        {"comment without space after value", "a: b#c\n"},
        {"indentless list", "Mob:\n  Drops:\n  - exp 10 1\n  - diamond 2 0.5\n"},
        {"indented list", "Mob:\n  Drops:\n    - exp 10 1\n    - diamond\n"},
        {"list of mappings", "Mob:\n  Drops:\n  - item: diamond\n    amount: 2\n  - exp\n"},
        {"nested lists", "a:\n- - 1\n  - 2\n- - 3\n"},
        {"empty values", "a:\nb: ~\nc: ''\nd: \"\"\ne:\n- \n-\n"},
        {"flow list", "Mob:\n  Drops: []\n  Skills: [a, 'b c', \"d\"]\n"},
        {"flow mapping", "Mob: {Type: ZOMBIE, Health: 20, Options: {A: 1}}\n"},
        {"flow over lines", "a: [1,\n  2,\n  3]\nb: {x: 1,\n  y: 2}\n"},
        {"flow with colon inside", "a: [http://x, a:b]\n"},
        {"single quotes", "a: 'it''s'\nb: '&c red'\nc: ''''\n"},
        {"double quotes with escapes",
         "a: \"\\u00a7cBoss\"\nb: \"tab\\there\"\nc: \"\\x41\\U0001F600\"\nd: \"q\\\"q\"\n"},
        {"unknown escape", "a: \"\\q\"\n"},
        {"quoted over lines", "a: 'one\n  two\n\n  three'\nb: \"x\\\n  y\"\n"},
        {"quoted continued at column 0", "a:\n  b: \"one\ntwo\"\n"},
        {"plain over lines", "a: one\n  two\n  three\nb: x\n"},
        {"plain continuation that looks like a key", "a: one\n  two: x\n"},
        {"plain then comment line", "a: one\n  # c\n  two\n"},
        {"literal block", "a: |\n  line1\n  line2\n\nb: 1\n"},
        {"folded block", "a: >\n  one\n  two\n\n  three\nb: 1\n"},
        {"block chomping", "a: |-\n  x\n\nb: |+\n  y\n\nc: |2\n    z\n"},
        {"block in list", "a:\n- >-\n  one\n  two\n- x\n"},
        {"block with tab inside", "a: |\n  x\ty\n  \tz\n"},
        {"anchors and aliases", "a: &hp 10\nb: *hp\nc: &list [1, 2]\nd: *list\n"},
        {"anchor on a mapping", "base: &base\n  Health: 10\nMob:\n  Options: *base\n"},
        {"merge keys", "base: &b {x: 1, y: 2}\nc:\n  <<: *b\n  y: 3\n"},
        {"merge of a list", "a: &a {x: 1}\nb: &b {y: 2}\nc:\n  <<: [*a, *b]\n"},
        {"undefined alias", "a: *nothing\n"},
        {"anchor redefined", "a: &x 1\nb: &x 2\nc: *x\n"},
        {"tags", "a: !!int 10\nb: !!str 10\nc: !!float 1\nd: ! 10\n"},
        {"bad int tag", "a: !!int ten\n"},
        {"unknown tag", "a: !mytype x\n"},
        {"tag on a mapping", "a: !!map\n  b: 1\n"},
        {"verbatim tag", "a: !<tag:yaml.org,2002:str> 10\n"},
        {"duplicate keys", "a: 1\nb: 2\na: 3\n"},
        {"duplicate entries", "Mob:\n  Health: 1\nMob:\n  Health: 2\n"},
        {"dots in keys", "a.b: 1\nc:\n  d.e: 2\n"},
        {"number keys", "29: x\n5:\n  Type: ZOMBIE\n010: y\n"},
        {"YAML 1.1 scalars",
         "a: yes\nb: off\nc: 010\nd: 1:30\ne: 0x1F\nf: 1_000\ng: 0.35\nh: .inf\ni: 2024-01-01\n"
         "j: 99999999999\nk: 999999999999999999999\nl: y\nm: ~\nn: Null\n"},
        {"explicit document", "---\na: 1\n...\n"},
        {"two documents", "a: 1\n---\nb: 2\n"},
        {"directive", "%YAML 1.1\n---\na: 1\n"},
        {"empty", ""},
        {"only comments", "# nothing\n\n"},
        {"top level list", "- a\n- b\n"},
        {"top level scalar", "hello\n"},
        {"complex key", "? a\n: b\n"},
        {"tab for indentation", "a:\n\tb: 1\n"},
        {"tab after colon", "a:\tb\n"},
        {"tab inside plain", "a: b\tc\n"},
        {"tab before comment", "a: b\t# c\n"},
        {"tab after quoted", "a: 'b'\t\n"},
        {"key without value line", "Mob:\n  Type ZOMBIE\n"},
        {"colon space inside value", "a: b: c\n"},
        {"wrong indentation", "a:\n  b: 1\n c: 2\n"},
        {"deeper key after value", "a: b\n  c: d\n"},
        {"list after scalar", "a: b\n- c\n"},
        {"unterminated quote", "a: 'b\n"},
        {"unterminated flow", "a: [1, 2\n"},
        {"control character", "a: b\x01\n"},
        {"stray closing bracket", "a: b]\nc: ]\n"},
        {"indicators that start no token", "a: @b\n"},
        {"backquote", "a: `b`\n"},
        {"percent inside", "a: 50%\nb: '%x'\n"},
        {"hash without space", "a: #x\nb: c#d\n"},
        {"key over 1024 characters", std::string(1100, 'k') + ": v\n"},
        {"key with quotes", "'a b': 1\n\"c\": 2\n"},
        {"skill lines over lines",
         "Mob:\n  Skills:\n  - skill{s=Fire;\n      p=1} @target ~onTimer:20\n  - x\n"},
        {"NEL and line separators", "a: b\xC2\x85"
                                    "c: d\xE2\x80\xA8"},
        {"Chinese", "怪物:\n  Display: '&c骷髅之王'\n  说明: 这是 一个 值\n"},
        {"deep but allowed",
         [] {
             std::string s = "a: ";
             for (int i = 0; i < 49; ++i)
                 s += '[';
             s += 'x';
             for (int i = 0; i < 49; ++i)
                 s += ']';
             return s + "\n";
         }()},
        {"too deep",
         [] {
             std::string s = "a: ";
             for (int i = 0; i < 50; ++i)
                 s += '[';
             s += 'x';
             for (int i = 0; i < 50; ++i)
                 s += ']';
             return s + "\n";
         }()},
    };
    return cases;
}

TEST(YamlParserAgainstServer, EveryFormReadsAsTheServerReadsIt) {
    SKIP_WITHOUT_SERVER_READER();
    for (const Form &form : forms()) {
        SCOPED_TRACE(form.what);
        const testsupport::ServerTree server = readAsServer(form.text, ServerCharset::Utf8);
        const testsupport::ServerTree model = modelServerTree(form.text);
        std::string difference;
        EXPECT_TRUE(sameServerTree(server, model, &difference)) << difference << "\nserver:\n"
                                                                << server.dump() << "\nparser:\n"
                                                                << model.dump();
    }
}

// Small changes to config-like texts, each read by both: the parser must neither refuse what
// the server loads nor load what it refuses, nor read anything else.
TEST(YamlParserAgainstServer, MutatedConfigsReadTheSame) {
    SKIP_WITHOUT_SERVER_READER();
    const std::vector<std::string> seeds = {
        "Mob:\n  Type: ZOMBIE\n  Display: '&c王'\n  Health: 20 # hp\n  Drops:\n  - exp 10 1\n"
        "  - diamond 2 0.5\n  Options:\n    MovementSpeed: 0.3\n  Skills:\n  - skill{s=A} @self\n",
        "Item:\n  Id: 397:3\n  Lore:\n  - \"\\u00a7a行\"\n  - 'b''c'\n  Attributes:\n    "
        "MainHand:\n"
        "      Damage: 5\n  Enchantments: [SHARPNESS:5]\n",
        "a: &x {b: [1, 2], c: |\n    text\n  }\nd: *x\ne: >-\n  f\n  g\n",
        "# head\nMob: # key\n  # block\n  Skills: # after\n  - a # one\n\n  - b\n  Flow: [1, # in\n"
        "    2] # end\n  Map: {x: 1} # m\n  Lit: |  # header\n    t\n# tail\n",
        "? k\n: v\n---\nx: 'one\n  two' # c\ny: \"a\\\n  b\"\nz: !!str &a 1\nw: *a\n",
    };
    const std::string alphabet = " \n\t:-#'\"[]{},&*!|>?%@`\\abc01";
    std::mt19937 random(20261213);
    int compared = 0;
    for (const std::string &seed : seeds) {
        for (int round = 0; round < 300; ++round) {
            std::string text = seed;
            const int edits = 1 + static_cast<int>(random() % 3);
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const std::size_t at = random() % text.size();
                switch (random() % 3) {
                case 0:
                    text.erase(at, 1);
                    break;
                case 1:
                    text.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
                default:
                    text[at] = alphabet[random() % alphabet.size()];
                    break;
                }
            }
            // Bytes cut out of a character are the decoder's business, not the parser's.
            if (!validUtf8(text))
                continue;
            const testsupport::ServerTree server = readAsServer(text, ServerCharset::Utf8);
            const testsupport::ServerTree model = modelServerTree(text);
            std::string difference;
            EXPECT_TRUE(sameServerTree(server, model, &difference))
                << difference << "\ntext:\n"
                << text << "\nserver:\n"
                << server.dump() << "\nparser:\n"
                << model.dump();
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

} // namespace
