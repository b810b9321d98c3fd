// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/metaskill_keys.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using core::TargetServer;
using skill::MetaskillSheet;

MetaskillSheet namedSheet() {
    MetaskillSheet sheet;
    sheet.identifier = "FireRing";
    return sheet;
}

TEST(MetaskillKeys, EachKeyBindsOneFieldOfItsKind) {
    std::set<std::string_view> keys;
    for (const auto &key : skill::metaskillKeys) {
        SCOPED_TRACE(key.key);
        EXPECT_TRUE(keys.insert(key.key).second);
        EXPECT_NE(key.text == nullptr, key.rows == nullptr);
        EXPECT_EQ(key.rows != nullptr, skill::isListKind(key.kind));
    }
}

// Filled keys in table order, blank ones left out; numbers and booleans as the server reads
// them; lists in the order of their rows.
TEST(MetaskillText, WritesTheFilledKeysInOrder) {
    MetaskillSheet sheet = namedSheet();
    sheet.cooldown = "０１０";
    sheet.cancelIfNoTargets = "否";
    sheet.onCooldownSkill = " FireRing_Wait ";
    sheet.conditionRows = {{"incombat true"}, {"health{health=>10}"}};
    sheet.skillRows = {{"message{m=\"Hello there!\"}"}, {"delay 20"}, {"ignite @self"}};
    const skill::EntryText text = skill::metaskillText(sheet, TargetServer::Mm5);
    EXPECT_EQ(text.warning, "");
    EXPECT_EQ(text.text, "FireRing:\r\n"
                         "  CancelIfNoTargets: false\r\n"
                         "  Conditions:\r\n"
                         "  - incombat true\r\n"
                         "  - health{health=>10}\r\n"
                         "  Cooldown: 10\r\n"
                         "  OnCooldownSkill: FireRing_Wait\r\n"
                         "  Skills:\r\n"
                         "  - message{m=\"Hello there!\"}\r\n"
                         "  - delay 20\r\n"
                         "  - ignite @self\r\n");
}

struct RefusalCase {
    const char *what;
    MetaskillSheet sheet;
    TargetServer target;
    std::string warning;
};

TEST(MetaskillText, RefusesWithAWarningNamingTheField) {
    const auto with = [](auto field, std::string value) {
        MetaskillSheet sheet = namedSheet();
        sheet.*field = std::move(value);
        return sheet;
    };
    const std::vector<RefusalCase> cases = {
        {"no identifier", MetaskillSheet{.cooldown = "1"}, TargetServer::Mm5, "请输入技能编号！"},
        {"identifier with a dot", MetaskillSheet{.identifier = "a.b"}, TargetServer::Mm5,
         "技能编号“a.b”不能含有空格或“.”，也不能是数字、true、false或null这样的词，请修改编号！"},
        {"negative cooldown", with(&MetaskillSheet::cooldown, "-1"), TargetServer::Mm5,
         "“冷却时间(秒)”必须是不小于0的数字！"},
        {"boolean word", with(&MetaskillSheet::cancelIfNoTargets, "maybe"), TargetServer::Mm5,
         "“无目标时取消”只能填 true 或 false！"},
        {"skill name with a blank", with(&MetaskillSheet::onCooldownSkill, "Fire Ring"),
         TargetServer::Mm5, "“冷却中释放的技能”不能含空格！"},
        {"key MythicMobs 4 does not read", with(&MetaskillSheet::failedConditionsSkill, "Other"),
         TargetServer::Mm4,
         "“条件不满足时释放的技能”(FailedConditionsSkill)需要 MythicMobs 5，目标服务器为 "
         "MythicMobs 4 时请留空！"},
        {"row the reader cannot keep",
         MetaskillSheet{.identifier = "S", .skillRows = {{"ok"}, {"a\nb"}}}, TargetServer::Mm4,
         "技能列表第2行“a\\nb”含有换行符或控制字符，服务器无法原样读取，请修改后再生成配置！"},
    };
    for (const RefusalCase &c : cases) {
        const skill::EntryText text = skill::metaskillText(c.sheet, c.target);
        EXPECT_EQ(text.warning, c.warning) << c.what;
        EXPECT_EQ(text.text, "") << c.what;
    }
}

TEST(MetaskillText, Mm4WritesTheKeysItReads) {
    MetaskillSheet sheet = namedSheet();
    sheet.cooldown = "2.5";
    sheet.targetConditionRows = {{"distance{distance=<5} true"}};
    sheet.triggerConditionRows = {{"isplayer true"}};
    sheet.skillRows = {{"damage{amount=5}"}};
    EXPECT_EQ(skill::metaskillText(sheet, TargetServer::Mm4).text,
              "FireRing:\r\n"
              "  TargetConditions:\r\n"
              "  - distance{distance=<5} true\r\n"
              "  TriggerConditions:\r\n"
              "  - isplayer true\r\n"
              "  Cooldown: 2.5\r\n"
              "  Skills:\r\n"
              "  - damage{amount=5}\r\n");
}

} // namespace
