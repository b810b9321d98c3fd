// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder/reference_lines.h"

#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct SkillCase {
    std::string_view line;
    std::optional<std::string_view> metaskill;
};

TEST(SkillLines, TheMetaskillASkillLineRuns) {
    const std::vector<SkillCase> cases = {
        {"skill{s=FireRing} @target ~onTimer:20", "FireRing"},
        {"skill{skill=FireRing;sync=true} @self", "FireRing"},
        {"skill{sync=true;s=FireRing} @TargetLocation ~onTimer:200", "FireRing"},
        {"skill:FireRing @Trigger ~onDeath", "FireRing"},
        {"skill:FireRing", "FireRing"},
        {"metaskill{s=FireRing}", "FireRing"},
        {"meta{S=FireRing}", "FireRing"},
        {"Skill{s=FireRing} ~onAttack 0.5", "FireRing"},
        {"  skill{ s = FireRing ; b=true }", "FireRing"},
        {"skill { skill=leafs; sync=true }", "leafs"}, // written over several lines, folded
        {"skill{s=\"FireRing\"}", "FireRing"},
        {"skill{s=火焰环}", "火焰环"},
        {"skill{s=FireRing;message=\"a;s=Other\"}", "FireRing"},
        // No metaskill name, or one the plugin only knows at run time.
        {"skill{s=<skill.next>}", std::nullopt},
        {"skill{s=[ - message{m=hi} @self ]}", std::nullopt},
        {"skill{sync=true}", std::nullopt},
        {"skill @self", std::nullopt},
        {"skill{s=FireRing", std::nullopt},
        {"skill{s=}", std::nullopt},
        // Other mechanics.
        {"randomskill{s=A,B}", std::nullopt},
        {"skills{s=A}", std::nullopt},
        {"damage{a=10} @target", std::nullopt},
        {"effect:particles{p=flame} @self", std::nullopt},
        {"delay 20", std::nullopt},
        {"", std::nullopt},
    };
    for (const SkillCase &c : cases)
        EXPECT_EQ(folder::calledMetaskill(c.line), c.metaskill) << c.line;
}

struct DropCase {
    std::string_view line;
    std::optional<std::string_view> name;
    bool inlineOptions = false;
    bool materialOnly = false;
};

TEST(DropLines, TheNameADropOrEquipmentLineGives) {
    const std::vector<DropCase> cases = {
        {"diamond 3-6 0.3", "diamond"},
        {"SuperSword 1 0.05", "SuperSword"},
        {"RareTable", "RareTable"},
        {"屠龙宝刀 1 1", "屠龙宝刀"},
        {"SuperItem{lootsplosion=true} 2 0.5", "SuperItem", true},
        {"leather_chestplate{name=\"Dark Leather\";color=BLACK} 1 1", "leather_chestplate", true},
        {"minecraft:diamond 1 1", "diamond", false, true},
        // Equipment, new and old.
        {"diamond_sword HAND", "diamond_sword"},
        {"KingHelmet:4", "KingHelmet"},
        {"Bow_GhastKing:0 0.5", "Bow_GhastKing"},
        {"SengaShield:OFFHAND", "SengaShield"},
        {"wool:14 1 1", "wool"},
        // The plugin's drop types and those of add-ons, in any case.
        {"exp 100to600 0.12", std::nullopt},
        {"money 1500", std::nullopt},
        {"cmd{c=\"say hi\"} 1 0.6", std::nullopt},
        {"Command{c=\"give <trigger.name> diamond\"}", std::nullopt},
        {"mythicmob{type=Chest;os=true} 1 1", std::nullopt},
        {"mmoitems{type=MATERIAL;id=GOLD_COIN} 1-3 0.2", std::nullopt},
        {"MCMMO-EXP 20", std::nullopt},
        {"nothing", std::nullopt},
        {"vanillaLootTable minecraft:chests/ruin 1 1", std::nullopt},
        // What a check cannot know.
        {"264 1 1", std::nullopt},
        {"35:14 1 1", std::nullopt},
        {"<skill.var.loot> 1 1", std::nullopt},
        {"mod:thing:else 1 1", std::nullopt},
        {"", std::nullopt},
    };
    for (const DropCase &c : cases) {
        const std::optional<folder::DropName> drop = folder::droppedName(c.line);
        ASSERT_EQ(drop.has_value(), c.name.has_value()) << c.line;
        if (!drop)
            continue;
        EXPECT_EQ(drop->name, *c.name) << c.line;
        EXPECT_EQ(drop->inlineOptions, c.inlineOptions) << c.line;
        EXPECT_EQ(drop->materialOnly, c.materialOnly) << c.line;
    }
}

TEST(SpawnTypes, TheMobsARandomSpawnNames) {
    using Names = std::vector<std::string_view>;
    EXPECT_EQ(folder::spawnedMobs("SkeletonKing"), Names{"SkeletonKing"});
    EXPECT_EQ(folder::spawnedMobs("SkeletalMage, WitchBoss,"),
              (Names{"SkeletalMage", "WitchBoss"}));
    EXPECT_EQ(folder::spawnedMobs("<caster.var.mob>,Ghoul"), Names{"Ghoul"});
    EXPECT_EQ(folder::spawnedMobs(""), Names{});
}

} // namespace
