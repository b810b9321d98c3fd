// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every key the vocabulary writes for a profile against what minecraft-data lists for the
// profile's release. The package lies in tools/vocabulary/node_modules after `npm ci` there
// (tools/test.sh runs it); VELTRANE_MINECRAFT_DATA names another data folder. Without it the
// tests are skipped, unless VELTRANE_REQUIRE_MINECRAFT_DATA is set.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "vocabulary/json.h"
#include "vocabulary/vocabulary.h"

namespace {

using testsupport::json::Value;
using vocabulary::List;
using vocabulary::Profile;

constexpr List allLists[] = {List::EntityTypes, List::Enchantments,   List::PotionEffects,
                             List::Attributes,  List::BannerPatterns, List::Materials};

const char *listName(List list) {
    switch (list) {
    case List::EntityTypes:
        return "entity types";
    case List::Enchantments:
        return "enchantments";
    case List::PotionEffects:
        return "potion effects";
    case List::Attributes:
        return "attributes";
    case List::BannerPatterns:
        return "banner patterns";
    case List::Materials:
        return "materials";
    }
    return "";
}

std::string dataFolder() {
    if (const char *folder = std::getenv("VELTRANE_MINECRAFT_DATA"))
        return folder;
    return VELTRANE_MINECRAFT_DATA_DIR;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "MaxHealth" -> "max_health", as the generator spells minecraft-data's camel case names.
std::string snakeCase(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0) {
            const char before = name[i - 1];
            if ((before >= 'a' && before <= 'z') || (before >= '0' && before <= '9'))
                out += '_';
        }
        out += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

const std::string &textOf(const Value &value, std::string_view member) {
    const Value *field = value.member(member);
    if (!field || !field->text())
        throw std::runtime_error("minecraft-data: an entry without " + std::string(member));
    return *field->text();
}

// The game's ids of one list in one release, spelt as the vocabulary spells them.
std::set<std::string> gameIds(List list, const Value &file) {
    std::set<std::string> ids;
    if (list == List::BannerPatterns) {
        // The language file names every pattern but the base, which every banner has.
        ids.insert("base");
        for (const auto &[key, text] : *file.object()) {
            for (const std::string_view prefix : {"block.minecraft.banner.", "item.banner."}) {
                constexpr std::string_view suffix = ".white";
                if (key.starts_with(prefix) && key.ends_with(suffix) &&
                    key.size() > prefix.size() + suffix.size())
                    ids.insert(
                        key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
            }
        }
        return ids;
    }
    for (const Value &entry : *file.array()) {
        std::string name = textOf(entry, list == List::Attributes ? "resource" : "name");
        switch (list) {
        case List::EntityTypes:
            // minecraft-data 1.13 spells one "iron_golem}".
            std::erase_if(name, [](char c) {
                return !(c == '_' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
            });
            break;
        case List::PotionEffects:
            name = name == "BadLuck" ? "unluck" : snakeCase(name);
            break;
        case List::Attributes:
            for (const std::string_view prefix : {"minecraft:", "generic."})
                if (name.starts_with(prefix))
                    name.erase(0, prefix.size());
            name = snakeCase(name);
            break;
        default:
            break;
        }
        ids.insert(name);
    }
    return ids;
}

const char *fileOf(List list) {
    switch (list) {
    case List::EntityTypes:
        return "entities";
    case List::Enchantments:
        return "enchantments";
    case List::PotionEffects:
        return "effects";
    case List::Attributes:
        return "attributes";
    case List::BannerPatterns:
        return "language";
    case List::Materials:
        return "items";
    }
    return "";
}

class MinecraftData : public ::testing::TestWithParam<Profile> {
  protected:
    void SetUp() override {
        const std::string folder = dataFolder();
        const std::string paths = folder + "/dataPaths.json";
        if (!std::filesystem::exists(paths)) {
            if (std::getenv("VELTRANE_REQUIRE_MINECRAFT_DATA"))
                FAIL() << "no minecraft-data at " << folder;
            GTEST_SKIP() << "no minecraft-data at " << folder << " (npm ci in tools/vocabulary)";
        }
        const Value index = testsupport::json::readFile(paths);
        const std::string release = vocabulary::versionText(GetParam().game);
        const Value *files = index.member("pc") ? index.member("pc")->member(release) : nullptr;
        ASSERT_NE(files, nullptr) << "minecraft-data has no release " << release;
        for (const List list : allLists) {
            const Value *folderOf = files->member(fileOf(list));
            ASSERT_TRUE(folderOf && folderOf->text()) << release << " has no " << fileOf(list);
            ids_[list] =
                gameIds(list, testsupport::json::readFile(folder + "/" + *folderOf->text() + "/" +
                                                          fileOf(list) + ".json"));
        }
    }

    bool has(List list, std::string_view id) const {
        return ids_.at(list).contains(std::string(id));
    }

    std::map<List, std::set<std::string>> ids_;
};

// Bukkit's names for these lists are the game's ids in capitals from 1.20.5 on, and for
// materials from 1.13 on; before, minecraft-data cannot tell Bukkit's names, so the key is
// checked through the game id the vocabulary pairs it with.
bool keyIsGameId(List list, const Profile &profile) {
    if (list == List::Materials)
        return profile.game >= vocabulary::flattening;
    return (list == List::Enchantments || list == List::PotionEffects ||
            list == List::BannerPatterns) &&
           vocabulary::readsRenamedBukkitNames(profile.game);
}

TEST_P(MinecraftData, EveryKeyWrittenNamesWhatTheReleaseHas) {
    const Profile &profile = GetParam();
    for (const List list : allLists) {
        for (const vocabulary::Row &row : vocabulary::rows(list, profile)) {
            if (!row.available)
                continue;
            const std::string_view id = vocabulary::gameIdFor(*row.term, profile.game);
            EXPECT_TRUE(has(list, id))
                << listName(list) << ' ' << row.key << " (" << id << ") is not in this release";
            if (keyIsGameId(list, profile)) {
                EXPECT_TRUE(has(list, lower(row.key)))
                    << listName(list) << ' ' << row.key << " is no id of this release";
            }
            // No other term answers to the key in this profile.
            EXPECT_EQ(vocabulary::find(list, row.key, profile), row.term)
                << listName(list) << ' ' << row.key;
        }
    }
}

TEST_P(MinecraftData, RowsNotOfferedAreMissingFromTheRelease) {
    const Profile &profile = GetParam();
    for (const List list : allLists) {
        if (list == List::Materials)
            continue; // the game gave a few dropped item ids to other items later
        for (const vocabulary::Row &row : vocabulary::rows(list, profile)) {
            if (row.available || row.key.empty())
                continue;
            for (const vocabulary::GameId &id : row.term->gameIds)
                EXPECT_FALSE(has(list, id.id)) << listName(list) << ' ' << row.key
                                               << " is left out, yet the release has " << id.id;
        }
    }
}

TEST_P(MinecraftData, EveryIdOfTheReleaseHasARow) {
    const Profile &profile = GetParam();
    // Entity types and attributes are the plugin's choice; these lists are the game's.
    for (const List list :
         {List::Enchantments, List::PotionEffects, List::BannerPatterns, List::Materials}) {
        std::set<std::string> offered;
        for (const vocabulary::Row &row : vocabulary::rows(list, profile))
            if (row.available)
                offered.insert(std::string(vocabulary::gameIdFor(*row.term, profile.game)));
        for (const std::string &id : ids_.at(list))
            if (list != List::Materials || id != "air") {
                EXPECT_TRUE(offered.contains(id)) << listName(list) << ' ' << id << " has no row";
            }
    }
}

std::string profileName(const ::testing::TestParamInfo<Profile> &info) {
    std::string name = info.param.plugin == core::TargetServer::Mm4 ? "Mm4_" : "Mm5_";
    for (const char c : vocabulary::versionText(info.param.game))
        name += c == '.' ? '_' : c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Profiles, MinecraftData, ::testing::ValuesIn(vocabulary::profiles()),
                         profileName);

} // namespace
