// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/vocabulary.h"

#include <algorithm>

#include "vocabulary/names.h"
#include "vocabulary/term_lists.h"

namespace vocabulary {
namespace {

// A name as a config may hold it: surrounding blanks and the game's namespace do not count.
std::string_view bareName(std::string_view name) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    constexpr std::string_view nameSpace = "minecraft:";
    if (name.size() > nameSpace.size() && sameName(name.substr(0, nameSpace.size()), nameSpace))
        name.remove_prefix(nameSpace.size());
    return name;
}

template <class Names> const Term *firstNamed(std::span<const Term> list, Names names) {
    for (const Term &term : list)
        if (names(term))
            return &term;
    return nullptr;
}

} // namespace

std::span<const Term> terms(List list) {
    switch (list) {
    case List::EntityTypes:
        return generated::entityTypes;
    case List::Enchantments:
        return generated::enchantments;
    case List::PotionEffects:
        return generated::potionEffects;
    case List::Attributes:
        return generated::attributes;
    case List::BannerPatterns:
        return generated::bannerPatterns;
    case List::Materials:
        return generated::materials;
    }
    return {};
}

bool existsIn(const Term &term, GameVersion version) {
    return version >= term.since && (term.until == GameVersion{} || version < term.until);
}

std::string_view keyFor(const Term &term, const Profile &profile) {
    std::string_view key;
    for (const Spelling &spelling : term.keys)
        if (spelling.since <= profile.game && includes(spelling.plugins, profile.plugin))
            key = spelling.key;
    return key;
}

std::string_view gameIdFor(const Term &term, GameVersion version) {
    if (!existsIn(term, version))
        return {};
    std::string_view id;
    for (const GameId &gameId : term.gameIds)
        if (gameId.since <= version)
            id = gameId.id;
    return id;
}

Row row(const Term &term, const Profile &profile) {
    const std::string_view key = keyFor(term, profile);
    return {&term,      key,       term.caption, !key.empty() && existsIn(term, profile.game),
            term.since, term.until};
}

std::vector<Row> rows(List list, const Profile &profile) {
    std::vector<Row> result;
    const std::span<const Term> all = terms(list);
    result.reserve(all.size());
    for (const Term &term : all)
        result.push_back(row(term, profile));
    return result;
}

const Term *find(List list, std::string_view name, const Profile &profile) {
    name = bareName(name);
    if (name.empty())
        return nullptr;
    const std::span<const Term> all = terms(list);
    const auto is = [name](std::string_view candidate) { return sameName(candidate, name); };
    // A key the profile writes for a term its release has comes first: on 1.12 DEAD_BUSH is
    // the dead bush of 1.12, not the one of 1.13 that was named so from the start.
    if (const Term *term = firstNamed(all, [&](const Term &t) {
            return existsIn(t, profile.game) && is(keyFor(t, profile));
        }))
        return term;
    if (const Term *term = firstNamed(all, [&](const Term &t) { return is(keyFor(t, profile)); }))
        return term;
    if (const Term *term = firstNamed(
            all, [&](const Term &t) { return std::ranges::any_of(t.keys, is, &Spelling::key); }))
        return term;
    if (const Term *term =
            firstNamed(all, [&](const Term &t) { return std::ranges::any_of(t.aliases, is); }))
        return term;
    return firstNamed(
        all, [&](const Term &t) { return std::ranges::any_of(t.gameIds, is, &GameId::id); });
}

} // namespace vocabulary
