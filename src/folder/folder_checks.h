// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "folder/folder_model.h"

// What a folder's entries name that the server will not find, and what it will not load.
namespace folder {

enum class ProblemKind : std::uint8_t {
    UnreadableFile,   // the server loads nothing of the file
    UnknownSkill,     // a skill line runs a metaskill no Skills file defines
    UnknownDrop,      // a drop names no item, drop table or material
    UnknownEquipment, // equipment names no item, drop table or material
    UnknownMob,       // a random spawn names no mob or entity type
    DuplicateEntry,   // another entry of the kind has the name
    DottedName,       // the server reads the name as a nested section
};

// A stable name for tools: "unreadable-file", "unknown-skill"…
std::string_view problemCode(ProblemKind kind);

struct Problem {
    std::string file;  // relative to the MythicMobs folder
    std::size_t line;  // from 1; 0 where there is no line (the file could not be read)
    std::string entry; // the identifier of the entry it is in, empty for a whole file
    ProblemKind kind;
    std::string message; // in Chinese
};

using NameTest = std::function<bool(std::string_view)>;

// Every problem of the folder, by file and line. A name a line gives is looked for among the
// entries of the files the server loads, as written (the plugin's names are case-sensitive);
// isVanillaMaterial and isVanillaEntityType answer for the vanilla names a drop, equipment or
// random spawn may give instead. A line whose form is not known gives no problem.
std::vector<Problem> checkFolder(const Folder &folder, const NameTest &isVanillaMaterial,
                                 const NameTest &isVanillaEntityType);

} // namespace folder
