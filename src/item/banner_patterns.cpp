// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/banner_patterns.h"

#include "item/config_words.h"
#include "vocabulary/names.h"
#include "vocabulary/vocabulary.h"

namespace item {

const std::array<DyeColour, 16> dyeColours = {{
    {"白色", "WHITE", {0xF9, 0xFF, 0xFE}},
    {"橙色", "ORANGE", {0xF9, 0x80, 0x1D}},
    {"品红色", "MAGENTA", {0xC7, 0x4E, 0xBD}},
    {"淡蓝色", "LIGHT_BLUE", {0x3A, 0xB3, 0xDA}},
    {"黄色", "YELLOW", {0xFE, 0xD8, 0x3D}},
    {"黄绿色", "LIME", {0x80, 0xC7, 0x1F}},
    {"粉红色", "PINK", {0xF3, 0x8B, 0xAA}},
    {"灰色", "GRAY", {0x47, 0x4F, 0x52}},
    {"淡灰色", "LIGHT_GRAY", {0x9D, 0x9D, 0x97}},
    {"青色", "CYAN", {0x16, 0x9C, 0x9C}},
    {"紫色", "PURPLE", {0x89, 0x32, 0xB8}},
    {"蓝色", "BLUE", {0x3C, 0x44, 0xAA}},
    {"棕色", "BROWN", {0x83, 0x54, 0x32}},
    {"绿色", "GREEN", {0x5E, 0x7C, 0x16}},
    {"红色", "RED", {0xB0, 0x2E, 0x26}},
    {"黑色", "BLACK", {0x1D, 0x1D, 0x21}},
}};

namespace {

// A layer of a row or a line: the dye, and the pattern as the row holds it, a name no list
// knows included.
struct BannerLayer {
    std::size_t colourRow;
    std::string pattern;
};

std::optional<std::size_t> colourRowOfKey(std::string_view word) {
    const std::string key = upperAscii(word);
    for (std::size_t row = 0; row < dyeColours.size(); ++row) {
        if (dyeColours[row].key == key)
            return row;
    }
    return std::nullopt;
}

// Rows hold the names of the newest release, so that a row means the same pattern whatever
// profile writes it: the diagonals swapped names at 1.20.5.
const vocabulary::Profile &rowNames() {
    static const vocabulary::Profile newest(core::TargetServer::Mm5);
    return newest;
}

std::optional<BannerLayer> readLayerLine(std::string_view line,
                                         const vocabulary::Profile &profile) {
    const std::vector<std::string_view> words = splitWords(line);
    if (words.size() != 2)
        return std::nullopt;
    const std::optional<std::size_t> colourRow = colourRowOfKey(words[0]);
    if (!colourRow)
        return std::nullopt;
    const vocabulary::Term *pattern =
        vocabulary::find(vocabulary::List::BannerPatterns, words[1], profile);
    return BannerLayer{*colourRow, pattern ? std::string(vocabulary::keyFor(*pattern, rowNames()))
                                           : std::string(words[1])};
}

std::optional<BannerLayer> readLayerRow(const core::ListEntry &row) {
    return readLayerLine(row.text, rowNames());
}

const vocabulary::Term *patternOf(const BannerLayer &layer) {
    return vocabulary::find(vocabulary::List::BannerPatterns, layer.pattern, rowNames());
}

std::string layerLine(const BannerLayer &layer, const vocabulary::Profile &profile) {
    std::string line(dyeColours[layer.colourRow].key);
    line += ' ';
    const vocabulary::Term *pattern = patternOf(layer);
    line += pattern && vocabulary::row(*pattern, profile).available
                ? std::string(vocabulary::keyFor(*pattern, profile))
                : layer.pattern;
    return line;
}

} // namespace

bool takesBannerLayers(std::string_view itemId) {
    const std::string name = materialName(itemId);
    if (name == "shield" || name == "banner")
        return true;
    constexpr std::string_view suffix = "_banner";
    if (!name.ends_with(suffix))
        return false;
    const std::optional<std::size_t> colourRow =
        colourRowOfKey(std::string_view(name).substr(0, name.size() - suffix.size()));
    return colourRow.has_value();
}

std::optional<core::ListEntry> bannerLayerRow(int colourRow, std::string_view pattern,
                                              const vocabulary::Profile &profile) {
    if (colourRow < 0 || static_cast<std::size_t>(colourRow) >= dyeColours.size() ||
        !vocabulary::isPlainName(pattern))
        return std::nullopt;
    const std::string line = std::string(dyeColours[static_cast<std::size_t>(colourRow)].key) +
                             " " + std::string(pattern);
    return core::ListEntry{layerLine(*readLayerLine(line, profile), rowNames()), 0};
}

std::optional<core::ListEntry> bannerLayerRowFromLine(std::string_view line,
                                                      const vocabulary::Profile &profile) {
    const std::optional<BannerLayer> layer = readLayerLine(line, profile);
    if (!layer || !patternOf(*layer))
        return std::nullopt;
    return core::ListEntry{layerLine(*layer, rowNames()), 0};
}

std::optional<std::pair<std::size_t, std::string>> bannerLayerFields(const core::ListEntry &row) {
    const std::optional<BannerLayer> layer = readLayerRow(row);
    if (!layer)
        return std::nullopt;
    return std::pair(layer->colourRow, layer->pattern);
}

std::string bannerLayerListText(const core::ListEntry &row) {
    const std::optional<BannerLayer> layer = readLayerRow(row);
    if (!layer)
        return row.text;
    std::string text(dyeColours[layer->colourRow].caption);
    text += ' ';
    const vocabulary::Term *pattern = patternOf(*layer);
    text += pattern ? std::string(pattern->caption) : layer->pattern;
    return text;
}

std::optional<std::string> bannerLayerLine(const core::ListEntry &row,
                                           const vocabulary::Profile &profile) {
    const std::optional<BannerLayer> layer = readLayerRow(row);
    if (!layer)
        return std::nullopt;
    return layerLine(*layer, profile);
}

std::string buildBannerLayerBlock(const std::vector<core::ListEntry> &rows,
                                  const vocabulary::Profile &profile) {
    std::string entries;
    for (const core::ListEntry &row : rows) {
        const std::optional<std::string> line = bannerLayerLine(row, profile);
        if (!line)
            continue;
        entries += "  - ";
        entries += *line;
        entries += "\r\n";
    }
    return entries.empty() ? std::string() : "  BannerLayers:\r\n" + entries;
}

} // namespace item
