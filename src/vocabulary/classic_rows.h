// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "vocabulary/ai_selectors.h"
#include "vocabulary/vocabulary.h"

// The rows this editor offered while it wrote for MythicMobs 4 on Minecraft 1.12 alone, with
// the captions it gave them. On that profile the lists begin with them, in their order, so
// that the habits of its users and the files they made stay as they were.
namespace vocabulary {

struct ClassicRow {
    std::string_view key; // the MythicMobs 4 name
    std::string_view caption;
};

// Entity types, enchantments and attributes; the other lists have no classic rows.
std::span<const ClassicRow> classicRows(List list);

// The options every entity type was offered, then those of one entity type (by its
// MythicMobs 4 key); no rows for the others.
std::span<const ClassicRow> classicGeneralOptions();
std::span<const ClassicRow> classicEntityOptions(std::string_view entityKey);

std::span<const ClassicRow> classicAiRows(AiList list);

} // namespace vocabulary
