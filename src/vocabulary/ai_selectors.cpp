// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/ai_selectors.h"

#include <algorithm>
#include <array>

#include "vocabulary/names.h"

namespace vocabulary {
namespace {

// MythicMobs 4 names: the ones this editor wrote for MythicMobs 4 servers. MythicMobs 5 names
// and aliases: the wiki's Mobs/Custom-AI page and the pages of each goal and target under
// Mobs/ai/. Dropped in MythicMobs 5: closedoors, avoidarrows, avoidcreepers, avoidskeletons,
// avoidzombies, moveindoors and the target OtherFactionVillagers. Renamed, the old name kept
// as an alias: opendoors (opendoor), arrowattack (rangedattack), attacker (hurtbytarget),
// OtherFaction (NearestOtherFaction), OtherFactionMonsters (NearestOtherFactionMonsters);
// golems became irongolems, whose aliases do not include the old name.
constexpr std::array<std::string_view, 1> clearAliases = {"reset"};
constexpr std::array<std::string_view, 1> floatAliases = {"swim"};
constexpr std::array<std::string_view, 1> openDoorAliases = {"opendoors"};
constexpr std::array<std::string_view, 1> lookAroundAliases = {"lookaround"};
constexpr std::array<std::string_view, 1> goToSpawnAliases = {"gotospawn"};
constexpr std::array<std::string_view, 1> fleePlayersAliases = {"runfromplayers"};
constexpr std::array<std::string_view, 1> fleeGolemsAliases = {"runfromgolems"};
constexpr std::array<std::string_view, 1> fleeVillagersAliases = {"runfromvillagers"};
constexpr std::array<std::string_view, 1> fleeWolfAliases = {"runfromwolves"};
constexpr std::array<std::string_view, 1> fleeFactionAliases = {"runfromfaction"};
constexpr std::array<std::string_view, 1> fleeConditionalAliases = {"fleeIf"};
constexpr std::array<std::string_view, 1> followRouteAliases = {"followpath"};
constexpr std::array<std::string_view, 1> patrolAliases = {"patrolroute"};
constexpr std::array<std::string_view, 1> goToAliases = {"goto"};
constexpr std::array<std::string_view, 1> panicAliases = {"panicWhenOnFire"};
constexpr std::array<std::string_view, 1> creeperSwellAliases = {"creeperexplode"};
constexpr std::array<std::string_view, 1> rangedAttackAliases = {"arrowattack"};
constexpr std::array<std::string_view, 2> bowAttackAliases = {"bowshoot", "bowmaster"};

constexpr std::array<AiSelector, 51> goals = {{
    // All mobs
    {"清除原有的AI", "clear", "clear", {}, clearAliases, false},
    {"破门", "breakdoors", "breakdoors", {}, {}, false},
    {"吃草", "eatgrass", "eatgrass", {}, {}, false},
    {"在水中上浮", "float", "float", {}, floatAliases, false},
    {"看向附近的玩家", "lookatplayers", "lookatplayers", {}, {}, false},
    {"看向目标", {}, "LookAtTarget", {}, {}, false},
    {"开门并随手关门", "opendoors", "opendoor", {}, openDoorAliases, false},
    {"关门", "closedoors", {}, {}, {}, false},
    {"随意环顾四周", "randomlookaround", "randomlookaround", {}, lookAroundAliases, false},
    {"走回出生点", {}, "gotospawnlocation", {}, goToSpawnAliases, false},
    {"满足条件时原地不动", {}, "doNothing", {}, {}, true},
    // Creatures
    {"躲避箭", "avoidarrows", {}, {}, {}, false},
    {"躲避苦力怕", "avoidcreepers", {}, {}, {}, false},
    {"躲避骷髅", "avoidskeletons", {}, {}, {}, false},
    {"躲避僵尸", "avoidzombies", {}, {}, {}, false},
    {"靠近并近战攻击目标", "meleeattack", "meleeattack", {}, {}, false},
    {"走向目标", "movetowardstarget", "movetowardstarget", {}, {}, false},
    {"随意走动", "randomstroll", "randomstroll", {}, {}, false},
    {"避开阳光", "restrictsun", "restrictsun", {}, {}, false},
    {"逃离玩家", "fleeplayers", "fleeplayers", {}, fleePlayersAliases, false},
    {"逃离铁傀儡", "fleegolems", "fleegolems", {}, fleeGolemsAliases, false},
    {"逃离村民", "fleevillagers", "fleevillagers", {}, fleeVillagersAliases, false},
    {"逃离狼", {}, "fleewolf", {}, fleeWolfAliases, false},
    {"逃离某个派系的生物", {}, "fleefaction", {}, fleeFactionAliases, false},
    {"白天躲到阴影里", "fleesun", "fleesun", {}, {}, false},
    {"满足条件时逃跑", {}, "fleeConditional", {}, fleeConditionalAliases, true},
    {"像蜘蛛一样攻击", "spiderattack", "spiderattack", {}, {}, false},
    {"像僵尸一样攻击", {}, "zombieattack", {}, {}, false},
    {"扑向目标", "leapattarget", "leapattarget", {}, {}, false},
    {"进入室内", "moveindoors", {}, {}, {}, false},
    {"穿过村庄", "movethroughvillage", "movethroughvillage", {}, {}, false},
    {"走向某种方块", {}, "movetoblock", {}, {}, false},
    {"走向熔岩", {}, "movetolava", {}, {}, false},
    {"走向水", {}, "movetowater", {}, {}, false},
    {"回到活动范围", "movetowardsrestriction", "movetowardsrestriction", {}, {}, false},
    {"与目标保持一定距离", {}, "MoveWithinDistanceOfTarget", {}, {}, false},
    {"满足条件时走向目标", {}, "MoveTowardsTargetConditional", {}, {}, false},
    {"沿路线走一次", {}, "FollowRoute", {}, followRouteAliases, false},
    {"在几个地点之间巡逻", "patrol", "patrol", "x1,y1,z1;x2,y2,z2;x3,y3,z3", patrolAliases, false},
    {"走到指定地点", "gotolocation", "gotolocation", "x,y,z", goToAliases, false},
    {"跟随主人", "gotoowner", "gotoowner", {}, {}, false},
    {"跟随召唤者", {}, "gotoparent", {}, {}, false},
    {"着火时惊慌乱跑", {}, "Panic", {}, panicAliases, false},
    {"随意飞行", {}, "randomFly", {}, {}, false},
    {"随意点头", {}, "randomNod", {}, {}, false},
    {"惊恐乱跑", {}, "horrified", {}, {}, false},
    // Animals, creepers, ranged mobs, piglins and pillagers
    {"繁殖", {}, "breed", {}, {}, false},
    {"靠近目标后爆炸", {}, "creeperswell", {}, creeperSwellAliases, false},
    {"远程攻击", "arrowattack", "rangedattack", {}, rangedAttackAliases, false},
    {"用弓射击", "bowattack", "bowattack", {}, bowAttackAliases, false},
    {"用弩射击", {}, "crossbowAttack", {}, {}, false},
}};

constexpr std::array<std::string_view, 2> hurtByAliases = {"attacker", "damager"};
constexpr std::array<std::string_view, 1> monstersAliases = {"monster"};
constexpr std::array<std::string_view, 1> playersAliases = {"player"};
constexpr std::array<std::string_view, 1> villagersAliases = {"villager"};
constexpr std::array<std::string_view, 3> ironGolemsAliases = {"irongolem", "iron_golems",
                                                               "iron_golem"};
constexpr std::array<std::string_view, 2> conditionalAliases = {"nearestConditional", "nearestIf"};
constexpr std::array<std::string_view, 3> ownerAttackerAliases = {
    "ownerHurtBy", "ownerHurtByTarget", "ownerDamager"};
constexpr std::array<std::string_view, 2> ownerTargetAliases = {"ownerAttack", "ownerhurt"};
constexpr std::array<std::string_view, 3> parentHurtByAliases = {"parentHurtByTarget",
                                                                 "parentDamager", "parentAttacker"};
constexpr std::array<std::string_view, 2> parentTargetAliases = {"parentHurt", "parentAttack"};
constexpr std::array<std::string_view, 1> otherFactionAliases = {"OtherFaction"};
constexpr std::array<std::string_view, 1> otherFactionMonstersAliases = {"OtherFactionMonsters"};

constexpr std::array<AiSelector, 16> targets = {{
    {"清除原有的目标", "clear", "clear", {}, {}, false},
    {"攻击自己的生物", "attacker", "hurtbytarget", {}, hurtByAliases, false},
    {"怪物", {}, "monsters", {}, monstersAliases, false},
    {"玩家", "players", "players", {}, playersAliases, false},
    {"村民", "villagers", "villagers", {}, villagersAliases, false},
    {"铁傀儡", "golems", "irongolems", {}, ironGolemsAliases, false},
    {"满足条件的最近的生物", {}, "nearestConditionalTarget", {}, conditionalAliases, true},
    {"攻击主人的生物", "ownerattacker", "OwnerAttacker", {}, ownerAttackerAliases, false},
    {"主人攻击的生物", "ownertarget", "OwnerTarget", {}, ownerTargetAliases, false},
    {"攻击召唤者的生物", {}, "ParentHurtBy", {}, parentHurtByAliases, false},
    {"召唤者攻击的生物", {}, "ParentTarget", {}, parentTargetAliases, false},
    // Factions
    {"其他派系的生物", "OtherFaction", "NearestOtherFaction", {}, otherFactionAliases, false},
    {"其他派系的怪物",
     "OtherFactionMonsters",
     "NearestOtherFactionMonsters",
     {},
     otherFactionMonstersAliases,
     false},
    {"其他派系的村民", "OtherFactionVillagers", {}, {}, {}, false},
    {"指定派系的生物", "SpecificFaction", "SpecificFaction", "[派系名称]", {}, false},
    {"指定派系的怪物",
     "SpecificFactionMonsters",
     "SpecificFactionMonsters",
     "[派系名称]",
     {},
     false},
}};

} // namespace

std::span<const AiSelector> aiSelectors(AiList list) {
    if (list == AiList::Goals)
        return goals;
    return targets;
}

std::string_view aiName(const AiSelector &selector, core::TargetServer plugin) {
    return plugin == core::TargetServer::Mm4 ? selector.mm4 : selector.mm5;
}

bool aiTakesPriority(core::TargetServer plugin) {
    return plugin == core::TargetServer::Mm4;
}

std::string aiEntry(const AiSelector &selector, core::TargetServer plugin,
                    std::string_view priority) {
    const std::string_view name = aiName(selector, plugin);
    if (name.empty())
        return {};
    std::string entry;
    if (aiTakesPriority(plugin) && !priority.empty()) {
        entry += priority;
        entry += ' ';
    }
    entry += name;
    if (!selector.argument.empty()) {
        entry += ' ';
        entry += selector.argument;
    }
    return entry;
}

const AiSelector *findAiSelector(AiList list, std::string_view name) {
    const auto is = [name](std::string_view candidate) {
        return !candidate.empty() && sameName(candidate, name);
    };
    for (const AiSelector &selector : aiSelectors(list)) {
        if (is(selector.mm4) || is(selector.mm5) || std::ranges::any_of(selector.aliases, is))
            return &selector;
    }
    return nullptr;
}

} // namespace vocabulary
