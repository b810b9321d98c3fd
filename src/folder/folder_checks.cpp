// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder/folder_checks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "folder/reference_lines.h"
#include "folder/text_match.h"

namespace folder {
namespace {

using core::yaml::NodeId;
using core::yaml::NodeKind;

std::size_t kindIndex(Kind kind) {
    return static_cast<std::size_t>(kind);
}

std::string quoted(std::string_view name) {
    return "“" + std::string(name) + "”";
}

// The names every kind of entry has on the server, as written and in lower case: those of the
// entries each file keeps.
class NameIndex {
  public:
    explicit NameIndex(const Folder &folder) {
        for (const Entry &entry : folder.entries) {
            if (!entry.kept)
                continue;
            names_[kindIndex(entry.kind)].insert(entry.identifier);
            lowered_[kindIndex(entry.kind)].emplace(asciiLower(entry.identifier), entry.identifier);
        }
    }

    bool has(Kind kind, std::string_view name) const {
        return names_[kindIndex(kind)].contains(name);
    }

    // A name of the kind that differs from the given one only in ASCII case.
    std::optional<std::string_view> inOtherCase(Kind kind, std::string_view name) const {
        const auto &lowered = lowered_[kindIndex(kind)];
        if (const auto found = lowered.find(asciiLower(name)); found != lowered.end())
            return found->second;
        return std::nullopt;
    }

  private:
    std::array<std::unordered_set<std::string_view>, allKinds.size()> names_;
    std::array<std::unordered_map<std::string, std::string_view>, allKinds.size()> lowered_;
};

class Checker {
  public:
    Checker(const Folder &folder, const NameTest &isVanillaMaterial,
            const NameTest &isVanillaEntityType)
        : folder_(folder), names_(folder), isVanillaMaterial_(isVanillaMaterial),
          isVanillaEntityType_(isVanillaEntityType) {}

    std::vector<Problem> run() {
        for (std::uint32_t i = 0; i < folder_.files.size(); ++i)
            checkFile(i);
        checkDuplicates();
        for (const Entry &entry : folder_.entries)
            if (entry.kept && !entry.dotted)
                checkEntry(entry);
        std::stable_sort(problems_.begin(), problems_.end(), [](const Placed &a, const Placed &b) {
            return a.file != b.file ? a.file < b.file : a.problem.line < b.problem.line;
        });
        std::vector<Problem> problems;
        problems.reserve(problems_.size());
        for (Placed &placed : problems_)
            problems.push_back(std::move(placed.problem));
        return problems;
    }

  private:
    struct Placed {
        std::uint32_t file;
        Problem problem;
    };

    void add(std::uint32_t file, std::size_t line, std::string_view entry, ProblemKind kind,
             std::string message) {
        problems_.push_back({file, Problem{folder_.files[file].path, line, std::string(entry), kind,
                                           std::move(message)}});
    }

    void checkFile(std::uint32_t index) {
        const ConfigFile &file = folder_.files[index];
        if (!file.error)
            return;
        std::string message =
            "服务器无法读取这个文件，其中的内容都不会加载：" + file.error->message;
        if (file.error->column > 0)
            message += "（第" + std::to_string(file.error->column) + "列）";
        add(index, file.error->line, {}, ProblemKind::UnreadableFile, std::move(message));
    }

    std::string place(const Entry &entry) const {
        return folder_.files[entry.file].path + ":" + std::to_string(entry.line);
    }

    void checkDuplicates() {
        // Within a file the reader keeps the last of equal keys.
        for (const Entry &entry : folder_.entries) {
            if (entry.kept)
                continue;
            add(entry.file, entry.line, entry.identifier, ProblemKind::DuplicateEntry,
                std::string(kindCaption(entry.kind)) + quoted(entry.identifier) + "在本文件第" +
                    std::to_string(entry.replacedAt) +
                    (entry.removed ? "行又写了一次，却没有内容：服务器因此删掉了这个名称，"
                                     "这里的内容也不会加载"
                                   : "行又定义了一次：服务器只读取后面的那个，这里的内容不起作用"));
        }
        // Across files the plugin keeps one, and its documentation does not say which.
        // Kept entries are one a name in each file.
        std::map<std::pair<Kind, std::string_view>, std::vector<const Entry *>> byName;
        for (const Entry &entry : folder_.entries)
            if (entry.kept && !entry.dotted)
                byName[{entry.kind, entry.identifier}].push_back(&entry);
        for (auto &[key, entries] : byName) {
            if (entries.size() < 2)
                continue;
            for (const Entry *entry : entries) {
                // A few places are enough to find the others.
                constexpr std::size_t shown = 5;
                std::string others;
                std::size_t listed = 0;
                for (const Entry *other : entries) {
                    if (other == entry || listed++ >= shown)
                        continue;
                    others += others.empty() ? "" : "、";
                    others += place(*other);
                }
                if (entries.size() - 1 > shown)
                    others += "等" + std::to_string(entries.size() - 1) + "处";
                add(entry->file, entry->line, entry->identifier, ProblemKind::DuplicateEntry,
                    std::string(kindCaption(key.first)) + quoted(key.second) +
                        "在别的文件中也有定义（" + others +
                        "）：名称必须唯一，服务器只会使用其中一个，无法确定是哪一个");
            }
        }
        for (const Entry &entry : folder_.entries) {
            if (!entry.dotted)
                continue;
            const ConfigFile &file = folder_.files[entry.file];
            const std::string written(file.tree.scalar(file.text, entry.key));
            add(entry.file, entry.line, entry.identifier, ProblemKind::DottedName,
                "名称" + quoted(written) + "含有“.”：服务器会把它读成" + quoted(entry.identifier) +
                    "下的一层，而不是一个名为" + quoted(written) + "的" +
                    std::string(kindCaption(entry.kind)) + "；请去掉名称中的“.”");
        }
    }

