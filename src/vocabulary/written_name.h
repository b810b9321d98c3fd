// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "vocabulary/profile.h"
#include "vocabulary/vocabulary.h"

namespace vocabulary {

// How a name chosen or typed for a list is written for a profile.
struct WrittenName {
    std::string name; // the profile's key of the term, or the text as typed
    std::string note; // empty, or why the text is written as typed, naming the field
};

// A name of a term the profile offers is written as the profile's key ("sharpness" or
// "DAMAGE_ALL" on 1.21 give SHARPNESS); any other text as typed, never dropped or replaced,
// with a note that names the field ("怪物类型").
WrittenName writtenName(List list, std::string_view typed, const Profile &profile,
                        std::string_view field);

// For fields the server reads however they are spelt, such as item ids: empty when the text
// names a term the profile's release has, else the note that it is written as typed.
std::string unknownNameNote(List list, std::string_view typed, const Profile &profile,
                            std::string_view field);

} // namespace vocabulary
