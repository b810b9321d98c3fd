// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/yaml_edit.h"
#include "core/yaml_tree.h"

namespace core::yaml {

// The tree of after, the text before with the edits made, when every edit lies within the lines
// of one entry of the top-level mapping: only that entry's lines are parsed again and the nodes
// after it moved, so saving one entry of a file of thousands costs what the entry costs. Nothing
// when the result could differ from parsing after whole, which the caller then does: edits
// outside one entry, a tree with aliases (an alias names a node by its place), a top-level
// mapping in flow style, or an entry whose lines no longer read as one entry on their own.
std::optional<Tree> reparsedEntry(const Tree &tree, std::string_view before, std::string_view after,
                                  const std::vector<TextEdit> &edits);

} // namespace core::yaml
