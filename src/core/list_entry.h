// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

// One row of a list box: the text it shows and the integer tag the adding handler chose.
struct ListEntry {
    std::string text;
    int tag = 0;

    friend bool operator==(const ListEntry &, const ListEntry &) = default;
};

// Added to a row's tag when the row holds an item the sheet cannot show as a value (a mapping
// written in a list, say) as the file holds it: kept as it is, never converted.
inline constexpr int rawRowTag = 0x100;

} // namespace core
