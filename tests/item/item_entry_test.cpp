// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/item_entry.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using core::TargetServer;
using item::ItemSheet;

struct Edited {
    std::string text;
    std::string warning;
};

Edited edited(const std::string &text, const std::function<void(ItemSheet &)> &change,
              TargetServer target = TargetServer::Mm5) {
    auto parsed = core::yaml::parse(text);
    EXPECT_TRUE(std::holds_alternative<core::yaml::Tree>(parsed)) << text;
    const auto &tree = std::get<core::yaml::Tree>(parsed);
    const auto entries = core::yaml::entriesOf(text, tree);
    EXPECT_FALSE(entries.empty());
    ItemSheet sheet = item::readItemEntry(entries[0], target).sheet;
    change(sheet);
    const core::yaml::EntryEdits edits = item::itemEntryEdits(entries[0], sheet, target);
    if (!edits.ready())
        return {text, edits.warning};
    return {core::yaml::applyEdits(text, edits.edits), {}};
}

const std::vector<std::pair<const char *, std::string>> &handWritten() {
    static const std::vector<std::pair<const char *, std::string>> files = {
        {"an Id the reader takes for a number", "Item:\n  Id: 397:3\n  Data: 3\n"},
        {"a Material key and comments", "Item: # sword\n  Material: DIAMOND_SWORD # the kind\n"},
        {"lore with escapes and quotes",
         "Item:\n  Lore:\n  - \"\\u00a7a绿色\"\n  - '&7It''s old'\n  - plain\n"},
        {"attributes in sections and in the old place",
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n      attackspeed: 1\n  Boots:\n"
         "    Armor: 2\n"},
        {"enchantments of both forms and an odd one",
         "Item:\n  Enchantments:\n  - DAMAGE_ALL:3\n  - DURABILITY 2\n  - SHARPNESS:1to5\n"},
        {"potion effects with old names",
         "Item:\n  Id: POTION\n  PotionEffects:\n  - SLOW 100 0\n"},
        {"banner layers and options the sheet has no row for",
         "Item:\n  BannerLayers:\n  - RED STRIPE_SMALL\n  Options:\n    Color: 255,0,0\n"
         "    Unbreakable: true\n"},
        {"no final line end", "Item:\n  Id: STONE\n  Options:\n    Unbreakable: true\n  Group: x"},
        {"an empty lore", "Item:\n  Lore: []\n"},
    };
    return files;
}

TEST(ItemEntry, AnUneditedSaveChangesNothing) {
    for (const auto &[what, text] : handWritten()) {
        SCOPED_TRACE(what);
        const Edited result = edited(text, [](ItemSheet &) {});
        EXPECT_EQ(result.warning, "");
        EXPECT_EQ(result.text, text);
    }
}

struct EditCase {
    const char *what;
    std::string before;
    std::function<void(ItemSheet &)> change;
    std::string after;
    TargetServer target = TargetServer::Mm5;
};

TEST(ItemEntry, AnEditChangesOnlyItsOwnLines) {
    const std::vector<EditCase> cases = {
        {"one lore line", "Item:\n  Lore:\n  - \"\\u00a7a绿色\" # green\n  - b\n  - c\n",
         [](ItemSheet &s) { s.description = "§a绿色\r\nB\r\nc"; },
         "Item:\n  Lore:\n  - \"\\u00a7a绿色\" # green\n  - B\n  - c\n"},
        {"a lore line added", "Item:\n  Lore:\n  - a\n",
         [](ItemSheet &s) { s.description += "\r\nb"; }, "Item:\n  Lore:\n  - a\n  - b\n"},
        {"an attribute's value", "Item:\n  Attributes:\n    MainHand:\n      Damage: 5 # hit\n",
         [](ItemSheet &s) { s.attributeRows[0].text = "    Damage: 7"; },
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 7 # hit\n"},
        {"an attribute added to its section",
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n",
         [](ItemSheet &s) {
             s.attributeRows.insert(s.attributeRows.begin(), {"    Armor: 1", 1});
         },
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n      Armor: 1\n"},
        {"a section for a new slot", "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n",
         [](ItemSheet &s) {
             s.attributeRows.push_back({"    Armor: 2", 6});
         },
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n    Feet:\n      Armor: 2\n"},
        {"the last attribute of a slot takes its section, the last section Attributes",
         "Item:\n  Id: STONE\n  Attributes:\n    MainHand:\n      Damage: 5\n  Display: x\n",
         [](ItemSheet &s) { s.attributeRows.clear(); }, "Item:\n  Id: STONE\n  Display: x\n"},
        {"an attribute in the old place, a slot the sheet has no field for kept",
         "Item:\n  Feet:\n    Armor: 2\n  Boots:\n    Armor: 1\n",
         [](ItemSheet &s) { s.attributeRows.at(0).text = "    Armor: 3"; },
         "Item:\n  Feet:\n    Armor: 3\n  Boots:\n    Armor: 1\n"},
        {"an enchantment's level, written for the target",
         "Item:\n  Enchantments:\n  - DAMAGE_ALL:3\n  - SHARPNESS:1to5\n",
         [](ItemSheet &s) { s.enchantmentRows.back().tag = 4; },
         "Item:\n  Enchantments:\n  - DAMAGE_ALL 4\n  - SHARPNESS:1to5\n"},
        {"a potion effect removed keeps the old names of the others",
         "Item:\n  PotionEffects:\n  - SLOW 100 0\n  - SPEED 20 1\n",
         [](ItemSheet &s) { s.potionEffectRows.pop_back(); },
         "Item:\n  PotionEffects:\n  - SLOW 100 0\n"},
        {"a colour changed next to an option without a row",
         "Item:\n  Options:\n    Color: 255,0,0\n    Unbreakable: true\n",
         [](ItemSheet &s) {
             s.potionColour = item::RgbColour{0, 255, 0};
         },
         "Item:\n  Options:\n    Color: 0,255,0\n    Unbreakable: true\n"},
        {"the only option removed takes Options",
         "Item:\n  Options:\n    Color: 1,2,3\n  Id: POTION\n",
         [](ItemSheet &s) { s.potionColour.reset(); }, "Item:\n  Id: POTION\n"},
        {"a colour for an item without options", "Item:\n  Id: POTION\n",
         [](ItemSheet &s) {
             s.potionColour = item::RgbColour{1, 2, 3};
         },
         "Item:\n  Id: POTION\n  Options:\n    Color: 1,2,3\n"},
        {"a Data key after a last line without a line end",
         "Item:\n  Id: STONE\n  Options:\n    Unbreakable: true\n  Group: x",
         [](ItemSheet &s) { s.dataValue = "2"; },
         "Item:\n  Id: STONE\n  Options:\n    Unbreakable: true\n  Group: x\n  Data: 2"},
    };
    for (const EditCase &test : cases) {
        SCOPED_TRACE(test.what);
        const Edited result = edited(test.before, test.change, test.target);
        EXPECT_EQ(result.warning, "");
        EXPECT_EQ(result.text, test.after);
    }
}

} // namespace
