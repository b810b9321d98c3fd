// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/classic_rows.h"

#include <algorithm>
#include <array>

namespace vocabulary {
namespace {

// Kept in the order of the drop-down lists, which is not alphabetical by key.
constexpr ClassicRow entityTypes[] = {
    {"ARMOR_STAND", "盔甲架"},
    {"BABY_PIG_ZOMBIE", "小僵尸猪灵"},
    {"BABY_PIG_ZOMBIE_VILLAGER", "小村民僵尸猪灵"},
    {"BABY_ZOMBIE", "小僵尸"},
    {"BABY_ZOMBIE_VILLAGER", "小僵尸村民"},
    {"BAT", "蝙蝠"},
    {"BLAZE", "烈焰人"},
    {"BOAT", "小船"},
    {"CAVE_SPIDER", "洞穴蜘蛛"},
    {"CHICKEN", "鸡"},
    {"COW", "牛"},
    {"CREEPER", "苦力怕"},
    {"ELDER_GUARDIAN", "远古守卫者"},
    {"ENDER_DRAGON", "末影龙"},
    {"ENDERMAN", "末影人"},
    {"ENDERMITE", "末影螨"},
    {"EVOKER", "唤魔者"},
    {"GHAST", "恶魂"},
    {"GIANT", "僵尸巨人"},
    {"GUARDIAN", "守卫者"},
    {"HORSE", "马"},
    {"HUSK", "尸壳"},
    {"IRON_GOLEM", "铁傀儡"},
    {"LLAMA", "羊驼"},
    {"MAGMA_CUBE", "岩浆史莱姆"},
    {"MUSHROOM_COW", "哞菇"},
    {"OCELOT", "豹猫"},
    {"PIG", "猪"},
    {"PIG_ZOMBIE", "僵尸猪灵"},
    {"PIG_ZOMBIE_VILLAGER", "村民僵尸猪灵"},
    {"PRIMED_TNT", "点燃的TNT"},
    {"POLAR_BEAR", "北极熊"},
    {"RABBIT", "兔子"},
    {"SHEEP", "羊"},
    {"SILVERFISH", "蠹虫"},
    {"SKELETON", "骷髅"},
    {"SKELETON_HORSE", "骷髅马"},
    {"SHULKER", "潜影贝"},
    {"SLIME", "史莱姆"},
    {"SNOWMAN", "雪傀儡"},
    {"SPIDER", "蜘蛛"},
    {"STRAY", "流髑"},
    {"SQUID", "鱿鱼"},
    {"VEX", "恼鬼"},
    {"VILLAGER", "村民"},
    {"VINDICATOR", "卫道士"},
    {"WITCH", "女巫"},
    {"WITHER", "凋零"},
    {"WITHER_SKELETON", "凋零骷髅"},
    {"WOLF", "狼"},
    {"ZOMBIE", "僵尸"},
    {"ZOMBIE_HORSE", "僵尸马"},
    {"ZOMBIE_VILLAGER", "僵尸村民"},
};

constexpr ClassicRow enchantments[] = {
    {"WATER_WORKER", "水下速掘[加快水下挖掘速度]"},
    {"DAMAGE_ARTHROPODS", "节肢杀手[对节肢生物造成伤害]"},
    {"PROTECTION_EXPLOSIONS", "爆炸保护[减少爆炸伤害]"},
    {"BINDING_CURSE", "绑定诅咒[物品无法被丢弃]"},
    {"VANISHING_CURSE", "消失诅咒[物品会在玩家死亡时消失]"},
    {"DEPTH_STRIDER", "深海探索者[增加水下行走速度]"},
    {"DIG_SPEED", "效率[加快挖掘速度]"},
    {"PROTECTION_FALL", "摔落保护[减少跌落伤害]"},
    {"FIRE_ASPECT", "火焰附加[使目标着火]"},
    {"PROTECTION_FIRE", "火焰保护[减少火焰伤害]"},
    {"ARROW_FIRE", "火矢[箭矢使目标着火]"},
    {"LOOT_BONUS_BLOCKS", "时运[增加方块掉落]"},
    {"FROST_WALKER", "冰霜行者[允许水上行走]"},
    {"ARROW_INFINITE", "无限[增加击退几率]"},
    {"KNOCKBACK", "击退[增加击退距离]"},
    {"LOOT_BONUS_MOBS", "抢夺[生物能掉更多物品]"},
    {"LUCK", "海之眷顾[提高钓鱼时获得宝藏的几率]"},
    {"LURE", "饵钓[提高鱼咬钩的速度]"},
    {"MENDING", "经验修补[用经验修补工具的耐久度]"},
    {"ARROW_DAMAGE", "力量[增加弓箭伤害]"},
    {"PROTECTION_PROJECTILE", "弹射物保护[减少来源于弹射物的伤害]"},
    {"PROTECTION_ENVIRONMENTAL", "保护[减少多数的伤害]"},
    {"ARROW_KNOCKBACK", "冲击[增加弓箭的击退距离]"},
    {"OXYGEN", "水下呼吸[延长水下呼吸时间]"},
    {"DAMAGE_ALL", "锋利[增加近战攻击伤害]"},
    {"SILK_TOUCH", "精准采集[被开采的方块掉落本身]"},
    {"DAMAGE_UNDEAD", "亡灵杀手[对亡灵生物造成额外伤害]"},
    {"SWEEPING_EDGE", "横扫之刃[增加横扫攻击伤害]"},
    {"THORNS", "荆棘[给予攻击者伤害]"},
    {"DURABILITY", "耐久[修改物品的有效耐久]"},
};

// The MythicMobs 4 names of the attributes.
constexpr ClassicRow attributes[] = {
    {"AttackSpeed", "武器攻速"},
    {"Armor", "盔甲值"},
    {"ArmorToughness", "护甲韧性"},
    {"Damage", "武器伤害"},
    {"FollowRange", "跟随距离"},
    {"Health", "生命上限"},
    {"Luck", "幸运值"},
    {"KnockbackResistance", "击退抗性"},
    {"MovementSpeed", "移动速度"},
};

// The entity rows offered after the general ones for one entity type.
struct ClassicOptions {
    std::string_view entityKey;
    std::span<const ClassicRow> rows;
};

// Some captions name a class of mobs in brackets; the key follows the row, never the wording
// ("生物是否有AI" is NoAI).
constexpr ClassicRow generalOptions[] = {
    {"Age", "[可繁殖生物]生物的年龄"},
    {"AgeLock", "[可繁殖生物]锁定生物年龄"},
    {"Color", "[可染色生物]颜色[0-15]"},
    {"Angry", "[中立生物]生成时是否被激怒"},
    {"PreventSlimeSplit", "[史莱姆&熔岩史莱姆]防止分裂"},
    {"Size", "[史莱姆&熔岩史莱姆]史莱姆大小[1-8]"},
    {"Tameable", "[可驯服生物]玩家是否允许驯服生物"},
    {"AlwaysShowName", "生物名称始终显示"},
    {"AttackSpeed", "生物攻击速度"},
    {"Collidable", "生物是否可碰撞"},
    {"Despawn", "附近没有玩家生物是否删除"},
    {"FollowRange", "生物跟随目标最大距离"},
    {"Glowing", "生物是否发光"},
    {"Invincible", "生物是否对所有伤害无效"},
    {"KnockbackResistance", "击退抗性"},
    {"MaxCombatDistance", "生物多远不能被玩家伤害"},
    {"MovementSpeed", "生物移动速度"},
    {"NoAI", "生物是否有AI"},
    {"NoDamageTicks", "生物受到伤害后无敌时间"},
    {"NoGravity", "生物是否有重力"},
    {"Persistent", "指令无法击杀怪物"},
    {"PreventItemPickup", "防止生物捡起物品"},
    {"PreventLeashing", "防止被栓绳拉住"},
    {"PreventMobKillDrops", "防止生物被击杀后掉落物品"},
    {"PreventOtherDrops", "防止生物被击杀后掉落原版物品"},
    {"PreventRandomEquipment", "防止怪物出生时随机生成装备"},
    {"PreventRenaming", "防止使用命名牌重命名生物"},
    {"RepeatAllSkills", "生物血量上升重复使用技能"},
    {"ShowHealth", "是否显示生命信息"},
    {"Silent", "是否阻止生物发出原版音效"},
};

constexpr ClassicRow armorStandOptions[] = {
    {"HasArms", "[盔甲架]是否有手臂"},
    {"HasGravity", "[盔甲架]是否有重力"},
    {"Invisible", "[盔甲架]是否隐身"},
    {"ItemBody", "[盔甲架]佩戴在身体的物品"},
    {"ItemFeet", "[盔甲架]佩戴在脚上的物品"},
    {"ItemHand", "[盔甲架]佩戴在手上的物品"},
    {"ItemHead", "[盔甲架]佩戴在头上的物品"},
    {"ItemLegs", "[盔甲架]佩戴在腿上的物品"},
    {"Marker", "[盔甲架]是否标记"},
    {"Small", "[盔甲架]是否是小盔甲架"},
    {"Pose", "[盔甲架]数值[开发中 暂无用处]"},
};

constexpr ClassicRow chickenOptions[] = {
    {"Jockey", "[鸡]是否是鸡骑士"},
};

constexpr ClassicRow creeperOptions[] = {
    {"ExplosionRadius", "[苦力怕]爆炸半径"},
    {"FuseTicks", "[苦力怕]引爆时间"},
    {"SuperCharged", "[苦力怕]是否是闪电苦力怕"},
    {"PreventSuicide", "[苦力怕]是否防止被自己炸死"},
};

constexpr ClassicRow endermanOptions[] = {
    {"PreventTeleport", "[末影人]设置为末影人"},
};

constexpr ClassicRow horseOptions[] = {
    {"HorseArmor", "[马]盔甲种类"}, {"HorseCarryingChest", "[马]是否携带箱子"},
    {"HorseColor", "[马]马颜色"},   {"HorseSaddled", "[马]是否带鞍"},
    {"HorseStyle", "[马]点"},       {"HorseTamed", "[马]是否被驯服"},
    {"HorseType", "[马]种类"},
};

constexpr ClassicRow ocelotOptions[] = {
    {"Ocelot", "[豹猫]种类"},
};

constexpr ClassicRow pigOptions[] = {
    {"Saddled", "[猪]是否带鞍"},
};

constexpr ClassicRow primedTntOptions[] = {
    {"FuseTicks", "[TNT]爆炸等待时间"},
    {"ExplosionYield", "[TNT]爆炸强度"},
    {"Incendiary", "[TNT]是否产生火焰"},
};

constexpr ClassicRow rabbitOptions[] = {
    {"RabbitType", "[兔子]种类"},
    {"Baby", "[兔子]不明属性"},
};

constexpr ClassicRow silverfishOptions[] = {
    {"PreventBlockInfection", "[蠹虫]防止感染方块"},
};

constexpr ClassicRow snowmanOptions[] = {
    {"PreventSnowFormation", "[雪傀儡]是否允许雪傀儡脚下造雪"},
};

constexpr ClassicRow villagerOptions[] = {
    {"VillagerType", "[村民]职业"},
};

constexpr ClassicRow zombieOptions[] = {
    {"ReinforcementsChance", "[僵尸]几率加成伤害"},
};

constexpr ClassicRow zombieVillagerOptions[] = {
    {"Profession", "[僵尸村民]职业"},
};

constexpr ClassicOptions entityOptions[] = {
    {"ARMOR_STAND", armorStandOptions},
    {"CHICKEN", chickenOptions},
    {"CREEPER", creeperOptions},
    {"ENDERMAN", endermanOptions},
    {"HORSE", horseOptions},
    {"OCELOT", ocelotOptions},
    {"PIG", pigOptions},
    {"PRIMED_TNT", primedTntOptions},
    {"RABBIT", rabbitOptions},
    {"SILVERFISH", silverfishOptions},
    {"SNOWMAN", snowmanOptions},
    {"VILLAGER", villagerOptions},
    {"ZOMBIE", zombieOptions},
    {"ZOMBIE_VILLAGER", zombieVillagerOptions},
};

// The names MythicMobs 4 read; the arguments to fill in come with the selectors.
constexpr ClassicRow aiGoals[] = {
    {"clear", "清除生物AI"},
    {"breakdoors", "使生物懂得破门"},
    {"eatgrass", "使生物偶尔吃草"},
    {"float", "使生物懂得浮在水面，不被淹死"},
    {"lookatplayers", "望向附近玩家"},
    {"opendoors", "使生物懂得开门并关上"},
    {"closedoors", "使生物懂得关门"},
    {"randomlookaround", "随处观看"},
    {"avoidarrows", "使生物躲避箭"},
    {"avoidcreepers", "使生物躲避苦力怕"},
    {"avoidskeletons", "使生物躲避骷髅"},
    {"avoidzombies", "使生物躲避僵尸"},
    {"fleesun", "早上躲在影子下"},
    {"meleeattack", "使生物靠近并攻击"},
    {"movetowardstarget", "使生物靠近目标"},
    {"randomstroll", "随处走动"},
    {"restrictsun", "限制生物走到高亮度的地方"},
    {"fleeplayers", "躲避玩家"},
    {"fleegolems", "躲避铁傀儡"},
    {"fleevillagers", "躲避村民"},
    {"spiderattack", "使蜘蛛攻击目标"},
    {"leapattarget", "使生物跳向目标"},
    {"moveindoors", "使生物进入室内"},
    {"movethroughvillage", "使生物穿过村庄"},
    {"movetowardsrestriction", "使生物回到活动范围"},
    {"patrol", "巡逻"},
    {"gotolocation", "走向目标"},
    {"gotoowner", "走向主人"},
    {"arrowattack", "弹射攻击"},
    {"bowattack", "骷髅的扫射"},
};

constexpr ClassicRow aiTargets[] = {
    {"clear", "清除所有AI"},
    {"attacker", "以攻击者为目标"},
    {"players", "以玩家为目标"},
    {"villagers", "以村民为目标"},
    {"golems", "以傀儡为目标"},
    {"OtherFaction", "以自身以外派别的生物为目标"},
    {"OtherFactionMonsters", "以自身以外的派别的怪物为目标"},
    {"OtherFactionVillagers", "以自身以外的派别的村民为目标"},
    {"SpecificFaction", "以指定派别的生物为目标"},
    {"SpecificFactionMonsters", "以指定派别的怪物为目标"},
    {"ownerattacker", "以攻击自己主人的对象为目标"},
    {"ownertarget", "以攻击自己主人攻击的对象为目标"},
};

} // namespace

std::span<const ClassicRow> classicRows(List list) {
    switch (list) {
    case List::EntityTypes:
        return entityTypes;
    case List::Enchantments:
        return enchantments;
    case List::Attributes:
        return attributes;
    default:
        return {};
    }
}

std::span<const ClassicRow> classicGeneralOptions() {
    return generalOptions;
}

std::span<const ClassicRow> classicEntityOptions(std::string_view entityKey) {
    const auto found = std::ranges::find(entityOptions, entityKey, &ClassicOptions::entityKey);
    return found == std::end(entityOptions) ? std::span<const ClassicRow>() : found->rows;
}

std::span<const ClassicRow> classicAiRows(AiList list) {
    if (list == AiList::Goals)
        return aiGoals;
    return aiTargets;
}

} // namespace vocabulary
