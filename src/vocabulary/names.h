// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>

namespace vocabulary {

// Whether two names are the same but for the case of ASCII letters, as the plugin and Bukkit
// compare them.
inline bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// Whether a name typed for a list can stand in a config as it is: ASCII letters, digits and the
// "_", ".", "-" and ":" of the game's ids. Anything else (blanks, quotes, line breaks) would
// change what the line means, so such a name is refused.
inline bool isPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.' || c == '-' || c == ':';
    });
}

} // namespace vocabulary
