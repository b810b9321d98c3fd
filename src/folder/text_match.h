// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Comparisons of UTF-8 texts where only ASCII letters have a case, as in the plugin's names.
namespace folder {

inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

inline std::string asciiLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

// Whether the text holds the needle, which must be in lower case already.
inline bool containsIgnoringAsciiCase(std::string_view text, std::string_view lowerNeedle) {
    if (lowerNeedle.empty())
        return true;
    return std::search(text.begin(), text.end(), lowerNeedle.begin(), lowerNeedle.end(),
                       [](char x, char y) { return lowerAscii(x) == y; }) != text.end();
}

// The words of a text split at spaces, tabs and ideographic spaces (U+3000).
inline std::vector<std::string_view> splitWords(std::string_view text) {
    constexpr std::string_view ideographicSpace = "\u3000";
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size();) {
        std::size_t gap = 0;
        if (i == text.size() || text[i] == ' ' || text[i] == '\t')
            gap = 1;
        else if (text.substr(i).starts_with(ideographicSpace))
            gap = ideographicSpace.size();
        if (gap == 0) {
            ++i;
            continue;
        }
        if (i > start)
            words.push_back(text.substr(start, i - start));
        i += gap;
        start = i;
    }
    return words;
}

} // namespace folder
