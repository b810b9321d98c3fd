// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/yaml_entry.h"

// Whole entries taken out of a file's text or copied from it, every other byte left as it is.
namespace document {

// The text without the entry: its key's line through its value's last line, with the comment
// lines indented under it that follow (they read as part of it). The blank lines that kept it
// apart go with it only where they would otherwise double up: those after it when it is first
// or a blank line stands before it, those before it when it is last. Nothing when the entry
// shares a line with something that stays (a flow mapping: "{A: 1, B: 2}").
std::optional<std::string> withoutEntry(std::string_view text, const core::yaml::Entry &entry);

// The entry's lines, as the file holds them, under another key (written as it is to stand,
// quoted where it must be); an anchor on the old key is not carried over. Nothing when the
// entry shares a line with something else.
std::optional<std::string> copyOfEntry(std::string_view text, const core::yaml::Entry &entry,
                                       std::string_view writtenKey);

} // namespace document
