// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/shown_rows.h"

#include <algorithm>

#include "vocabulary/classic_rows.h"

namespace vocabulary {
namespace {

std::string_view pluginName(core::TargetServer plugin) {
    return plugin == core::TargetServer::Mm4 ? "MythicMobs 4" : "MythicMobs 5";
}

core::TargetServer otherPlugin(core::TargetServer plugin) {
    return plugin == core::TargetServer::Mm4 ? core::TargetServer::Mm5 : core::TargetServer::Mm4;
}

std::string greyed(std::string_view caption, std::string_view note) {
    return std::string(caption) + "（" + std::string(note) + "）";
}

std::string onlyIn(core::TargetServer plugin) {
    return "仅 " + std::string(pluginName(plugin));
}

// Offered rows keep their place; the others follow them, in their own order. (Not the ranges
// form: Clang 14, which builds the fuzzers, cannot compile its result with GCC 12's library.)
void offeredFirst(std::vector<ShownRow> &rows) {
    std::stable_partition(rows.begin(), rows.end(),
                          [](const ShownRow &row) { return row.offered; });
}

} // namespace

std::string unofferedNote(const Term &term, const Profile &profile) {
    if (profile.game < term.since)
        return versionText(term.since) + " 起";
    if (term.until != GameVersion{} && profile.game >= term.until)
        return versionText(term.until) + " 前";
    return onlyIn(otherPlugin(profile.plugin));
}

std::vector<ShownRow> shownRows(List list, const Profile &profile) {
    std::vector<ShownRow> shown;
    std::vector<const Term *> classic;
    if (isClassic(profile)) {
        for (const ClassicRow &row : classicRows(list)) {
            const Term *term = find(list, row.key, profile);
            classic.push_back(term);
            shown.push_back({row.key, std::string(row.caption), true, term});
        }
    }
    for (const Row &row : rows(list, profile)) {
        if (std::ranges::find(classic, row.term) != classic.end())
            continue;
        const std::string_view caption = row.caption.empty() ? row.key : row.caption;
        shown.push_back({row.key,
                         row.available ? std::string(caption)
                                       : greyed(caption, unofferedNote(*row.term, profile)),
                         row.available, row.term});
    }
    offeredFirst(shown);
    return shown;
}

ShownOptions shownOptions(const Term *entityType, const Profile &profile) {
    ShownOptions shown{{}, 0};
    std::vector<const MobOption *> classic;
    if (isClassic(profile)) {
        const std::string_view entityKey =
            entityType ? keyFor(*entityType, profile) : std::string_view();
        for (const ClassicRow &row : classicGeneralOptions()) {
            classic.push_back(findAnyOption(row.key, core::TargetServer::Mm4));
            shown.rows.push_back(
                {row.key, std::string(row.caption), true, nullptr, classic.back()});
        }
        for (const ClassicRow &row : classicEntityOptions(entityKey)) {
            const MobOption *option =
                entityType ? findOption(*entityType, row.key, profile.plugin) : nullptr;
            classic.push_back(option);
            shown.rows.push_back({row.key, std::string(row.caption), true, nullptr, option});
            ++shown.entityOptions;
        }
    }
    const std::vector<const OptionGroup *> groups =
        entityType ? optionGroupsFor(*entityType)
                   : std::vector<const OptionGroup *>{&optionGroups().front()};
    for (const OptionGroup *group : groups) {
        const bool universal = group->entityTypes.empty();
        for (const MobOption &option : group->options) {
            if (std::ranges::find(classic, &option) != classic.end())
                continue;
            const std::string_view key = optionForm(option, profile.plugin).key;
            const bool offered = !key.empty() && profile.game >= option.since;
            // On the classic profile the classic rows are all MythicMobs 4 has.
            if (offered && !classic.empty())
                continue;
            std::string caption =
                universal ? std::string(option.caption)
                          : "[" + std::string(group->caption) + "]" + std::string(option.caption);
            if (!offered) {
                const std::string note = !key.empty() ? versionText(option.since) + " 起"
                                         : !option.note.empty()
                                             ? std::string(option.note)
                                             : onlyIn(otherPlugin(profile.plugin));
                caption = greyed(caption, note);
            }
            shown.rows.push_back({key, std::move(caption), offered, nullptr, &option});
            if (offered && !universal)
                ++shown.entityOptions;
        }
    }
    offeredFirst(shown.rows);
    return shown;
}

std::vector<ShownRow> shownAiRows(AiList list, const Profile &profile) {
    std::vector<ShownRow> shown;
    std::vector<const AiSelector *> classic;
    if (isClassic(profile)) {
        for (const ClassicRow &row : classicAiRows(list)) {
            classic.push_back(findAiSelector(list, row.key));
            shown.push_back(
                {row.key, std::string(row.caption), true, nullptr, nullptr, classic.back()});
        }
    }
    for (const AiSelector &selector : aiSelectors(list)) {
        if (std::ranges::find(classic, &selector) != classic.end())
            continue;
        const std::string_view key = aiName(selector, profile.plugin);
        std::string caption(selector.caption);
        if (selector.premium)
            caption += "（Premium）";
        if (key.empty())
            caption = greyed(caption, onlyIn(otherPlugin(profile.plugin)));
        shown.push_back({key, std::move(caption), !key.empty(), nullptr, nullptr, &selector});
    }
    offeredFirst(shown);
    return shown;
}

} // namespace vocabulary
