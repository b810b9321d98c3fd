// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/enchantment_types.h"

#include <string>

#include "core/number.h"
#include "core/yaml_scalar.h"
#include "vocabulary/names.h"

namespace item {

mob::RowOutcome enchantmentRow(std::string_view key, std::string_view levelText) {
    const std::optional<std::string> level = core::decimalNumber(levelText);
    if (!level || level->find_first_not_of("0123456789") != std::string::npos ||
        level->size() > 5 || std::stoi(*level) < 1 || std::stoi(*level) > highestEnchantmentLevel)
        return mob::RowOutcome::warn(enchantmentLevelWarning);
    if (key.empty())
        return mob::RowOutcome::nothing();
    if (!vocabulary::isPlainName(key))
        return mob::RowOutcome::warn("附魔类型“" + std::string(key) +
                                     "”只能由英文字母、数字和下划线组成！");
    return mob::RowOutcome::add(std::string(key), std::stoi(*level));
}

std::string enchantmentListText(const core::ListEntry &row) {
    if (row.tag & core::rawRowTag)
        return row.text;
    return row.text + " 等级" + core::formatInteger(row.tag);
}

} // namespace item
