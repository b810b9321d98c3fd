// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/mob_options.h"

#include <algorithm>

#include "vocabulary/names.h"
#include "vocabulary/vocabulary.h"

namespace vocabulary {
namespace {

// MythicMobs 5: the wiki's Mobs/Options page (its pose section too). MythicMobs 4: the options
// this editor wrote for MythicMobs 4 servers, under the names and with the values they read.
// Where MythicMobs 5 dropped or renamed one, the row has both forms or a note: Persistent
// became the PERSISTENT mode of Despawn, HorseType went with Minecraft 1.11 (donkeys, mules
// and undead horses are entity types since), Ocelot's cat kinds with 1.14 (cats are the CAT
// entity type since), the armour stand's Pose moved to a section of its own, VillagerType and
// the Horse... options lost their prefix.

constexpr OptionForm none{};

constexpr OptionForm flag(std::string_view key) {
    return {key, ValueKind::Boolean};
}
constexpr OptionForm number(std::string_view key) {
    return {key, ValueKind::Number};
}
constexpr OptionForm integer(std::string_view key) {
    return {key, ValueKind::Integer};
}
constexpr OptionForm text(std::string_view key) {
    return {key, ValueKind::Text};
}
constexpr OptionForm choice(std::string_view key, std::span<const std::string_view> choices) {
    return {key, ValueKind::Choice, choices};
}
constexpr OptionForm pose(std::string_view key) {
    return {key, ValueKind::Text, {}, "Pose"};
}

// An option both generations read alike.
constexpr MobOption both(std::string_view caption, OptionForm form) {
    return {caption, form, form, {}, {}};
}
// An option both generations read, under another key or with other values.
constexpr MobOption renamed(std::string_view caption, OptionForm mm4, OptionForm mm5) {
    return {caption, mm4, mm5, {}, {}};
}
constexpr MobOption mm5Only(std::string_view caption, OptionForm form, GameVersion since = {}) {
    return {caption, none, form, since, {}};
}
// An option MythicMobs 5 no longer reads, and what replaces it.
constexpr MobOption dropped(std::string_view caption, OptionForm mm4, std::string_view note) {
    return {caption, mm4, none, {}, note};
}

constexpr std::string_view dyeColours[] = {
    "WHITE",      "ORANGE", "MAGENTA", "LIGHT_BLUE", "YELLOW", "LIME",  "PINK", "GRAY",
    "LIGHT_GRAY", "CYAN",   "PURPLE",  "BLUE",       "BROWN",  "GREEN", "RED",  "BLACK"};
constexpr std::string_view despawnModes[] = {"NORMAL", "CHUNK", "NEVER", "PERSISTENT", "NPC"};
constexpr std::string_view boatTypes[] = {"OAK",    "SPRUCE",   "BIRCH",    "JUNGLE",
                                          "ACACIA", "DARK_OAK", "MANGROVE", "CHERRY"};
constexpr std::string_view catTypes[] = {
    "ALL_BLACK", "BLACK", "BRITISH_SHORTHAIR", "CALICO", "PERSIAN", "JELLIE",
    "RAGDOLL",   "RED",   "SIAMESE",           "TABBY",  "WHITE"};
constexpr std::string_view climateVariants[] = {"TEMPERATE", "WARM", "COLD"};
constexpr std::string_view foxTypes[] = {"RED", "SNOW"};
constexpr std::string_view frogTypes[] = {"WARM", "COLD", "TEMPERATE"};
constexpr std::string_view horseArmours[] = {"iron", "gold", "diamond"};
constexpr std::string_view horseColours[] = {"WHITE", "CREAMY", "CHESTNUT",  "BROWN",
                                             "BLACK", "GRAY",   "DARK_BROWN"};
constexpr std::string_view horseStyles[] = {"NONE", "WHITE", "WHITEFIELD", "WHITE_DOTS",
                                            "BLACK_DOTS"};
constexpr std::string_view horseVariants[] = {"HORSE", "DONKEY", "MULE", "UNDEAD_HORSE",
                                              "SKELETON_HORSE"};
constexpr std::string_view llamaColours[] = {"CREAMY", "WHITE", "BROWN", "GRAY"};
constexpr std::string_view ocelotTypes[] = {"WILD_OCELOT", "BLACK_CAT", "RED_CAT", "SIAMESE_CAT"};
constexpr std::string_view pandaGenes[] = {"NORMAL",  "AGGRESSIVE", "LAZY", "WORRIED",
                                           "PLAYFUL", "WEAK",       "BROWN"};
constexpr std::string_view parrotVariants[] = {"RED", "BLUE", "GREEN", "CYAN", "GRAY"};
constexpr std::string_view rabbitTypes[] = {"BLACK",           "BLACK_AND_WHITE",  "BROWN", "GOLD",
                                            "SALT_AND_PEPPER", "THE_KILLER_BUNNY", "WHITE"};
constexpr std::string_view fishPatterns[] = {"KOB",     "SUNSTREAK", "SNOOPER", "DASHER",
                                             "BRINELY", "SPOTTY",    "FLOPPER", "STRIPEY",
                                             "GLITTER", "BLOCKFISH", "BETTY",   "CLAYFISH"};
// Minecraft 1.12 had six professions; 1.14 gave villagers the ones of today.
constexpr std::string_view oldProfessions[] = {"FARMER",     "LIBRARIAN", "PRIEST",
                                               "BLACKSMITH", "BUTCHER",   "NITWIT"};
constexpr std::string_view professions[] = {
    "NONE",   "ARMORER",   "BUTCHER",  "CARTOGRAPHER",  "CLERIC",
    "FARMER", "FISHERMAN", "FLETCHER", "LEATHERWORKER", "LIBRARIAN",
    "MASON",  "NITWIT",    "SHEPHERD", "TOOLSMITH",     "WEAPONSMITH"};
constexpr std::string_view villagerTypes[] = {"DESERT", "JUNGLE", "PLAINS", "SAVANNA",
                                              "SNOW",   "SWAMP",  "TAIGA"};
constexpr std::string_view wolfVariants[] = {"PALE",  "SPOTTED", "SNOWY",    "BLACK",  "ASHEN",
                                             "RUSTY", "WOODS",   "CHESTNUT", "STRIPED"};

constexpr GameVersion release1_20_5{1, 20, 5};
constexpr GameVersion release1_21_5{1, 21, 5};

constexpr MobOption universal[] = {
    both("名字始终显示", flag("AlwaysShowName")),
    both("攻击速度", number("AttackSpeed")),
    mm5Only("生成时可见", flag("VisibleByDefault")),
    mm5Only("隐身", flag("Invisible")),
    both("可被推挤碰撞", flag("Collidable")),
    mm5Only("窒息时钻出地面", flag("DigOutOfGround")),
    renamed("消失方式", flag("Despawn"), choice("Despawn", despawnModes)),
    both("跟随距离", number("FollowRange")),
    both("发光", flag("Glowing")),
    mm5Only("区块重新加载时回满血", flag("HealOnReload")),
    both("无敌", flag("Invincible")),
    mm5Only("可以交互", flag("Interactable")),
    mm5Only("不上下转头", flag("LockPitch")),
    both("击退抗性", number("KnockbackResistance")),
    both("超过此距离的玩家无法造成伤害", number("MaxCombatDistance")),
    both("移动速度", number("MovementSpeed")),
    both("没有AI", flag("NoAI")),
    both("受伤后的无敌刻数", integer("NoDamageTicks")),
    both("没有重力", flag("NoGravity")),
    mm5Only("伤害转给召唤者", flag("PassthroughDamage")),
    dropped("指令无法清除", flag("Persistent"), "MythicMobs 5 改用 Despawn: PERSISTENT"),
    both("不捡起物品", flag("PreventItemPickup")),
    both("不能被拴绳拴住", flag("PreventLeashing")),
    both("被它杀死的生物不掉落物品", flag("PreventMobKillDrops")),
    both("不掉落原版战利品", flag("PreventOtherDrops")),
    both("生成时不带随机装备", flag("PreventRandomEquipment")),
    both("不能用命名牌改名", flag("PreventRenaming")),
    mm5Only("不在阳光下燃烧", flag("PreventSunburn")),
    mm5Only("不会转化为其他生物", flag("PreventTransformation")),
    mm5Only("不造成原版伤害", flag("PreventVanillaDamage")),
    both("回血后重复触发血量技能", flag("RepeatAllSkills")),
    mm5Only("死亡被取消时恢复的生命值", number("ReviveHealth")),
    mm5Only("尺寸", number("Scale"), release1_20_5),
    both("显示生命值", flag("ShowHealth")),
    both("静音", flag("Silent")),
    mm5Only("使用仇恨列表", flag("UseThreatTable")),
    mm5Only("生成时随机变化（装备、大小、幼年等）", flag("RandomizeProperties")),
};

constexpr std::string_view boats[] = {"BOAT", "CHEST_BOAT"};
constexpr MobOption boatOptions[] = {mm5Only("船的木材", choice("BoatType", boatTypes))};

constexpr std::string_view breedable[] = {"ARMADILLO",
                                          "AXOLOTL",
                                          "BEE",
                                          "CAMEL",
                                          "CAT",
                                          "CHICKEN",
                                          "COW",
                                          "DONKEY",
                                          "FOX",
                                          "GOAT",
                                          "HOGLIN",
                                          "HORSE",
                                          "LLAMA",
                                          "MULE",
                                          "MUSHROOM_COW",
                                          "OCELOT",
                                          "PANDA",
                                          "PARROT",
                                          "PIG",
                                          "POLAR_BEAR",
                                          "RABBIT",
                                          "SHEEP",
                                          "SKELETON_HORSE",
                                          "SNIFFER",
                                          "STRIDER",
                                          "TRADER_LLAMA",
                                          "TURTLE",
                                          "VILLAGER",
                                          "WANDERING_TRADER",
                                          "WOLF",
                                          "ZOMBIE_HORSE",
                                          "ZOGLIN"};
constexpr MobOption breedableOptions[] = {
    both("年龄（-1为幼年）", integer("Age")),
    both("锁定年龄", flag("AgeLock")),
    mm5Only("成年", flag("Adult")),
    mm5Only("幼年", flag("Baby")),
};

constexpr std::string_view dyeable[] = {"SHEEP", "SHULKER", "WOLF"};
constexpr MobOption dyeableOptions[] = {
    renamed("颜色", integer("Color"), choice("Color", dyeColours)),
};

constexpr std::string_view neutral[] = {"WOLF", "ZOMBIFIED_PIGLIN", "BABY_PIG_ZOMBIE",
                                        "ZOMBIFIED_PIGLIN_VILLAGER", "BABY_PIG_ZOMBIE_VILLAGER"};
constexpr MobOption neutralOptions[] = {both("生成时被激怒", flag("Angry"))};

constexpr std::string_view slimes[] = {"SLIME", "MAGMA_CUBE"};
constexpr MobOption slimeOptions[] = {both("不分裂", flag("PreventSlimeSplit"))};

constexpr std::string_view sized[] = {"SLIME", "MAGMA_CUBE", "PHANTOM"};
constexpr MobOption sizeOptions[] = {both("大小", integer("Size"))};

constexpr std::string_view raiders[] = {"PILLAGER",   "VINDICATOR", "EVOKER",
                                        "ILLUSIONER", "RAVAGER",    "WITCH"};
constexpr MobOption raiderOptions[] = {
    mm5Only("可以加入袭击", flag("CanJoinRaid")),
    mm5Only("巡逻队队长", flag("PatrolLeader")),
    mm5Only("巡逻出发点", flag("PatrolSpawnPoint")),
};

constexpr std::string_view tameable[] = {
    "WOLF", "CAT",   "OCELOT",       "PARROT",         "HORSE",        "DONKEY",
    "MULE", "LLAMA", "TRADER_LLAMA", "SKELETON_HORSE", "ZOMBIE_HORSE", "CAMEL"};
constexpr MobOption tameableOptions[] = {both("玩家可以驯服", flag("Tameable"))};

constexpr std::string_view zombies[] = {"ZOMBIE",
                                        "BABY_ZOMBIE",
                                        "HUSK",
                                        "BABY_HUSK",
                                        "DROWNED",
                                        "BABY_DROWNED",
                                        "ZOMBIE_VILLAGER",
                                        "BABY_ZOMBIE_VILLAGER",
                                        "ZOMBIFIED_PIGLIN",
                                        "BABY_PIG_ZOMBIE",
                                        "ZOMBIFIED_PIGLIN_VILLAGER",
                                        "BABY_PIG_ZOMBIE_VILLAGER"};
constexpr MobOption zombieOptions[] = {
    mm5Only("不作为骑手生成", flag("PreventJockeyMounts")),
    mm5Only("不会转化", flag("PreventConversion")),
    both("召唤增援的几率", number("ReinforcementsChance")),
};

constexpr std::string_view armorStand[] = {"ARMOR_STAND"};
constexpr MobOption armorStandOptions[] = {
    mm5Only("可以移动", flag("CanMove")),
    mm5Only("更新状态", flag("CanTick")),
    both("有手臂", flag("HasArms")),
    mm5Only("有底座", flag("HasBasePlate")),
    both("有重力", flag("HasGravity")),
    dropped("隐身", flag("Invisible"), "MythicMobs 5 里是通用属性 Invisible"),
    both("身体上的物品", text("ItemBody")),
    both("脚上的物品", text("ItemFeet")),
    both("手上的物品", text("ItemHand")),
    mm5Only("副手的物品", text("ItemOffhand")),
    both("头上的物品", text("ItemHead")),
    both("腿上的物品", text("ItemLegs")),
    both("标记（无碰撞箱）", flag("Marker")),
    both("小盔甲架", flag("Small")),
    dropped("姿势", text("Pose"), "MythicMobs 5 改为单独的 Pose 段"),
    mm5Only("头部姿势", pose("Head")),
    mm5Only("身体姿势", pose("Body")),
    mm5Only("左臂姿势", pose("LeftArm")),
    mm5Only("右臂姿势", pose("RightArm")),
    mm5Only("左腿姿势", pose("LeftLeg")),
    mm5Only("右腿姿势", pose("RightLeg")),
};

constexpr std::string_view bee[] = {"BEE"};
constexpr MobOption beeOptions[] = {
    mm5Only("愤怒刻数", integer("Anger")),
    mm5Only("带着花粉", flag("HasNectar")),
    mm5Only("已经蜇过", flag("HasStung")),
    mm5Only("蜇人后不失去毒刺", flag("PreventStingerLoss")),
};

constexpr std::string_view camel[] = {"CAMEL"};
constexpr MobOption saddleAndTameOptions[] = {
    mm5Only("装备鞍", flag("Saddled")),
    mm5Only("已被驯服", flag("Tamed")),
};

constexpr std::string_view cat[] = {"CAT"};
constexpr MobOption catOptions[] = {
    mm5Only("猫的品种", choice("CatType", catTypes)),
    mm5Only("项圈颜色", choice("CollarColor", dyeColours)),
    mm5Only("已被驯服", flag("Tamed")),
};

constexpr std::string_view cow[] = {"COW"};
constexpr MobOption cowOptions[] = {
    mm5Only("变种", choice("Variant", climateVariants), release1_21_5),
};

constexpr std::string_view chicken[] = {"CHICKEN"};
constexpr MobOption chickenOptions[] = {
    both("鸡骑士的鸡", flag("Jockey")),
    mm5Only("变种", choice("Variant", climateVariants), release1_21_5),
};

constexpr std::string_view creeper[] = {"CREEPER"};
constexpr MobOption creeperOptions[] = {
    both("爆炸半径", integer("ExplosionRadius")),
    both("引爆刻数", integer("FuseTicks")),
    both("闪电苦力怕", flag("SuperCharged")),
    both("爆炸后不死亡", flag("PreventSuicide")),
};

constexpr std::string_view enderman[] = {"ENDERMAN"};
constexpr MobOption endermanOptions[] = {
    both("不会传送", flag("PreventTeleport")),
    mm5Only("手持的方块", text("HeldBlock")),
};

constexpr std::string_view experienceOrb[] = {"EXPERIENCE_ORB"};
constexpr MobOption experienceOrbOptions[] = {
    mm5Only("经验值", integer("Experience")),
};

constexpr std::string_view fallingBlock[] = {"FALLING_BLOCK"};
constexpr MobOption fallingBlockOptions[] = {
    mm5Only("方块", text("Block")),
    mm5Only("方块数据值", integer("BlockData")),
    mm5Only("掉落方块物品", flag("DropsItem")),
    mm5Only("砸伤实体", flag("HurtsEntities")),
    mm5Only("替换生成位置的方块", flag("ReplaceSpawnLocationBlock")),
    mm5Only("使用生成位置的方块", flag("UseSpawnLocationType")),
};

constexpr std::string_view fox[] = {"FOX"};
constexpr MobOption foxOptions[] = {mm5Only("狐狸的种类", choice("FoxType", foxTypes))};

constexpr std::string_view frog[] = {"FROG"};
constexpr MobOption frogOptions[] = {mm5Only("青蛙的种类", choice("Type", frogTypes))};

constexpr std::string_view goat[] = {"GOAT"};
constexpr MobOption goatOptions[] = {mm5Only("尖叫山羊", flag("Screaming"))};

constexpr std::string_view hoglin[] = {"HOGLIN"};
constexpr MobOption hoglinOptions[] = {
    mm5Only("不会僵尸化", flag("ImmuneToZombification")),
    mm5Only("可被猪灵猎杀", flag("Huntable")),
};

constexpr std::string_view horses[] = {"HORSE", "DONKEY", "MULE", "SKELETON_HORSE", "ZOMBIE_HORSE"};
constexpr MobOption horseOptions[] = {
    both("马铠", choice("HorseArmor", horseArmours)),
    renamed("携带箱子", flag("HorseCarryingChest"), flag("CarryingChest")),
    both("马的颜色", choice("HorseColor", horseColours)),
    renamed("装备鞍", flag("HorseSaddled"), flag("Saddled")),
    both("马的花纹", choice("HorseStyle", horseStyles)),
    renamed("已被驯服", flag("HorseTamed"), flag("Tamed")),
    dropped("马的种类", choice("HorseType", horseVariants), "Minecraft 1.11 起改选怪物类型"),
};

constexpr std::string_view interaction[] = {"INTERACTION"};
constexpr MobOption interactionOptions[] = {
    mm5Only("高度", number("Height")),
    mm5Only("宽度", number("Width")),
    mm5Only("交互时有反应", flag("Responsive")),
};

constexpr std::string_view ironGolem[] = {"IRON_GOLEM"};
constexpr MobOption ironGolemOptions[] = {mm5Only("玩家建造的", flag("PlayerCreated"))};

constexpr std::string_view item[] = {"ITEM"};
constexpr MobOption itemOptions[] = {
    mm5Only("物品", text("Item")),
    mm5Only("数量", integer("Amount")),
    mm5Only("可以捡起", flag("CanPickup")),
};

constexpr std::string_view llamas[] = {"LLAMA", "TRADER_LLAMA"};
constexpr MobOption llamaOptions[] = {
    mm5Only("携带箱子", flag("CarryingChest")),
    mm5Only("已被驯服", flag("Tamed")),
    mm5Only("羊驼的颜色", choice("Color", llamaColours)),
};

constexpr std::string_view chestMinecart[] = {"MINECART_CHEST"};
constexpr MobOption chestMinecartOptions[] = {
    mm5Only("箱子里的掉落表", text("ChestContents")),
};

constexpr std::string_view ocelot[] = {"OCELOT"};
constexpr MobOption ocelotOptions[] = {
    dropped("豹猫的种类", choice("Ocelot", ocelotTypes), "Minecraft 1.14 起猫是单独的怪物类型"),
};

constexpr std::string_view panda[] = {"PANDA"};
constexpr MobOption pandaOptions[] = {
    mm5Only("显性基因", choice("MainGene", pandaGenes)),
    mm5Only("隐性基因", choice("HiddenGene", pandaGenes)),
};

constexpr std::string_view parrot[] = {"PARROT"};
constexpr MobOption parrotOptions[] = {
    mm5Only("鹦鹉的颜色", choice("Variant", parrotVariants)),
    mm5Only("飞行速度", number("FlyingSpeed")),
};

constexpr std::string_view pig[] = {"PIG"};
constexpr MobOption pigOptions[] = {
    both("装备鞍", flag("Saddled")),
    mm5Only("变种", choice("Variant", climateVariants), release1_21_5),
};

constexpr std::string_view piglins[] = {"PIGLIN", "BABY_PIGLIN"};
constexpr MobOption piglinOptions[] = {
    mm5Only("会狩猎", flag("AbleToHunt")),
    mm5Only("不会僵尸化", flag("ImmuneToZombification")),
};

constexpr std::string_view piglinBrutes[] = {"PIGLIN_BRUTE", "BABY_PIGLIN_BRUTE"};
constexpr MobOption piglinBruteOptions[] = {
    mm5Only("不会僵尸化", flag("ImmuneToZombification")),
};

constexpr std::string_view tnt[] = {"PRIMED_TNT"};
constexpr MobOption tntOptions[] = {
    both("引爆刻数", integer("FuseTicks")),
    both("爆炸威力", number("ExplosionYield")),
    both("爆炸引起火焰", flag("Incendiary")),
};

constexpr std::string_view rabbit[] = {"RABBIT"};
constexpr MobOption rabbitOptions[] = {
    mm5Only("杀手兔", flag("IsKillerBunny")),
    both("兔子的种类", choice("RabbitType", rabbitTypes)),
    dropped("幼年", flag("Baby"), "MythicMobs 5 里是可繁殖生物的 Baby"),
};

constexpr std::string_view sheep[] = {"SHEEP"};
constexpr MobOption sheepOptions[] = {mm5Only("已被剪毛", flag("Sheared"))};

constexpr std::string_view silverfish[] = {"SILVERFISH"};
constexpr MobOption silverfishOptions[] = {
    both("不钻进方块", flag("PreventBlockInfection")),
};

constexpr std::string_view skeleton[] = {"SKELETON"};
constexpr MobOption skeletonOptions[] = {mm5Only("不会转化", flag("PreventConversion"))};

constexpr std::string_view snowGolem[] = {"SNOWMAN"};
constexpr MobOption snowGolemOptions[] = {
    mm5Only("没有南瓜头", flag("Derp")),
    both("不在脚下留雪", flag("PreventSnowFormation")),
};

constexpr std::string_view tropicalFish[] = {"TROPICAL_FISH"};
constexpr MobOption tropicalFishOptions[] = {
    mm5Only("花纹", choice("Pattern", fishPatterns)),
    mm5Only("身体颜色", choice("BodyColor", dyeColours)),
    mm5Only("花纹颜色", choice("PatternColor", dyeColours)),
};

constexpr std::string_view villager[] = {"VILLAGER"};
constexpr MobOption villagerOptions[] = {
    mm5Only("可以交易", flag("HasTrades")),
    renamed("职业", choice("VillagerType", oldProfessions), choice("Profession", professions)),
    mm5Only("村民的群系", choice("Type", villagerTypes)),
    mm5Only("职业等级（1-5）", integer("Level")),
};

constexpr std::string_view wolf[] = {"WOLF"};
constexpr MobOption wolfOptions[] = {
    mm5Only("狼的变种", choice("Variant", wolfVariants), release1_20_5),
};

constexpr std::string_view zombieVillagers[] = {"ZOMBIE_VILLAGER", "BABY_ZOMBIE_VILLAGER"};
constexpr MobOption zombieVillagerOptions[] = {
    renamed("职业", choice("Profession", oldProfessions), choice("Profession", professions)),
};

constexpr OptionGroup groups[] = {
    {"通用", {}, universal},
    {"船", boats, boatOptions},
    {"可繁殖生物", breedable, breedableOptions},
    {"可染色生物", dyeable, dyeableOptions},
    {"中立生物", neutral, neutralOptions},
    {"史莱姆和岩浆怪", slimes, slimeOptions},
    {"大小可变的生物", sized, sizeOptions},
    {"袭击者", raiders, raiderOptions},
    {"可驯服生物", tameable, tameableOptions},
    {"僵尸", zombies, zombieOptions},
    {"盔甲架", armorStand, armorStandOptions},
    {"蜜蜂", bee, beeOptions},
    {"骆驼", camel, saddleAndTameOptions},
    {"猫", cat, catOptions},
    {"牛", cow, cowOptions},
    {"鸡", chicken, chickenOptions},
    {"苦力怕", creeper, creeperOptions},
    {"末影人", enderman, endermanOptions},
    {"经验球", experienceOrb, experienceOrbOptions},
    {"下落的方块", fallingBlock, fallingBlockOptions},
    {"狐狸", fox, foxOptions},
    {"青蛙", frog, frogOptions},
    {"山羊", goat, goatOptions},
    {"疣猪兽", hoglin, hoglinOptions},
    {"马、驴和骡", horses, horseOptions},
    {"交互实体", interaction, interactionOptions},
    {"铁傀儡", ironGolem, ironGolemOptions},
    {"物品", item, itemOptions},
    {"羊驼", llamas, llamaOptions},
    {"运输矿车", chestMinecart, chestMinecartOptions},
    {"豹猫", ocelot, ocelotOptions},
    {"熊猫", panda, pandaOptions},
    {"鹦鹉", parrot, parrotOptions},
    {"猪", pig, pigOptions},
    {"猪灵", piglins, piglinOptions},
    {"猪灵蛮兵", piglinBrutes, piglinBruteOptions},
    {"被点燃的TNT", tnt, tntOptions},
    {"兔子", rabbit, rabbitOptions},
    {"绵羊", sheep, sheepOptions},
    {"蠹虫", silverfish, silverfishOptions},
    {"骷髅", skeleton, skeletonOptions},
    {"雪傀儡", snowGolem, snowGolemOptions},
    {"热带鱼", tropicalFish, tropicalFishOptions},
    {"村民", villager, villagerOptions},
    {"狼", wolf, wolfOptions},
    {"僵尸村民", zombieVillagers, zombieVillagerOptions},
};

} // namespace

std::span<const OptionGroup> optionGroups() {
    return groups;
}

std::vector<const OptionGroup *> optionGroupsFor(const Term &entityType) {
    std::vector<const OptionGroup *> found;
    const Profile current = defaultProfile(core::TargetServer::Mm5);
    for (const OptionGroup &group : groups) {
        if (group.entityTypes.empty() ||
            std::ranges::any_of(group.entityTypes, [&](std::string_view key) {
                return find(List::EntityTypes, key, current) == &entityType;
            }))
            found.push_back(&group);
    }
    return found;
}

const OptionForm &optionForm(const MobOption &option, core::TargetServer plugin) {
    return plugin == core::TargetServer::Mm4 ? option.mm4 : option.mm5;
}

std::vector<OptionRow> optionRows(const Term &entityType, const Profile &profile) {
    std::vector<OptionRow> rows;
    for (const OptionGroup *group : optionGroupsFor(entityType)) {
        for (const MobOption &option : group->options) {
            const std::string_view key = optionForm(option, profile.plugin).key;
            rows.push_back({&option, group, key, !key.empty() && profile.game >= option.since});
        }
    }
    return rows;
}

namespace {

const MobOption *findIn(const std::vector<const OptionGroup *> &applying, std::string_view key,
                        core::TargetServer plugin) {
    const core::TargetServer other =
        plugin == core::TargetServer::Mm4 ? core::TargetServer::Mm5 : core::TargetServer::Mm4;
    for (const core::TargetServer generation : {plugin, other}) {
        for (const OptionGroup *group : applying) {
            for (const MobOption &option : group->options) {
                const std::string_view candidate = optionForm(option, generation).key;
                if (!candidate.empty() && sameName(candidate, key))
                    return &option;
            }
        }
    }
    return nullptr;
}

} // namespace

const MobOption *findOption(const Term &entityType, std::string_view key,
                            core::TargetServer plugin) {
    return findIn(optionGroupsFor(entityType), key, plugin);
}

const MobOption *findAnyOption(std::string_view key, core::TargetServer plugin) {
    std::vector<const OptionGroup *> all;
    for (const OptionGroup &group : groups)
        all.push_back(&group);
    return findIn(all, key, plugin);
}

} // namespace vocabulary
