// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/condition_catalogue.h"

#include <algorithm>
#include <array>

namespace skill {
namespace {

using enum ValueKind;
using enum ConditionScope;

// Parameters, aliases and defaults follow the plugin's wiki page of each condition,
// Skills/Conditions/<key>; the scope follows the table of the wiki page Skills/Conditions.
// Where a page gives no default the default is left empty.

// Skills/Conditions/altitude
constexpr Parameter altitudeParameters[] = {
    {"height", "altitude,a,h", Range, ""},
    {"maxHeight", "mH", Number, "30"},
};
// Skills/Conditions/biome
constexpr Parameter biomeParameters[] = {
    {"biome", "b", List, "minecraft:plains"},
    {"exact", "e", YesNo, "true"},
};
// Skills/Conditions/distance
constexpr Parameter distanceParameters[] = {
    {"distance", "d", Range, ""},
};
// Skills/Conditions/health
constexpr Parameter healthParameters[] = {
    {"health", "h,amount,a", Range, "0"},
    {"includeabsorption", "ia", YesNo, "false"},
};
// Skills/Conditions/HealthPercent
constexpr Parameter healthPercentParameters[] = {
    {"percent", "p,healthpercent,hp", PercentRange, "0"},
    {"includeabsorption", "ia", YesNo, "false"},
};
// Skills/Conditions/world
constexpr Parameter worldParameters[] = {
    {"world", "w", List, ""},
};
// Skills/Conditions/worldtime
constexpr Parameter worldTimeParameters[] = {
    {"time", "t", Range, "0"},
};
// Skills/Conditions/stance
constexpr Parameter stanceParameters[] = {
    {"stance", "s", Text, "DEFAULT"},
    {"strict", "str", YesNo, "true"},
};
// Skills/Conditions/hasaura
constexpr Parameter hasAuraParameters[] = {
    {"aura", "auraname,b,buff,buffname,debuff,debuffname,n,name", Text, ""},
};
// Skills/Conditions/hasaurastacks
constexpr Parameter hasAuraStacksParameters[] = {
    {"aura", "auraname,b,buff,buffname,debuff,debuffname,n,name", Text, ""},
    {"stacks", "s", Range, "1"},
};
// Skills/Conditions/haspotioneffect
constexpr Parameter hasPotionEffectParameters[] = {
    {"type", "t", Text, "ANY"},
    {"level", "lvl,l", Range, ""},
    {"duration", "d", Range, ""},
};
// Skills/Conditions/targetwithin, playernotwithin; playerwithin as the drop table example on
// drops/DropTables writes it, playerwithin{d=20}.
constexpr Parameter withinParameters[] = {
    {"distance", "d", Number, "0"},
};
// Skills/Conditions/mythicmobtype, EntityType
constexpr Parameter typeListParameters[] = {
    {"type", "types,t", List, ""},
};
// Skills/Conditions/level
constexpr Parameter levelParameters[] = {
    {"level", "l", Range, ""},
};
// Skills/Conditions/lightlevel
constexpr Parameter lightLevelParameters[] = {
    {"level", "l", Range, ""},
};
// Skills/Conditions/chance
constexpr Parameter chanceParameters[] = {
    {"chance", "c", Fraction, "0.5"},
};
// Skills/Conditions/height
constexpr Parameter heightParameters[] = {
    {"height", "h", Range, ""},
};
// Skills/Conditions/lunarphase: phase numbers 0 (full moon) to 7, a list.
constexpr Parameter lunarPhaseParameters[] = {
    {"phases", "p,phase", List, "0"},
};
// Skills/Conditions/playersinradius
constexpr Parameter playersInRadiusParameters[] = {
    {"amount", "a", Range, ">0"},
    {"radius", "r,distance,d", Number, "32"},
    {"ignorespectator", "is", YesNo, "true"},
};
// Skills/Conditions/mobsinradius
constexpr Parameter mobsInRadiusParameters[] = {
    {"types", "type,t", List, ""},
    {"amount", "a", Range, "1"},
    {"radius", "r", Number, "5"},
};
// Skills/Conditions/playersinworld
constexpr Parameter playersInWorldParameters[] = {
    {"amount", "a", Range, "0"},
};
// Skills/Conditions/holding
constexpr Parameter holdingParameters[] = {
    {"material", "m,type,t,item,i,mat,types", Text, ""},
    {"strict", "exact,e", YesNo, "false"},
};
// Skills/Conditions/haspermission
constexpr Parameter permissionParameters[] = {
    {"permission", "p", Text, ""},
};
// Skills/Conditions/skilloncooldown
constexpr Parameter skillOnCooldownParameters[] = {
    {"skill", "s", Text, ""},
};
// Skills/Conditions/FoodLevel
constexpr Parameter foodLevelParameters[] = {
    {"amount", "a,food,f", Range, "0"},
};
// Skills/Conditions/mobsize
constexpr Parameter mobSizeParameters[] = {
    {"size", "s", Range, ""},
};

// clang-format off
constexpr std::array conditionRows = {
    Condition{"生命值", "health", "hp", Entity, healthParameters},
    Condition{"生命百分比", "healthpercent", "hppercent", Entity, healthPercentParameters},
    Condition{"与目标的距离", "distance", "", Compare, distanceParameters},
    Condition{"离地高度", "altitude", "heightfromsurface", Entity, altitudeParameters},
    Condition{"所在高度(Y坐标)", "height", "", Location, heightParameters},
    Condition{"生物群系", "biome", "", Location, biomeParameters},
    Condition{"所在世界", "world", "", Location, worldParameters},
    Condition{"世界时间", "worldtime", "", Location, worldTimeParameters},
    Condition{"白天", "day", "", Location, {}},
    Condition{"夜晚", "night", "", Location, {}},
    Condition{"黎明", "dawn", "", Location, {}},
    Condition{"黄昏", "dusk", "", Location, {}},
    Condition{"下雨", "raining", "israining", Location, {}},
    Condition{"晴天", "sunny", "", Location, {}},
    Condition{"雷雨", "thundering", "", Location, {}},
    Condition{"月相", "lunarphase", "", Location, lunarPhaseParameters},
    Condition{"光照等级", "lightlevel", "", Location, lightLevelParameters},
    Condition{"姿态", "stance", "", Entity, stanceParameters},
    Condition{"拥有光环", "hasaura", "hasbuff,hasdebuff", Entity, hasAuraParameters},
    Condition{"光环层数", "hasaurastacks",
              "hasbuffstacks,hasdebuffstacks,aurastacks,buffstacks,debuffstacks", Entity,
              hasAuraStacksParameters},
    Condition{"拥有药水效果", "haspotioneffect", "hasPotion", Entity, hasPotionEffectParameters},
    Condition{"目标在距离内", "targetwithin", "", Entity, withinParameters},
    Condition{"附近有玩家", "playerwithin", "", Location, withinParameters},
    Condition{"附近没有玩家", "playernotwithin", "playersnotwithin", Location, withinParameters},
    Condition{"半径内玩家数", "playersinradius", "pir,playerInRadius", Entity,
              playersInRadiusParameters},
    Condition{"半径内生物数", "mobsinradius", "", Location, mobsInRadiusParameters},
    Condition{"所在世界玩家数", "playersinworld", "", Meta, playersInWorldParameters},
    Condition{"MM怪物种类", "mythicmobtype", "mmType", Entity, typeListParameters},
    Condition{"实体类型", "entitytype", "mobtype", Entity, typeListParameters},
    Condition{"是MM怪物", "isMythicMob", "ismm", Entity, {}},
    Condition{"是玩家", "isplayer", "", Entity, {}},
    Condition{"怪物等级", "level", "", Entity, levelParameters},
    Condition{"站在地面上", "onground", "grounded", Entity, {}},
    Condition{"处于战斗中", "incombat", "", Entity, {}},
    Condition{"不在公共冷却中", "offgcd", "", Entity, {}},
    Condition{"技能冷却中", "skilloncooldown", "", Entity, skillOnCooldownParameters},
    Condition{"手持物品", "holding", "", Entity, holdingParameters},
    Condition{"拥有权限", "haspermission", "", Entity, permissionParameters},
    Condition{"饥饿值", "foodlevel", "hunger,food,hungerlevel", Entity, foodLevelParameters},
    Condition{"体型大小", "mobsize", "size", Entity, mobSizeParameters},
    Condition{"几率", "chance", "", Meta, chanceParameters},
};

// The condition actions of the wiki page Skills/Conditions, "Condition Actions"; orElseCast
// came with MythicMobs 4.12.
constexpr std::array actionRows = {
    ConditionAction{"满足时才执行(默认)", "true", ActionValue::None},
    ConditionAction{"必须满足", "required", ActionValue::None},
    ConditionAction{"满足时不执行", "false", ActionValue::None},
    ConditionAction{"满足时取消", "cancel", ActionValue::None},
    ConditionAction{"满足时改变技能强度", "power", ActionValue::Multiplier},
    ConditionAction{"满足时额外释放技能", "cast", ActionValue::Skill},
    ConditionAction{"满足时改为释放技能", "castinstead", ActionValue::Skill},
    ConditionAction{"不满足时改为释放技能", "orElseCast", ActionValue::Skill},
};
// clang-format on

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool containsIgnoringAsciiCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
    return found != text.end() || part.empty();
}

} // namespace

const std::span<const Condition> conditions = conditionRows;
const std::span<const ConditionAction> conditionActions = actionRows;

std::optional<std::size_t> conditionRow(std::string_view spelled) {
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (namesMatch(spelled, conditions[i].key, conditions[i].aliases))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> conditionActionRow(std::string_view spelled) {
    for (std::size_t i = 0; i < conditionActions.size(); ++i)
        if (equalIgnoringAsciiCase(spelled, conditionActions[i].key))
            return i;
    return std::nullopt;
}

bool takesRange(ValueKind kind) {
    return kind == ValueKind::Range || kind == ValueKind::PercentRange;
}

std::vector<std::size_t> matchingConditions(std::string_view typed) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (conditions[i].caption.find(typed) != std::string_view::npos ||
            containsIgnoringAsciiCase(conditions[i].key, typed))
            found.push_back(i);
    return found;
}

} // namespace skill
