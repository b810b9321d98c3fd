// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/list_entry.h"
#include "item/rgb_colour.h"
#include "vocabulary/profile.h"

namespace item {

struct DyeColour {
    std::string_view caption; // the dye's colour in the game's Simplified Chinese
    std::string_view key;     // Bukkit's DyeColor name, the same for both targets
    RgbColour swatch;         // the colour the game paints a banner layer with
};

// The rows of the layer colour drop-down list, in the game's dye order.
extern const std::array<DyeColour, 16> dyeColours;

// Whether the plugin paints BannerLayers on the item: a banner of any colour (or the plain
// "banner" of servers before 1.13) and the shield.
bool takesBannerLayers(std::string_view itemId);

// The row for the selected colour and a pattern name of the profile (one word); nothing when
// no colour is selected or the pattern is no word. The row text is the line a current server
// reads, "<COLOUR> <pattern of the newest release>", for the same reasons as a potion effect
// row; a pattern no list knows stays as typed. The tag stays 0.
std::optional<core::ListEntry> bannerLayerRow(int colourRow, std::string_view pattern,
                                              const vocabulary::Profile &profile);

// The row for a "COLOUR PATTERN" line of a file's BannerLayers, in any case; nothing for an
// unknown colour or pattern. A pattern name is looked up among the profile's names first:
// DIAGONAL_RIGHT names one pattern before 1.20.5 and another after.
std::optional<core::ListEntry> bannerLayerRowFromLine(std::string_view line,
                                                      const vocabulary::Profile &profile);

// A loom adds at most this many layers; some game versions draw a banner with more wrongly.
inline constexpr std::size_t craftableBannerLayers = 6;
inline constexpr std::string_view tooManyBannerLayersWarning = "超过6层可能显示异常";

// "红色 波纹边" for the row "RED CURLY_BORDER"; a row that is no layer line shows its text.
std::string bannerLayerListText(const core::ListEntry &row);

// The dye row and the pattern (as the row holds it) the layer dialog shows to edit a row; nothing
// for a row that is no layer line.
std::optional<std::pair<std::size_t, std::string>> bannerLayerFields(const core::ListEntry &row);

// The line of a file's BannerLayers for a layer row, with the pattern name the profile reads
// (a pattern it lacks as the row holds it); nothing for a row that is no layer line.
std::optional<std::string> bannerLayerLine(const core::ListEntry &row,
                                           const vocabulary::Profile &profile);

// Empty without layer rows, else "  BannerLayers:" and one "  - COLOUR PATTERN" entry per row
// in list order, which is the order the layers are painted in, bottom first. Rows that are no
// layer line are left out.
std::string buildBannerLayerBlock(const std::vector<core::ListEntry> &rows,
                                  const vocabulary::Profile &profile);

} // namespace item
