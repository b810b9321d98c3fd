// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/named_text.h"
#include "core/value_writer.h"
#include "mob/mob_sheet.h"
#include "vocabulary/profile.h"

namespace mob {

// The outcome of one generation. entityTypeKey is updated even when a base field is
// missing; then warning holds the message to show and text is empty.
struct MobGeneration {
    std::string entityTypeKey;
    std::string text;
    std::string warning;

    bool ready() const { return warning.empty(); }
};

// The entity type the sheet names, or the previous key when it names none.
std::string resolveEntityTypeKey(std::string_view entityType, std::string_view previousKey);

// Empty, or the Equipment header and one entry per filled field, in slot order 3 0 4 5 1 2:
// "- BOW:0" for MythicMobs 4, "- BOW HAND" for MythicMobs 5.
std::string buildEquipmentSection(const MobSheet &sheet, core::TargetServer target,
                                  core::ValueWriter &writer);

// The mob file for the profile, in its plugin's syntax and under its names: the Type of the
// entity row chosen, option keys, AI entries; its lists in the plugin's order
// (core::listsBottomUp). Every value reads back on the server as typed; health and damage must
// be numbers. A value for which no writing can do that makes it a warning instead.
MobGeneration generateMobConfig(const MobSheet &sheet, std::string_view previousEntityTypeKey,
                                const vocabulary::Profile &profile);

// What the user should know of a sheet saved for the profile: each name written as typed
// because the profile's lists lack it (entity type, equipment), each row the plugin no longer
// reads. Fields and rows equal to those of before (the sheet as opened) are left out.
std::vector<std::string> mobSheetNotes(const MobSheet &sheet,
                                       std::string_view previousEntityTypeKey,
                                       const vocabulary::Profile &profile,
                                       const MobSheet *before = nullptr);

// Every user text of the sheet with the name the user knows its place by.
std::vector<core::NamedText> mobSheetTexts(const MobSheet &sheet);

} // namespace mob
