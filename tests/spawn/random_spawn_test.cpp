// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spawn/random_spawn_keys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using core::TargetServer;
using spawn::RandomSpawnSheet;

RandomSpawnSheet zombies() {
    return {.identifier = "my_favorite_randomspawn", .mobTypes = "cute_zombie"};
}

// Every default shown as a placeholder is a value its own key accepts.
TEST(RandomSpawnKeys, DefaultsAreAcceptedByTheirKeys) {
    for (const auto &key : spawn::randomSpawnKeys) {
        if (key.defaultValue.empty())
            continue;
        std::string written;
        EXPECT_EQ(
            skill::checkKeyValue(key.kind, key.choices, key.caption, key.defaultValue, written), "")
            << key.key;
        EXPECT_EQ(written, key.defaultValue) << key.key;
    }
}

TEST(RandomSpawnText, WritesTheFilledKeysInOrder) {
    RandomSpawnSheet sheet = zombies();
    sheet.action = "add";
    sheet.level = "2";
    sheet.chance = ".01";
    sheet.priority = "１０";
    sheet.useWorldScaling = "否";
    sheet.worlds = "my_overworld, my_overworld_nether";
    sheet.positionType = "land";
    sheet.conditionRows = {{"night true"}, {"outside true"}};
    const skill::EntryText text = spawn::randomSpawnText(sheet, TargetServer::Mm4);
    EXPECT_EQ(text.warning, "");
    EXPECT_EQ(text.text, "my_favorite_randomspawn:\r\n"
                         "  Action: ADD\r\n"
                         "  Type: cute_zombie\r\n"
                         "  Level: 2\r\n"
                         "  Chance: 0.01\r\n"
                         "  Priority: 10\r\n"
                         "  UseWorldScaling: false\r\n"
                         "  Worlds: my_overworld,my_overworld_nether\r\n"
                         "  PositionType: LAND\r\n"
                         "  Conditions:\r\n"
                         "  - night true\r\n"
                         "  - outside true\r\n");
}

struct ProblemCase {
    const char *what;
    RandomSpawnSheet sheet;
    TargetServer target;
    std::string problem;
};

// Each typed field refuses what its key cannot read, naming the field.
TEST(RandomSpawnProblem, NamesTheFieldOfTheFirstRefusal) {
    const auto with = [](auto field, std::string value) {
        RandomSpawnSheet sheet = zombies();
        sheet.*field = std::move(value);
        return sheet;
    };
    const std::vector<ProblemCase> cases = {
        {"unknown action", with(&RandomSpawnSheet::action, "SCALE"), TargetServer::Mm5,
         "“生成方式”只能是以下之一：ADD、REPLACE、DENY！"},
        {"no mob type", RandomSpawnSheet{.action = "ADD"}, TargetServer::Mm5, "请填写“怪物类型”！"},
        {"mob types with a blank", with(&RandomSpawnSheet::mobTypes, "Skeletal Mage"),
         TargetServer::Mm5, "“怪物类型”的名称不能含空格，多个名称用英文逗号隔开！"},
        {"empty entry between commas", with(&RandomSpawnSheet::worlds, "world,,world_nether"),
         TargetServer::Mm5,
         "“生效世界”的名称之间只能用一个英文逗号隔开，例如 world,world_nether！"},
        {"level range", with(&RandomSpawnSheet::level, "1-5"), TargetServer::Mm5,
         "“怪物等级”必须是不小于0的整数！"},
        {"chance above one", with(&RandomSpawnSheet::chance, "1.5"), TargetServer::Mm5,
         "“生成几率”必须是0到1之间的数字，例如 0.05！"},
        {"chance as a percentage", with(&RandomSpawnSheet::chance, "5%"), TargetServer::Mm5,
         "“生成几率”必须是0到1之间的数字，例如 0.05！"},
        {"fractional priority", with(&RandomSpawnSheet::priority, "1.5"), TargetServer::Mm5,
         "“优先级”必须是整数！"},
        {"boolean word", with(&RandomSpawnSheet::useWorldScaling, "maybe"), TargetServer::Mm5,
         "“受世界等级缩放影响”只能填 true 或 false！"},
        {"position type", with(&RandomSpawnSheet::positionType, "AIR"), TargetServer::Mm5,
         "“生成位置类型”只能是以下之一：LAND、SEA！"},
        {"negative cooldown", with(&RandomSpawnSheet::cooldown, "-5"), TargetServer::Mm5,
         "“生成冷却(秒)”必须是不小于0的数字！"},
        {"cooldown on MythicMobs 4", with(&RandomSpawnSheet::cooldown, "60"), TargetServer::Mm4,
         "“生成冷却(秒)”(Cooldown)需要 MythicMobs 5，目标服务器为 MythicMobs 4 时请留空！"},
        {"position type for REPLACE",
         RandomSpawnSheet{.action = "REPLACE", .mobTypes = "A", .positionType = "SEA"},
         TargetServer::Mm5, "“生成位置类型”只对生成方式 ADD 有效，请留空或把生成方式改为 ADD！"},
        {"control character", with(&RandomSpawnSheet::biomes, "PLAINS\n"), TargetServer::Mm5,
         "“生效生物群系”含有换行、制表符等控制字符或无效字符！"},
    };
    for (const ProblemCase &c : cases) {
        EXPECT_EQ(spawn::randomSpawnProblem(c.sheet, c.target), c.problem) << c.what;
        EXPECT_EQ(spawn::randomSpawnText(c.sheet, c.target).text, "") << c.what;
    }
    EXPECT_EQ(spawn::randomSpawnProblem(zombies(), TargetServer::Mm4), "");
    EXPECT_EQ(spawn::randomSpawnText(RandomSpawnSheet{.mobTypes = "A"}, TargetServer::Mm5).warning,
              "请输入随机生成编号！");
}

} // namespace
