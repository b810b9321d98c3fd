// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/target_server.h"

namespace vocabulary {

// How an item attribute's value combines with the base value: "MAX_HEALTH: 2 ADD".
struct AttributeOperation {
    std::string_view key; // what MythicMobs 5 documents
    std::string_view caption;
    std::array<std::string_view, 2> aliases; // the number and Bukkit's name, also read
};

// The operations the plugin reads after a value, ADD first (its default). MythicMobs 4 read an
// attribute as "Name: value" alone, so it has none.
std::span<const AttributeOperation> attributeOperations(core::TargetServer plugin);

// The operation any of its names stands for, in any case; nullptr for none.
const AttributeOperation *findAttributeOperation(std::string_view name);

} // namespace vocabulary
