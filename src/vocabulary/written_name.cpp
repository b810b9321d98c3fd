// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/written_name.h"

#include "vocabulary/shown_rows.h"

namespace vocabulary {
namespace {

std::string writtenAsTyped(std::string_view typed, const Profile &profile, std::string_view field,
                           const Term *term) {
    std::string note = std::string(field) + "“" + std::string(typed) + "”不在 " +
                       profileText(profile) + " 的列表中";
    if (term)
        note += "（" + unofferedNote(*term, profile) + "）";
    return note + "，已按输入写入，服务器可能无法识别。";
}

} // namespace

WrittenName writtenName(List list, std::string_view typed, const Profile &profile,
                        std::string_view field) {
    if (typed.empty())
        return {};
    const Term *term = find(list, typed, profile);
    if (term && row(*term, profile).available)
        return {std::string(keyFor(*term, profile)), {}};
    return {std::string(typed), writtenAsTyped(typed, profile, field, term)};
}

std::string unknownNameNote(List list, std::string_view typed, const Profile &profile,
                            std::string_view field) {
    if (typed.empty())
        return {};
    const Term *term = find(list, typed, profile);
    if (term && existsIn(*term, profile.game))
        return {};
    return writtenAsTyped(typed, profile, field, term);
}

} // namespace vocabulary
