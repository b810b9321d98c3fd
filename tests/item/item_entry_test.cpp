// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/item_entry.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "item/attribute_types.h"
#include "item/banner_patterns.h"
#include "item/item_config.h"
#include "item/potion_effects.h"
#include "support/example_sheets.h"
#include "support/fixtures.h"
#include "vocabulary/written_name.h"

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
        {"an attribute added to its section, under the target's name",
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n",
         [](ItemSheet &s) {
             s.attributeRows.insert(s.attributeRows.begin(), {"    Armor: 1", 1});
         },
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n      ARMOR: 1\n"},
        {"a section for a new slot", "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n",
         [](ItemSheet &s) {
             s.attributeRows.push_back({"    Armor: 2", 6});
         },
         "Item:\n  Attributes:\n    MainHand:\n      Damage: 5\n    Feet:\n      ARMOR: 2\n"},
        {"the last attribute of a slot takes its section, the last section Attributes",
         "Item:\n  Id: STONE\n  Attributes:\n    MainHand:\n      Damage: 5\n  Display: x\n",
         [](ItemSheet &s) { s.attributeRows.clear(); }, "Item:\n  Id: STONE\n  Display: x\n"},
        {"an attribute in the old place, a slot the sheet has no field for kept",
         "Item:\n  Feet:\n    Armor: 2\n  Boots:\n    Armor: 1\n",
         [](ItemSheet &s) { s.attributeRows.at(0).text = "    Armor: 3"; },
         "Item:\n  Feet:\n    Armor: 3\n  Boots:\n    Armor: 1\n"},
        {"an enchantment's level, written for the target under its name",
         "Item:\n  Enchantments:\n  - DAMAGE_ALL:3\n  - SHARPNESS:1to5\n",
         [](ItemSheet &s) { s.enchantmentRows.front().tag = 4; },
         "Item:\n  Enchantments:\n  - SHARPNESS 4\n  - SHARPNESS:1to5\n"},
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
        {"a Durability key after a last line without a line end",
         "Item:\n  Id: STONE\n  Options:\n    Unbreakable: true\n  Group: x",
         [](ItemSheet &s) { s.dataValue = "2"; },
         "Item:\n  Id: STONE\n  Options:\n    Unbreakable: true\n  Group: x\n  Durability: 2"},
        {"a Data key of an old file keeps its name", "Item:\n  Id: STONE\n  Data: 1\n",
         [](ItemSheet &s) { s.dataValue = "2"; }, "Item:\n  Id: STONE\n  Data: 2\n"},
    };
    for (const EditCase &test : cases) {
        SCOPED_TRACE(test.what);
        const Edited result = edited(test.before, test.change, test.target);
        EXPECT_EQ(result.warning, "");
        EXPECT_EQ(result.text, test.after);
    }
}

// The first entry of a text the server reads, with the text and tree it stands in.
struct FirstEntry {
    std::string text;
    core::yaml::Tree tree;
    std::vector<core::yaml::Entry> entries;
};

std::unique_ptr<FirstEntry> entriesOf(std::string text) {
    auto file = std::make_unique<FirstEntry>();
    file->text = std::move(text);
    auto parsed = core::yaml::parse(file->text);
    EXPECT_TRUE(std::holds_alternative<core::yaml::Tree>(parsed)) << file->text;
    if (auto *tree = std::get_if<core::yaml::Tree>(&parsed))
        file->tree = std::move(*tree);
    file->entries = core::yaml::entriesOf(file->text, file->tree);
    return file;
}

// The sheet as the dialogs of the profile fill it: attributes and enchantments under its names.
ItemSheet inNamesOf(ItemSheet sheet, const vocabulary::Profile &profile) {
    for (core::ListEntry &row : sheet.attributeRows) {
        const std::string_view key = item::attributeKeyOf(row.text);
        row.text = "    " +
                   vocabulary::writtenName(vocabulary::List::Attributes, key, profile, {}).name +
                   row.text.substr(row.text.find(':'));
    }
    for (core::ListEntry &row : sheet.enchantmentRows)
        row.text =
            vocabulary::writtenName(vocabulary::List::Enchantments, row.text, profile, {}).name;
    return sheet;
}

