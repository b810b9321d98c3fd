// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yaml_edit.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using core::yaml::Editor;
using core::yaml::ListStep;
using core::yaml::NewValue;
using core::yaml::NodeId;
using core::yaml::Tree;

struct Parsed {
    std::string text;
    Tree tree;
};

Parsed parsed(std::string text) {
    auto result = core::yaml::parse(text);
    EXPECT_TRUE(std::holds_alternative<Tree>(result)) << text;
    return {text, std::holds_alternative<Tree>(result) ? std::get<Tree>(result) : Tree()};
}

// The node at a path of mapping keys from the root: "Mob/Drops".
NodeId at(const Parsed &file, std::string_view path) {
    NodeId node = file.tree.root();
    while (!path.empty()) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        node = core::yaml::findKey(file.tree, file.text, node, path.substr(0, slash));
        path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return node;
}

// Where a key stands among the mapping's pairs.
std::size_t pairOf(const Parsed &file, NodeId mapping, std::string_view key) {
    const std::vector<NodeId> children = file.tree.children(mapping);
    for (std::size_t i = 0; i < children.size(); i += 2)
        if (file.tree.scalar(file.text, children[i]) == key)
            return i / 2;
    ADD_FAILURE() << "no key " << key;
    return 0;
}

struct EditCase {
    const char *what;
    std::string before;
    std::function<bool(Editor &, const Parsed &)> edit;
    std::string after;
};

