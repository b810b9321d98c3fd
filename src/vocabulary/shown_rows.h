// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/ai_selectors.h"
#include "vocabulary/mob_options.h"
#include "vocabulary/profile.h"
#include "vocabulary/vocabulary.h"

// The rows a drop-down list shows for a profile: what the profile offers first, then the rest,
// greyed, each saying where it can be had. On the classic profile (MythicMobs 4 on 1.12) the
// offered rows begin with the classic ones, under their classic captions.
namespace vocabulary {

struct ShownRow {
    std::string_view key; // what a config for the profile gets; empty when it has no name
    std::string caption;  // as the list shows it
    bool offered;
    // What the row stands for: one of them, by the kind of list.
    const Term *term = nullptr;
    const MobOption *option = nullptr;
    const AiSelector *selector = nullptr;
};

// Why the profile does not offer the term, for a greyed row: "1.19 起" (from that release
// on), "1.16 前" (before that release), "仅 MythicMobs 5".
std::string unofferedNote(const Term &term, const Profile &profile);

std::vector<ShownRow> shownRows(List list, const Profile &profile);

struct ShownOptions {
    std::vector<ShownRow> rows;
    int entityOptions; // the offered rows that belong to the entity type, not to every mob
};

// The options of the entity type (nullptr for a type no list knows: the universal ones). Rows
// of options for some mobs only have the group's name before the caption ("[可繁殖生物]年龄").
ShownOptions shownOptions(const Term *entityType, const Profile &profile);

std::vector<ShownRow> shownAiRows(AiList list, const Profile &profile);

} // namespace vocabulary
