// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "droptable/drop_types.h"

#include <array>

namespace droptable {
namespace {

using skill::Parameter;
using enum skill::ValueKind;

// drops/DropTypes/MythicItem: the attributes came with MythicMobs 5.
constexpr Parameter mythicItemAttributes[] = {
    {"level", "lvl,l", Integer, ""},
    {"lootsplosion", "lootsplosionenabled,ls", YesNo, ""},
    {"itemvfx", "itemvfxenabled,iv", YesNo, ""},
    {"itemvfxmaterial", "ivm", Text, ""},
    {"vfxdata", "vfxd", Integer, ""},
    {"vfxcolor", "vfxc,color", Text, ""},
    {"hologramname", "hologramnameenabled,hn", YesNo, ""},
    {"clientsidedrops", "clientsidedropsenabled,csd", YesNo, ""},
    {"itemglowcolor", "glowcolor,gc", Text, ""},
    {"itembeamcolor", "beamColor,bc", Text, ""},
    {"billboarding", "billboard,bill", Text, ""},
    {"brightness", "bright,b", Integer, ""},
};
// drops/DropTypes/Money: sendmessage is documented on the MythicMobs 5 page only.
constexpr Parameter moneyAttributes[] = {
    {"sendmessage", "sm", YesNo, "true"},
};
// drops/DropTypes/Command; Items/Drops, the MythicMobs 4 page, shows cmd{c="…"} alone.
constexpr Parameter commandAttributes[] = {
    {"command", "cmd,c", Text, ""},
    {"ascaster", "caster,ac,sudo,asmob", YesNo, "false"},
    {"astrigger", "trigger,at", YesNo, "false"},
    {"asop", "op,operator", YesNo, "false"},
};
// drops/DropTypes/MythicMob
constexpr Parameter mythicMobAttributes[] = {
    {"type", "t,mob,m", Text, "SKELETON"},
    {"amount", "a", Integer, "1"},
    {"level", "l,lvl", Integer, "0"},
    {"radius", "r,noise,n", Number, "0"},
    {"yRadius", "yr,ynoise,yn", Number, ""},
    {"yRadiusUpOnly", "yradiusonlyup,yruo,yu", YesNo, "false"},
    {"velocity", "v,force,f", Number, "0"},
    {"yvelocity", "yv,yforce,yf", Number, ""},
    {"onSurface", "os,s", YesNo, "false"},
};
// drops/Drops and Items/Drops: mmoitems{type=SWORD;id=CUTLASS}, documented further by MMOItems.
constexpr Parameter mmoItemsAttributes[] = {
    {"type", "", Text, ""},
    {"id", "", Text, ""},
};
// drops/Drops: itemvariable{variable=caster.stolenitem}
constexpr Parameter itemVariableAttributes[] = {
    {"variable", "", Text, ""},
};

// The types of the wiki pages drops/Drops (MythicMobs 5) and Items/Drops (MythicMobs 4) and
// the pages under drops/DropTypes. A MythicMobs 4 type is one Items/Drops lists.
// clang-format off
constexpr std::array typeRows = {
    DropType{"原版物品", "", "", "物品ID", "", true, true, {}, 0},
    DropType{"MM物品", "", "", "物品名称", "", true, true, mythicItemAttributes, 0},
    DropType{"掉落表", "", "", "掉落表名称", "", true, true, {}, 0},
    DropType{"经验", "exp", "", "", "", true, true, {}, 0},
    DropType{"金币", "money", "vault,currency", "", "Vault", true, false, moneyAttributes, 0},
    DropType{"执行指令", "command", "cmd", "", "", true, true, commandAttributes, 1},
    DropType{"召唤MM怪物", "mythicmob", "mythicmobs,mm", "", "", false, true,
             mythicMobAttributes, 0},
    DropType{"原版战利品表", "vanillaLootTable", "vanillaDropTable", "战利品表名称", "", false,
             true, {}, 0},
    DropType{"物品变量", "itemvariable", "", "", "", false, true, itemVariableAttributes, 0},
    DropType{"不掉落(占权重)", "nothing", "", "", "", false, true, {}, 0},
    DropType{"mcMMO经验", "mcmmo-exp", "mcmmoexp", "", "mcMMO", true, true, {}, 0},
    DropType{"SkillAPI经验", "skillapi-exp", "skillapiexp", "", "SkillAPI", true, true, {}, 0},
    DropType{"Heroes经验", "heroesexp", "", "", "Heroes", true, true, {}, 0},
    DropType{"Champions经验", "champions-exp", "", "", "Champions", true, true, {}, 0},
    DropType{"MythicDrops物品", "mythicdrop", "", "物品名称", "MythicDrops", true, true, {}, 0},
    DropType{"PhatLoot战利品", "phatloot", "", "战利品名称", "PhatLoot", true, true, {}, 0},
    DropType{"MMOItems物品", "mmoitems", "", "", "MMOItems", true, true, mmoItemsAttributes, 2},
};
// clang-format on

} // namespace

const std::span<const DropType> dropTypes = typeRows;

std::optional<std::size_t> dropTypeRow(std::string_view spelled) {
    for (std::size_t i = 0; i < dropTypes.size(); ++i)
        if (!dropTypes[i].key.empty() &&
            skill::namesMatch(spelled, dropTypes[i].key, dropTypes[i].aliases))
            return i;
    return std::nullopt;
}

} // namespace droptable