TEST(YamlEdit, EachEditChangesOnlyItsOwnText) {
    const auto replace = [](std::string path, std::string written) {
        return [=](Editor &editor, const Parsed &file) {
            editor.replaceScalar(at(file, path), written);
            return true;
        };
    };
    const std::vector<EditCase> cases = {
        {"a value keeps its key, spacing and comment", "Mob:\n  Health: 4000  # 10x400\n",
         replace("Mob/Health", "5000"), "Mob:\n  Health: 5000  # 10x400\n"},
        {"a value keeps its anchor", "a: &hp 10\nb: *hp\n", replace("a", "20"),
         "a: &hp 20\nb: *hp\n"},
        {"a value loses its tag", "a: !!int 10\n", replace("a", "'x'"), "a: 'x'\n"},
        {"a value over several lines becomes one", "a: one\n  two # c\nb: 1\n", replace("a", "x"),
         "a: x # c\nb: 1\n"},
        {"a block scalar becomes one line", "a: |\n  one\n  two\n\nb: 1\n", replace("a", "x"),
         "a: x\n\nb: 1\n"},
        {"an empty value gets its blank", "a:\nb: 1\n", replace("a", "x"), "a: x\nb: 1\n"},
        {"an empty list item gets its blank", "a:\n-\n- y\n",
         [](Editor &editor, const Parsed &file) {
             editor.replaceScalar(file.tree.firstChild(at(file, "a")), "x");
             return true;
         },
         "a:\n- x\n- y\n"},
        {"a middle item takes its line and comment", "Mob:\n  Drops:\n  - a\n  - b # two\n  - c\n",
         [](Editor &editor, const Parsed &file) {
             return editor.removeItem(at(file, "Mob/Drops"), 1);
         },
         "Mob:\n  Drops:\n  - a\n  - c\n"},
        {"the last item of a file without a final line end", "a:\n- x\n- y",
         [](Editor &editor, const Parsed &file) { return editor.removeItem(at(file, "a"), 1); },
         "a:\n- x"},
        {"an item over several lines", "a:\n- x\n- skill{s=A;\n    p=1} @self\n- z\n",
         [](Editor &editor, const Parsed &file) { return editor.removeItem(at(file, "a"), 1); },
         "a:\n- x\n- z\n"},
        {"an item goes in with its neighbours' indentation", "a:\n    -  x\n    -  y\n",
         [](Editor &editor, const Parsed &file) {
             return editor.insertItem(at(file, "a"), 1, "z");
         },
         "a:\n    -  x\n    -  z\n    -  y\n"},
        {"an item at the end of a file without a final line end", "a:\n- x",
         [](Editor &editor, const Parsed &file) {
             return editor.insertItem(at(file, "a"), 1, "y");
         },
         "a:\n- x\n- y"},
        {"CR LF stay", "a:\r\n- x\r\nb: 1\r\n",
         [](Editor &editor, const Parsed &file) {
             return editor.insertItem(at(file, "a"), 1, "y");
         },
         "a:\r\n- x\r\n- y\r\nb: 1\r\n"},
        {"CR only stays", "a:\r- x\r",
         [](Editor &editor, const Parsed &file) {
             return editor.insertItem(at(file, "a"), 1, "y");
         },
         "a:\r- x\r- y\r"},
        {"a flow item goes with its comma", "a: [x, y, z]\n",
         [](Editor &editor, const Parsed &file) { return editor.removeItem(at(file, "a"), 1); },
         "a: [x, z]\n"},
        {"the last flow item goes with the comma before it", "a: [x, y]\n",
         [](Editor &editor, const Parsed &file) { return editor.removeItem(at(file, "a"), 1); },
         "a: [x]\n"},
        {"a flow item is quoted when it holds a comma", "a: []\n",
         [](Editor &editor, const Parsed &file) {
             return editor.insertItem(at(file, "a"), 0, "diamond,2");
         },
         "a: ['diamond,2']\n"},
        {"a flow item at the end", "a: [x]\n",
         [](Editor &editor, const Parsed &file) {
             return editor.insertItem(at(file, "a"), 1, "y");
         },
         "a: [x, y]\n"},
        {"a key takes its line and comment", "Mob:\n  A: 1\n  B: 2 # c\n  C: 3\n",
         [](Editor &editor, const Parsed &file) {
             return editor.removePair(at(file, "Mob"), pairOf(file, at(file, "Mob"), "B"));
         },
         "Mob:\n  A: 1\n  C: 3\n"},
        {"a key takes its list with it", "Mob:\n  A:\n  - x\n  - y\n  B: 1\n",
         [](Editor &editor, const Parsed &file) { return editor.removePair(at(file, "Mob"), 0); },
         "Mob:\n  B: 1\n"},
        {"the comments after a removed last key stay", "Mob:\n  A: 1\n  B: 2\n\n# note\nX: 1\n",
         [](Editor &editor, const Parsed &file) { return editor.removePair(at(file, "Mob"), 1); },
         "Mob:\n  A: 1\n\n# note\nX: 1\n"},
        {"a new key after the last", "Mob:\n  A: 1\n  B:\n  - x\nOther: 1\n",
         [](Editor &editor, const Parsed &file) {
             return editor.appendPair(at(file, "Mob"), "C", NewValue::ofScalar("2"));
         },
         "Mob:\n  A: 1\n  B:\n  - x\n  C: 2\nOther: 1\n"},
        {"a new key after a last line without a line end", "Mob:\n  A: 1\n  Options:\n    X: true",
         [](Editor &editor, const Parsed &file) {
             return editor.appendPair(at(file, "Mob"), "Group", NewValue::ofScalar("keys"));
         },
         "Mob:\n  A: 1\n  Options:\n    X: true\n  Group: keys"},
        {"a new list indented as the entry's other lists", "Mob:\n  A:\n    - x\n",
         [](Editor &editor, const Parsed &file) {
             return editor.appendPair(at(file, "Mob"), "Drops", NewValue::ofList({"a", "b"}));
         },
         "Mob:\n  A:\n    - x\n  Drops:\n    - a\n    - b\n"},
        {"a new mapping", "Mob:\n  A: 1\n",
         [](Editor &editor, const Parsed &file) {
             return editor.appendPair(
                 at(file, "Mob"), "Options",
                 NewValue::ofMapping({{"Silent", NewValue::ofScalar("true")}}));
         },
         "Mob:\n  A: 1\n  Options:\n    Silent: true\n"},
        {"a new key in a flow mapping", "Mob: {A: 1}\n",
         [](Editor &editor, const Parsed &file) {
             return editor.appendPair(at(file, "Mob"), "B", NewValue::ofList({"x", "y"}));
         },
         "Mob: {A: 1, B: [x, y]}\n"},
        {"an empty key gets its list", "Mob:\n  Drops:\n  Health: 1\n",
         [](Editor &editor, const Parsed &file) {
             return editor.setValue(at(file, "Mob"), 0, NewValue::ofList({"a"}));
         },
         "Mob:\n  Drops:\n  - a\n  Health: 1\n"},
        {"a null key gets its list", "Mob:\n  Drops: ~ # none\n  Health: 1\n",
         [](Editor &editor, const Parsed &file) {
             return editor.setValue(at(file, "Mob"), 0, NewValue::ofList({"a"}));
         },
         "Mob:\n  Drops: # none\n  - a\n  Health: 1\n"},
        {"an empty entry gets its keys", "Mob:\nOther: 1\n",
         [](Editor &editor, const Parsed &file) {
             return editor.setValue(file.tree.root(), 0,
                                    NewValue::ofMapping({{"Type", NewValue::ofScalar("ZOMBIE")}}));
         },
         "Mob:\n  Type: ZOMBIE\nOther: 1\n"},
        {"an empty entry with a comment gets its keys under it", "Mob: # c\n# c2\nOther: 1\n",
         [](Editor &editor, const Parsed &file) {
             return editor.setValue(file.tree.root(), 0,
                                    NewValue::ofMapping({{"Type", NewValue::ofScalar("ZOMBIE")}}));
         },
         "Mob: # c\n  Type: ZOMBIE\n# c2\nOther: 1\n"},
        {"an empty key with a comment gets its value before the comment",
         "Mob:\n  Health: # h\n  Type: ZOMBIE\n",
         [](Editor &editor, const Parsed &file) {
             return editor.setValue(at(file, "Mob"), 0, NewValue::ofScalar("77"));
         },
         "Mob:\n  Health: 77 # h\n  Type: ZOMBIE\n"},
    };
    for (const EditCase &test : cases) {
        SCOPED_TRACE(test.what);
        const Parsed file = parsed(test.before);
        Editor editor(file.text, file.tree);
        ASSERT_TRUE(test.edit(editor, file));
        const std::string after = core::yaml::applyEdits(file.text, editor.takeEdits());
        EXPECT_EQ(after, test.after);
        EXPECT_TRUE(std::holds_alternative<Tree>(core::yaml::parse(after)));
    }
}

