// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/attribute_operations.h"

#include <algorithm>

#include "vocabulary/names.h"

namespace vocabulary {
namespace {

// The wiki's Items/Attributes page, "Operations".
constexpr std::array<AttributeOperation, 3> operations = {{
    {"ADD", "加上数值", {"0", "ADD_NUMBER"}},
    {"MULTIPLY_BASE", "按基础值的倍数增加", {"1", "ADD_SCALAR"}},
    {"MULTIPLY", "按总值的倍数增加", {"2", "MULTIPLY_SCALAR"}},
}};

} // namespace

std::span<const AttributeOperation> attributeOperations(core::TargetServer plugin) {
    if (plugin == core::TargetServer::Mm4)
        return {};
    return operations;
}

const AttributeOperation *findAttributeOperation(std::string_view name) {
    for (const AttributeOperation &operation : operations) {
        if (sameName(operation.key, name) ||
            std::ranges::any_of(operation.aliases,
                                [name](std::string_view alias) { return sameName(alias, name); }))
            return &operation;
    }
    return nullptr;
}

} // namespace vocabulary
