// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace testsupport::json {

// A JSON value, enough to read minecraft-data's files.
struct Value {
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    const std::string *text() const { return std::get_if<std::string>(&data); }
    const Array *array() const { return std::get_if<Array>(&data); }
    const Object *object() const { return std::get_if<Object>(&data); }
    // The member of an object by name; nullptr when there is none or this is no object.
    const Value *member(std::string_view name) const;
};

// Throws std::runtime_error naming the offset of the first fault.
Value parse(std::string_view text);

// The file parsed; throws std::runtime_error when it cannot be read or parsed.
Value readFile(const std::string &path);

} // namespace testsupport::json