// Every sheet Veltrane writes reads back as that sheet, and saving it unchanged edits nothing.
TEST(ItemEntry, WrittenSheetsReadBackAndSaveWithoutAnEdit) {
    const ItemSheet sword = testsupport::itemSheetOf(testsupport::fireSword());
    ItemSheet potion;
    potion.identifier = "Brew";
    potion.material = "POTION";
    potion.displayName = "it's: 药水";
    potion.description = "\r\n第二行";
    potion.potionEffectRows = {
        *item::potionEffectRow("SPEED", "1.25", "2", core::TargetServer::Mm5).row,
        *item::potionEffectRow("MINING_FATIGUE", "10", "1", core::TargetServer::Mm5).row};
    potion.potionColour = item::RgbColour{239, 103, 216};
    ItemSheet banner;
    banner.identifier = "Flag";
    banner.material = "WHITE_BANNER";
    banner.bannerLayerRows = {
        *item::bannerLayerRow(1, "SQUARE_BOTTOM_RIGHT", core::TargetServer::Mm5),
        *item::bannerLayerRow(14, "BASE", core::TargetServer::Mm5)};

    for (const TargetServer target : {TargetServer::Mm4, TargetServer::Mm5}) {
        for (const ItemSheet &sheet : {inNamesOf(sword, target), potion, banner}) {
            SCOPED_TRACE(sheet.identifier + (target == TargetServer::Mm4 ? " Mm4" : " Mm5"));
            const item::ItemGeneration written = item::generateItemConfig(sheet, target);
            ASSERT_TRUE(written.ready()) << written.warning;
            const auto file = entriesOf(written.text);
            const item::ItemEntry read = item::readItemEntry(file->entries.at(0), target);
            EXPECT_EQ(read.sheet, sheet);
            EXPECT_TRUE(read.others.empty());
            const core::yaml::EntryEdits edits =
                item::itemEntryEdits(file->entries[0], read.sheet, target);
            EXPECT_TRUE(edits.ready()) << edits.warning;
            EXPECT_TRUE(edits.edits.empty());
        }
    }
}

TEST(ItemEntry, FillsTheSheetFromHandWrittenEntriesAndShowsTheRestAsItStands) {
    const auto file = entriesOf(testsupport::fixtureBytes("several_items.yml"));
    ASSERT_EQ(file->entries.size(), 2u);
    const item::ItemEntry bow = item::readItemEntry(file->entries[0], TargetServer::Mm5);
    EXPECT_EQ(bow.sheet.displayName, "&6King's Bow");
    EXPECT_EQ(bow.sheet.description, "&7Once held by a king");
    // For MythicMobs 5 the list shows the file's order, under the profile's names; for
    // MythicMobs 4 the file's first enchantment at the bottom, as its generator writes it.
    EXPECT_EQ(bow.sheet.enchantmentRows,
              (std::vector<core::ListEntry>{{"POWER", 3}, {"UNBREAKING", 2}}));
    EXPECT_EQ(bow.others, (std::vector<std::string>{"  Hide:\n  - ENCHANTS"}));

    const item::ItemEntry potion = item::readItemEntry(file->entries[1], TargetServer::Mm5);
    EXPECT_EQ(potion.sheet.potionColour, (item::RgbColour{255, 0, 0}));
    EXPECT_EQ(potion.sheet.potionEffectRows.size(), 1u);
    // Attributes without their Attributes key, in an old file's spelling of Legs.
    EXPECT_EQ(potion.sheet.attributeRows,
              (std::vector<core::ListEntry>{{"    ATTACK_DAMAGE: 5", 1}, {"    ARMOR: 2", 5}}));
    EXPECT_EQ(potion.others, (std::vector<std::string>{"Options:\n    Unbreakable: true"}));
}

TEST(ItemEntry, EditingOneEntryOfAFileKeepsEveryOtherByte) {
    const std::string text = testsupport::fixtureBytes("several_items.yml");
    const auto file = entriesOf(text);
    ItemSheet sheet = item::readItemEntry(file->entries[0], TargetServer::Mm4).sheet;
    sheet.displayName = "&6王者之弓";
    const core::yaml::EntryEdits edits =
        item::itemEntryEdits(file->entries[0], sheet, TargetServer::Mm4);
    ASSERT_TRUE(edits.ready()) << edits.warning;
    std::string expected = text;
    const std::string before = "  Display: '&6King''s Bow'";
    expected.replace(expected.find(before), before.size(), "  Display: '&6王者之弓'");
    EXPECT_EQ(core::yaml::applyEdits(text, edits.edits), expected);
}

} // namespace
