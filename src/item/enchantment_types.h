// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/list_entry.h"
#include "mob/row_outcome.h"

namespace item {

// Bukkit stores an enchantment's level in a short; the game's highest levels are far below.
inline constexpr int highestEnchantmentLevel = 32767;
inline constexpr std::string_view enchantmentLevelWarning = "附魔等级必须是1~32767之间的整数！";

// The row for an enchantment name (one word) and the level typed: the name as the row text,
// the level as its tag. A level that is no whole number from 1 to 32767 is refused; no name
// gives nothing.
mob::RowOutcome enchantmentRow(std::string_view key, std::string_view levelText);

// What the list shows of a row: the key and its level, "DAMAGE_ALL 等级5"; a row kept as the file
// holds it shows its text.
std::string enchantmentListText(const core::ListEntry &row);

} // namespace item
