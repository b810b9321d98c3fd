// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "folder/folder_checks.h"

// The problems of a folder as `veltrane --check` prints them, in UTF-8.
namespace folder {

// One line per problem, "file:line: message" ("file: message" where there is no line), the
// way compilers report, so that editors can jump to the place.
std::string problemLines(const std::vector<Problem> &problems);

// A JSON array of objects {"file", "line", "entry", "kind", "message"}, kind being
// problemCode(); "[]" when there is none.
std::string problemJson(const std::vector<Problem> &problems);

} // namespace folder