TEST(YamlEdit, EditsThatWouldBreakALineAreRefused) {
    const Parsed file = parsed("a:\n- - x\n  - y\n- k: 1\n  j: 2\n");
    Editor editor(file.text, file.tree);
    // The first item of the inner list shares its line with the outer dash.
    EXPECT_FALSE(editor.removeItem(file.tree.firstChild(at(file, "a")), 0));
    // So does the first key of a mapping written after a dash.
    EXPECT_FALSE(editor.removePair(file.tree.children(at(file, "a"))[1], 0));
}

std::string described(const std::vector<ListStep> &steps) {
    std::string out;
    for (const ListStep &step : steps) {
        switch (step.kind) {
        case ListStep::Kind::Keep:
            out += "k" + std::to_string(step.before);
            break;
        case ListStep::Kind::Remove:
            out += "-" + std::to_string(step.before);
            break;
        case ListStep::Kind::Replace:
            out += "r" + std::to_string(step.before) + "=" + std::to_string(step.after);
            break;
        case ListStep::Kind::Insert:
            out += "+" + std::to_string(step.after) + "<" + std::to_string(step.before);
            break;
        }
        out += ' ';
    }
    return out;
}

TEST(YamlEdit, ListsAlignInTheFewestSteps) {
    struct Case {
        std::vector<std::string> before, after;
        std::string steps;
    };
    const std::vector<Case> cases = {
        {{"a", "b", "c"}, {"a", "b", "c"}, "k0 k1 k2 "},
        {{"a", "b", "c"}, {"a", "B", "c"}, "k0 r1=1 k2 "},
        {{"a", "b", "c"}, {"a", "c"}, "k0 -1 k2 "},
        {{"a", "b"}, {"a", "x", "b"}, "k0 +1<1 k1 "},
        {{"a", "b"}, {"a", "b", "x"}, "k0 k1 +2<2 "},
        {{}, {"x", "y"}, "+0<0 +1<0 "},
        {{"a", "b"}, {"b", "a"}, "-0 k1 +1<2 "},
        {{"a", "b", "c"}, {"x", "y"}, "r0=0 r1=1 -2 "},
        {{"a"}, {"x", "y", "z"}, "r0=0 +1<1 +2<1 "},
    };
    for (const Case &test : cases)
        EXPECT_EQ(described(core::yaml::alignLists(test.before, test.after)), test.steps);
}

} // namespace