    // The scalars of the entry's list under key, with their lines.
    template <class Visit>
    void forListItems(const Entry &entry, std::string_view key, Visit visit) const {
        const ConfigFile &file = folder_.files[entry.file];
        const core::yaml::Tree &tree = file.tree;
        const NodeId field = entryField(file, entry, key);
        if (field >= tree.size())
            return;
        const NodeId list = tree.target(field);
        if (tree.node(list).kind != NodeKind::Sequence)
            return;
        NodeId item = tree.firstChild(list);
        for (std::uint32_t i = 0; i < tree.node(list).children; ++i) {
            if (tree.node(tree.target(item)).kind == NodeKind::Scalar)
                visit(tree.scalar(file.text, item), file.lines.line(tree.node(item).begin));
            item = tree.nextSibling(item);
        }
    }

    std::string caseHint(Kind kind, std::string_view name) const {
        if (const std::optional<std::string_view> other = names_.inOtherCase(kind, name))
            return "（有大小写不同的" + std::string(kindCaption(kind)) + quoted(*other) +
                   "，名称区分大小写）";
        return {};
    }

    void checkSkills(const Entry &entry) {
        forListItems(entry, "Skills", [&](std::string_view line, std::size_t at) {
            const std::optional<std::string_view> skill = calledMetaskill(line);
            if (!skill || names_.has(Kind::Skill, *skill))
                return;
            add(entry.file, at, entry.identifier, ProblemKind::UnknownSkill,
                "调用的技能" + quoted(*skill) + "不存在：没有哪个技能文件定义了它" +
                    caseHint(Kind::Skill, *skill));
        });
    }

    // Whether a drop or equipment name is found; the hint names a custom entry in other case.
    bool dropFound(const DropName &drop, std::string &hint) const {
        if (isVanillaMaterial_(drop.name))
            return true;
        if (drop.materialOnly)
            return false;
        if (names_.has(Kind::Item, drop.name) || names_.has(Kind::DropTable, drop.name))
            return true;
        hint = caseHint(Kind::Item, drop.name);
        if (hint.empty())
            hint = caseHint(Kind::DropTable, drop.name);
        return false;
    }

    void checkDrops(const Entry &entry, std::string_view key, ProblemKind kind,
                    std::string_view what) {
        forListItems(entry, key, [&](std::string_view line, std::size_t at) {
            const std::optional<DropName> drop = droppedName(line);
            std::string hint;
            // name{…} may be an add-on's drop type: only a name the folder or the server knows
            // is sure to be an item.
            if (!drop || drop->inlineOptions || dropFound(*drop, hint))
                return;
            std::string message = drop->materialOnly
                                      ? std::string(what) +
                                            quoted("minecraft:" + std::string(drop->name)) +
                                            "不是原版物品"
                                      : std::string(what) + quoted(drop->name) +
                                            "不存在：既不是自定义物品或掉落表，也不是原版物品";
            add(entry.file, at, entry.identifier, kind, message + hint);
        });
    }

    void checkSpawn(const Entry &entry) {
        const ConfigFile &file = folder_.files[entry.file];
        const NodeId type = entryField(file, entry, "Type");
        if (type >= file.tree.size())
            return;
        const std::size_t at = file.lines.line(file.tree.node(type).begin);
        for (const std::string_view mob : spawnedMobs(entry.type)) {
            if (names_.has(Kind::Mob, mob) || isVanillaEntityType_(mob))
                continue;
            add(entry.file, at, entry.identifier, ProblemKind::UnknownMob,
                "刷出的怪物" + quoted(mob) + "不存在：既不是自定义怪物，也不是原版生物" +
                    caseHint(Kind::Mob, mob));
        }
    }

    void checkEntry(const Entry &entry) {
        switch (entry.kind) {
        case Kind::Mob:
            checkSkills(entry);
            checkDrops(entry, "Drops", ProblemKind::UnknownDrop, "掉落物");
            checkDrops(entry, "Equipment", ProblemKind::UnknownEquipment, "装备");
            break;
        case Kind::Skill:
        case Kind::Item:
            checkSkills(entry);
            break;
        case Kind::DropTable:
            checkDrops(entry, "Drops", ProblemKind::UnknownDrop, "掉落物");
            break;
        case Kind::RandomSpawn:
            checkSpawn(entry);
            break;
        }
    }

    const Folder &folder_;
    NameIndex names_;
    const NameTest &isVanillaMaterial_;
    const NameTest &isVanillaEntityType_;
    std::vector<Placed> problems_;
};

} // namespace

std::string_view problemCode(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::UnreadableFile:
        return "unreadable-file";
    case ProblemKind::UnknownSkill:
        return "unknown-skill";
    case ProblemKind::UnknownDrop:
        return "unknown-drop";
    case ProblemKind::UnknownEquipment:
        return "unknown-equipment";
    case ProblemKind::UnknownMob:
        return "unknown-mob";
    case ProblemKind::DuplicateEntry:
        return "duplicate-entry";
    case ProblemKind::DottedName:
        return "dotted-name";
    }
    return {};
}

std::vector<Problem> checkFolder(const Folder &folder, const NameTest &isVanillaMaterial,
                                 const NameTest &isVanillaEntityType) {
    return Checker(folder, isVanillaMaterial, isVanillaEntityType).run();
}

} // namespace folder
