// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "support/server_reader.h"

namespace testsupport {

// What the server makes of a UTF-8 text according to the project's own parser: the same form
// of answer readAsServer gives (the error is the parser's message), so the two can be compared
// leaf by leaf. Values are built the way the server's reader builds them: YAML 1.1 scalars,
// duplicate keys keeping the last, merge keys, a "." in a key naming a nested section.
ServerTree modelServerTree(std::string_view text);

// Whether two answers agree: both rejected, or the same paths and types in the same order, with
// the same values (numbers compared as numbers, dates by type only).
bool sameServerTree(const ServerTree &a, const ServerTree &b, std::string *difference = nullptr);

} // namespace testsupport
