// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/yaml_tree.h"

// A server's MythicMobs folder as the plugin loads it: which files it reads as mobs, items,
// skills, drop tables and random spawns, and the entries each holds, read from the files'
// texts alone. Reading the files from disk is storage's part (storage/folder_reading.h).
namespace folder {

enum class Kind : std::uint8_t { Mob, Item, Skill, DropTable, RandomSpawn };

inline constexpr std::array<Kind, 5> allKinds = {Kind::Mob, Kind::Item, Kind::Skill,
                                                 Kind::DropTable, Kind::RandomSpawn};

// 怪物, 物品, 技能, 掉落表, 随机刷怪.
std::string_view kindCaption(Kind kind);

// The kind of entries the plugin reads from the file at a path relative to the MythicMobs
// folder (parts joined by '/' or '\'), or nothing for a file it does not read as one of them.
// A .yml file below Mobs, Items, Skills, DropTables or RandomSpawns, at any depth, in the
// folder itself or in Packs/<pack>/; or below Packs/<pack>/files, named <name>.<kind>.yml.
// Folder names are matched without regard to case, as the servers whose packs keep "mobs" and
// "items" load them.
std::optional<Kind> kindOfPath(std::string_view relativePath);

// A file as read from disk: its text in UTF-8 (storage decodes GBK), or why it could not be
// read.
struct SourceFile {
    std::string path; // relative to the MythicMobs folder, parts joined by '/'
    std::string text;
    std::string readError; // for the user; set when the file could not be read
};

// Why the server refuses a whole file, and where: line and column from 1, 0 where there is no
// place (the file could not be read).
struct FileError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message; // in Chinese
};

struct ConfigFile {
    std::string path;
    Kind kind = Kind::Mob;
    std::string text;
    core::yaml::Tree tree;
    core::yaml::LineIndex lines{std::string_view()};
    std::optional<FileError> error; // the server loads nothing of the file
};

// One top-level key of a file that has a value, as the server reads it.
struct Entry {
    Kind kind = Kind::Mob;
    std::uint32_t file = 0; // index into Folder::files
    std::size_t line = 0;   // of the key, from 1
    std::string identifier; // the key as the server reads it: "yes" is "true", "a.b" is "a"
    std::string display;    // Display without colour codes
    std::string type;       // a mob's Type, an item's Material or Id, a random spawn's Type
    core::yaml::NodeId key = 0;
    core::yaml::NodeId value = 0;
    // False when a later key of the same name in the file replaces this one (the server's
    // reader keeps the last), or removes it, having no value: the line of that key.
    bool kept = true;
    std::size_t replacedAt = 0;
    bool removed = false;
    // The key holds a ".", which the server reads as a nested section: identifier is the part
    // before it.
    bool dotted = false;
};

struct Folder {
    std::vector<ConfigFile> files; // the files the plugin reads, in order of path
    std::vector<Entry> entries;    // by file, then in the order of the keys
};

// The value of the entry's key, looked up as the server does (the last of equal keys, then what
// "<<" merges in); past the file's tree when the entry has no such key or is no mapping.
core::yaml::NodeId entryField(const ConfigFile &file, const Entry &entry, std::string_view key);

// A reading of a folder followed from another thread: how many files each step has done, and
// the request to stop early, after which each step returns what it has, to be thrown away.
struct Progress {
    std::atomic<std::size_t> found{0}; // files the plugin reads, found below the folder
    std::atomic<std::size_t> read{0};  // of those, read from disk
    std::atomic<std::size_t> parsed{0};
    std::atomic<bool> cancelled{false};
};

// Reads every file the plugin reads (others are left out) with the server's YAML reader, on up
// to threads threads (0: as many as the machine has, at most eight), counting the files parsed
// in progress when given.
Folder buildFolder(std::vector<SourceFile> files, unsigned threads = 0,
                   Progress *progress = nullptr);

// The text a reader sees of a Display: & and § codes (&c, &l, &x&f&f…), &#RRGGBB, MiniMessage
// colour and style tags (<red>, <#ff0000>, <gradient:…>, </bold>…) removed, the plugin's
// special characters (<&sp>, <&sq>, <&heart>…) put in; placeholders such as <caster.hp> stay.
std::string stripColourCodes(std::string_view text);

// The entries whose identifier, Display, type or file holds every word of the query, compared
// without regard to ASCII case; every entry for an empty query. Indexes into folder.entries.
std::vector<std::uint32_t> findEntries(const Folder &folder, std::string_view query);

} // namespace folder
