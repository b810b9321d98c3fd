// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/target_server.h"

namespace vocabulary {

// An entry of a mob's AIGoalSelectors or AITargetSelectors.
struct AiSelector {
    std::string_view caption;
    std::string_view mm4;      // the name MythicMobs 4 read; empty when it had none
    std::string_view mm5;      // the name MythicMobs 5 documents; empty when it dropped it
    std::string_view argument; // what follows the name for the user to fill in ("x,y,z")
    std::span<const std::string_view> aliases; // further names MythicMobs 5 reads
    bool premium;                              // MythicMobs Premium only
};

enum class AiList { Goals, Targets };

// Every selector of the list, those of one generation only included: the goals of all mobs
// first, then those for creatures and for some mobs only, as the wiki's Mobs/Custom-AI page
// groups them.
std::span<const AiSelector> aiSelectors(AiList list);

// The name the plugin generation reads; empty when it has none.
std::string_view aiName(const AiSelector &selector, core::TargetServer plugin);

// MythicMobs 4 lines begin with a priority ("0 clear"); MythicMobs 5 documents the name
// alone and takes the order of the list as the priority.
bool aiTakesPriority(core::TargetServer plugin);

// The entry as the plugin generation reads it, without the "- " of the list: "1 meleeattack"
// or "meleeattack", the argument after a blank. The priority is left out where the
// generation does not take one, and when it is empty. Empty when the generation has no such
// selector.
std::string aiEntry(const AiSelector &selector, core::TargetServer plugin,
                    std::string_view priority);

// The selector a name of either generation or an alias stands for, in any case; nullptr for
// none. A name both generations use but for different selectors does not occur.
const AiSelector *findAiSelector(AiList list, std::string_view name);

} // namespace vocabulary
