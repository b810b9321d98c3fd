// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/target_server.h"
#include "mob/mob_sheet.h"

namespace mob {

// An equipment field of the sheet and the slot its item goes into.
struct EquipmentSlot {
    std::string MobSheet::*field;
    std::string_view caption; // the field's caption, without its colon
    std::string_view number;  // "BOW:0": the slot number MythicMobs 4 reads
    std::string_view name;    // "BOW HAND": the slot name MythicMobs 5 reads
};

// In the order they are written: slots 3 0 4 5 1 2.
inline constexpr std::array<EquipmentSlot, 6> equipmentSlots = {{
    {&MobSheet::chestplate, "胸甲", "3", "CHEST"},
    {&MobSheet::mainHand, "主手", "0", "HAND"},
    {&MobSheet::helmet, "头盔", "4", "HEAD"},
    {&MobSheet::offHand, "副手", "5", "OFFHAND"},
    {&MobSheet::boots, "靴子", "1", "FEET"},
    {&MobSheet::leggings, "护腿", "2", "LEGS"},
}};

// The Equipment line of an item in the slot, as the target reads it: "BOW:0" or "BOW HAND".
inline std::string equipmentLine(std::string_view item, const EquipmentSlot &slot,
                                 core::TargetServer target) {
    return std::string(item) + (target == core::TargetServer::Mm4 ? ":" : " ") +
           std::string(target == core::TargetServer::Mm4 ? slot.number : slot.name);
}

} // namespace mob
