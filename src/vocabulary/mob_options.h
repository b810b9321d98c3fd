// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/target_server.h"
#include "vocabulary/profile.h"
#include "vocabulary/term.h"

namespace vocabulary {

enum class ValueKind {
    Boolean, // true or false
    Number,  // a decimal number
    Integer, // a whole number
    Text,    // a name: an item, a block, a drop table
    Choice,  // one of the choices
};

// How one plugin generation writes an option.
struct OptionForm {
    std::string_view key; // empty when the generation has no such option
    ValueKind kind = ValueKind::Text;
    std::span<const std::string_view> choices = {}; // the values of a Choice, as written
    std::string_view section = "Options";           // the mob's section the key goes into
};

struct MobOption {
    std::string_view caption;
    OptionForm mm4;
    OptionForm mm5;
    GameVersion since = {}; // the first release the game has what it sets, where later than
                            // the entities it applies to
    std::string_view note;  // what replaces it where one generation has none, for the user
};

// Options that belong together and the entity types they apply to.
struct OptionGroup {
    std::string_view caption;
    std::span<const std::string_view> entityTypes; // MythicMobs 5 names of List::EntityTypes;
                                                   // empty: every entity type
    std::span<const MobOption> options;
};

// The universal options first, then the groups of the wiki's Mobs/Options page: those for
// kinds of mobs, then those for single mobs.
std::span<const OptionGroup> optionGroups();

// The groups that apply to an entity type of List::EntityTypes, the universal ones first.
std::vector<const OptionGroup *> optionGroupsFor(const Term &entityType);

const OptionForm &optionForm(const MobOption &option, core::TargetServer plugin);

// An option as one profile sees it.
struct OptionRow {
    const MobOption *option;
    const OptionGroup *group;
    std::string_view key; // empty when the profile's plugin has no such option
    bool available;       // its plugin has it and its release has what it sets
};

// The rows of every group that applies to the entity type, in order, the unavailable ones
// included.
std::vector<OptionRow> optionRows(const Term &entityType, const Profile &profile);

// The option a key stands for, in any case, among the groups that apply to the entity type:
// the plugin generation's keys first, then the other's (the armour stand's Invisible of
// MythicMobs 4 is not the universal Invisible of MythicMobs 5). nullptr for none.
const MobOption *findOption(const Term &entityType, std::string_view key,
                            core::TargetServer plugin);

// The same among the options of every group, for an entity type no list knows, and for the
// classic rows that offered some options to every mob.
const MobOption *findAnyOption(std::string_view key, core::TargetServer plugin);

} // namespace vocabulary
