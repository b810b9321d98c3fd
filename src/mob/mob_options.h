// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "mob/row_outcome.h"
#include "vocabulary/mob_options.h"
#include "vocabulary/profile.h"

namespace mob {

inline constexpr std::string_view emptyOptionValueWarning = "请输入选项数值！";

// The option line "Key: value" for an option of the dialog, its key as the profile writes it,
// with the value checked by the option's kind and written as the plugin reads it: 是 or 否
// (true or false) as true or false, numbers as typed, a choice in its listed spelling, text as
// typed. An empty value warns first; no key gives nothing. form is nullptr for an option no
// list describes: its value is taken as text.
RowOutcome addMobOption(std::string_view key, const vocabulary::OptionForm *form,
                        std::string_view value);

// Where an option row of the sheet goes in the profile's file, by the key it holds ("Saddled",
// "HorseSaddled"): the key the profile's plugin reads and its section ("Options", or "Pose" for
// the armour stand's pose on MythicMobs 5). A key the plugin no longer reads keeps its row's
// spelling, with the note that says what replaced it.
struct OptionPlace {
    std::string key;
    std::string_view section = "Options";
    std::string note;
};
OptionPlace optionPlace(std::string_view rowKey, std::string_view entityType,
                        const vocabulary::Profile &profile);

} // namespace mob
