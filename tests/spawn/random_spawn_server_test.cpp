// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "spawn/random_spawn_keys.h"
#include "support/gbk.h"
#include "support/server_reader.h"

namespace {

using Entry = std::tuple<std::string, std::string, std::string>; // path, type, value

// Each key reads back as the kind the plugin reads, for either charset; names that would read
// as another kind of value stay texts.
TEST(RandomSpawnServerRead, KeysReadBackTyped) {
    SKIP_WITHOUT_SERVER_READER();
    const spawn::RandomSpawnSheet sheet{
        .identifier = "雪原僵尸",
        .action = "replace",
        .mobTypes = "SkeletalMage,WitchBoss",
        .level = "07",
        .chance = "1",
        .priority = "-3",
        .useWorldScaling = "true",
        .worlds = "yes",
        .biomes = "SNOWY_TUNDRA,ICE_SPIKES",
        .reasons = "NATURAL",
        .conditionRows = {{"(raining || thundering) true"}},
    };
    const skill::EntryText text = spawn::randomSpawnText(sheet, core::TargetServer::Mm4);
    ASSERT_TRUE(text.ready()) << text.warning;
    const std::vector<Entry> expected = {
        {"雪原僵尸", "section", "10"},
        {"雪原僵尸.Action", "string", "REPLACE"},
        {"雪原僵尸.Type", "string", "SkeletalMage,WitchBoss"},
        {"雪原僵尸.Level", "int", "7"},
        {"雪原僵尸.Chance", "int", "1"},
        {"雪原僵尸.Priority", "int", "-3"},
        {"雪原僵尸.UseWorldScaling", "bool", "true"},
        {"雪原僵尸.Worlds", "string", "yes"},
        {"雪原僵尸.Biomes", "string", "SNOWY_TUNDRA,ICE_SPIKES"},
        {"雪原僵尸.Reason", "string", "NATURAL"},
        {"雪原僵尸.Conditions", "list", "1"},
        {"雪原僵尸.Conditions[0]", "string", "(raining || thundering) true"},
    };
    for (const auto charset : {testsupport::ServerCharset::Utf8, testsupport::ServerCharset::Gbk}) {
        const bool gbk = charset == testsupport::ServerCharset::Gbk;
        const testsupport::ServerTree tree =
            testsupport::readAsServer(gbk ? testsupport::gbkBytes(text.text) : text.text, charset);
        ASSERT_TRUE(tree.loaded()) << tree.error;
        std::vector<Entry> entries;
        for (const auto &leaf : tree.leaves)
            entries.emplace_back(leaf.path, leaf.type, leaf.value);
        EXPECT_EQ(entries, expected) << (gbk ? "GBK\n" : "UTF-8\n") << tree.dump();
    }
}

} // namespace
