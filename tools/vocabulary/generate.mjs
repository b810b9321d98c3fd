// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes src/vocabulary/generated/*.cpp: the Minecraft side of the vocabulary lists, from the
// minecraft-data package installed next to this script (npm ci) and the hand-written names in
// terms/. Run it with `npm run generate` in this folder after changing either; the build never
// runs it. For every list and every Minecraft release from 1.12 to the newest 1.21 that
// minecraft-data describes, it looks up which of a term's game ids that release has, and
// records the first release that has the term, the first that no longer has it, and the key
// Bukkit and MythicMobs read on each.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import * as entityTypes from './terms/entity_types.mjs';
import * as itemTerms from './terms/item_terms.mjs';
import {legacyMaterialNames} from './terms/legacy_materials.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const dataRoot = path.join(here, 'node_modules/minecraft-data/minecraft-data/data');
const outputDir = path.join(here, '../../src/vocabulary/generated');
const packageVersion =
    JSON.parse(fs.readFileSync(path.join(here, 'node_modules/minecraft-data/package.json'))).version;

// ---- Versions -------------------------------------------------------------------------------

const parseVersion = (text) => text.split('.').map(Number).concat([0, 0]).slice(0, 3);
const compare = (a, b) => a[0] - b[0] || a[1] - b[1] || a[2] - b[2];
const versionText = (v) => (v[2] ? v.join('.') : `${v[0]}.${v[1]}`);

const dataPaths = JSON.parse(fs.readFileSync(path.join(dataRoot, 'dataPaths.json'))).pc;
const releases = Object.keys(dataPaths)
    .filter((name) => /^1\.\d+(\.\d+)?$/.test(name))
    .map((name) => ({name, version: parseVersion(name)}))
    .filter(({version}) => version[1] >= 12 && version[1] <= 21)
    .sort((a, b) => compare(a.version, b.version));
const newest = releases[releases.length - 1];
const flattening = [1, 13, 0];   // Bukkit's materials take the game's ids
const bukkitRenames = [1, 20, 5]; // Bukkit's registries take the game's ids

const cache = new Map();
function readData(release, kind) {
  const folder = dataPaths[release.name][kind];
  const file = path.join(dataRoot, folder, `${kind}.json`);
  if (!cache.has(file)) cache.set(file, JSON.parse(fs.readFileSync(file)));
  return cache.get(file);
}

const snakeCase = (name) => name.replace(/([a-z0-9])([A-Z])/g, '$1_$2').toLowerCase();

// The ids one release has for each list, in the game's own spelling. The C++ test that reads
// minecraft-data does the same with the same names.
const idSets = {
  // minecraft-data 1.13 spells one "iron_golem}"; ids are lower case, digits and underscores.
  entity: (r) => new Set(readData(r, 'entities').map((e) => e.name.replace(/[^a-z0-9_]/g, ''))),
  enchantment: (r) => new Set(readData(r, 'enchantments').map((e) => e.name)),
  // minecraft-data names effects in camel case and calls unluck "BadLuck" in most releases.
  effect: (r) => new Set(readData(r, 'effects').map((e) =>
      e.name === 'BadLuck' ? 'unluck' : snakeCase(e.name))),
  // "generic.maxHealth", "generic.max_health" and "minecraft:max_health" are one attribute.
  attribute: (r) => new Set(readData(r, 'attributes').map((a) =>
      snakeCase(a.resource.replace(/^minecraft:/, '').replace(/^generic\./, '')))),
  item: (r) => new Set(readData(r, 'items').map((i) => i.name)),
  // The language file names every pattern but the base, which every banner has.
  pattern: (r) => {
    const ids = new Set(['base']);
    for (const key of Object.keys(readData(r, 'language'))) {
      const match = /^(?:block\.minecraft|item)\.banner\.([a-z_]+)\.white$/.exec(key);
      if (match) ids.add(match[1]);
    }
    return ids;
  },
};

const idsByRelease = {};
for (const [list, read] of Object.entries(idSets))
  idsByRelease[list] = releases.map((r) => read(r));

// ---- Terms ----------------------------------------------------------------------------------

// When a term exists and under which id, from the ids that each release has: one entry per
// unbroken run of releases that have it.
function runs(list, name, candidates) {
  const present = idsByRelease[list].map((ids) => candidates.find((id) => ids.has(id)));
  const found = [];
  for (let first = 0; first < present.length; ++first) {
    if (present[first] === undefined) continue;
    let end = first;
    while (end < present.length && present[end] !== undefined) ++end;
    const gameIds = [];
    for (let i = first; i < end; ++i)
      if (!gameIds.length || gameIds[gameIds.length - 1].id !== present[i])
        gameIds.push({since: i === first ? [0, 0, 0] : releases[i].version, id: present[i]});
    found.push({
      since: releases[first].version,
      until: end < releases.length ? releases[end].version : null,
      gameIds,
    });
    first = end;
  }
  if (!found.length) throw new Error(`${list} ${name}: no release of minecraft-data has ${candidates}`);
  return found;
}

// A term of the plugin's lists exists in one unbroken run of releases; a gap means a misspelt
// id.
function span(list, name, candidates) {
  const found = runs(list, name, candidates);
  if (found.length > 1)
    throw new Error(`${list} ${name}: missing from ${versionText(found[0].until)} and back later`);
  return found[0];
}

const both = 'Plugins::Both';
// A key read by both plugin generations from the start.
const keyFromStart = (key) => ({since: [0, 0, 0], plugins: both, key});

// Registry entries whose Bukkit name changed at 1.20.5: the old name first.
function renamedKeys(id, legacy) {
  const modern = id.toUpperCase();
  if (!legacy || legacy === modern) return [keyFromStart(modern)];
  return [keyFromStart(legacy), {since: bukkitRenames, plugins: both, key: modern}];
}

function registryTerms(list, table, oldIds = {}) {
  return Object.entries(table).map(([id, [caption, legacy]]) => {
    const when = span(list, id, [...(oldIds[id] ?? []), id]);
    const aliases = when.gameIds.map((g) => g.id);
    return {caption, ...when, keys: renamedKeys(id, legacy), aliases};
  });
}

function entityTerms() {
  const all = [...entityTypes.living, ...entityTypes.variants, ...entityTypes.nonLiving];
  return all.map((entity) => {
    const keys = entity.key4
        ? [{since: [0, 0, 0], plugins: 'Plugins::Mm4', key: entity.key4},
           {since: [0, 0, 0], plugins: 'Plugins::Mm5', key: entity.key5}]
        : [keyFromStart(entity.key5)];
    return {caption: entity.caption, ...span('entity', entity.key5, entity.ids), keys,
            aliases: entity.aliases ?? []};
  });
}

function attributeTerms() {
  return itemTerms.attributes.map((attribute) => {
    const keys = [{since: [0, 0, 0], plugins: 'Plugins::Mm5', key: attribute.key5}];
    if (attribute.key4) keys.unshift({since: [0, 0, 0], plugins: 'Plugins::Mm4', key: attribute.key4});
    const when = span('attribute', attribute.key5, attribute.ids);
    return {caption: attribute.caption, ...when, keys, aliases: when.gameIds.map((g) => g.id)};
  });
}

function enchantmentTerms() {
  const terms = registryTerms('enchantment', itemTerms.enchantments, itemTerms.enchantmentOldIds);
  for (const term of terms) {
    const id = term.gameIds[term.gameIds.length - 1].id;
    const newestWith = [...releases].reverse().find((r) => {
      const ids = readData(r, 'enchantments');
      return ids.some((e) => e.name === id);
    });
    term.highestLevel = readData(newestWith, 'enchantments').find((e) => e.name === id).maxLevel;
  }
  return terms.sort((a, b) => a.aliases.at(-1).localeCompare(b.aliases.at(-1)));
}

// Every item id any release has; named by Bukkit's 1.12 names before the flattening.
function materialTerms() {
  const legacyById = new Map();
  for (const item of readData(releases[0], 'items')) {
    legacyById.set(item.name, legacyMaterialNames[item.id] ?? item.name.toUpperCase());
  }
  const ids = new Set();
  for (const set of idsByRelease.item) for (const id of set) ids.add(id);
  ids.delete('air');
  // An id the game dropped and took again later names two materials (1.12's stone_stairs are
  // the cobblestone stairs of 1.13; 1.14 brought stone stairs): one row for each run.
  return [...ids].sort().flatMap((id) => runs('item', id, [id]).map((when) => {
    const legacy = compare(when.since, flattening) < 0 ? legacyById.get(id) : undefined;
    const keys = [];
    if (legacy) keys.push(keyFromStart(legacy));
    if (!when.until || compare(when.until, flattening) > 0)
      keys.push({since: legacy ? flattening : [0, 0, 0], plugins: both, key: id.toUpperCase()});
    return {caption: '', ...when, keys, aliases: [id]};
  }));
}

// Every id minecraft-data lists for a registry list must have its hand-written name.
function checkComplete(list, table) {
  const known = new Set(Object.keys(table));
  for (const old of Object.values(itemTerms.enchantmentOldIds)) old.forEach((id) => known.add(id));
  for (const ids of idsByRelease[list])
    for (const id of ids)
      if (!known.has(id)) throw new Error(`${list} ${id} has no caption in terms/item_terms.mjs`);
}
checkComplete('enchantment', itemTerms.enchantments);
checkComplete('effect', itemTerms.potionEffects);
checkComplete('pattern', itemTerms.bannerPatterns);

// ---- C++ ------------------------------------------------------------------------------------

const cppVersion = (v) => `{${v[0]}, ${v[1]}, ${v[2]}}`;
const cppString = (s) => JSON.stringify(s);

function writeList(file, variable, comment, terms) {
  const keys = [];
  const ids = [];
  const aliases = [];
  const rows = terms.map((term) => {
    const row = {
      keys: [keys.length, term.keys.length],
      ids: [ids.length, term.gameIds.length],
      aliases: [aliases.length, term.aliases.length],
    };
    for (const k of term.keys) keys.push(`{${cppVersion(k.since)}, ${k.plugins}, ${cppString(k.key)}}`);
    for (const g of term.gameIds) ids.push(`{${cppVersion(g.since)}, ${cppString(g.id)}}`);
    for (const a of term.aliases) aliases.push(cppString(a));
    const until = term.until ? cppVersion(term.until) : '{}';
    return `    {${cppString(term.caption)}, ${cppVersion(term.since)}, ${until}, ` +
        `{keys + ${row.keys[0]}, ${row.keys[1]}}, {ids + ${row.ids[0]}, ${row.ids[1]}}, ` +
        `{aliases + ${row.aliases[0]}, ${row.aliases[1]}}, ${term.highestLevel ?? 0}},`;
  });
  const text = `// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Generated by tools/vocabulary/generate.mjs from minecraft-data ${packageVersion} and
// tools/vocabulary/terms/; do not edit, run \`npm run generate\` in tools/vocabulary instead.
// ${comment}
// clang-format off
#include "vocabulary/term_lists.h"

namespace vocabulary::generated {
namespace {

constexpr Spelling keys[] = {
${keys.map((k) => `    ${k},`).join('\n')}
};

constexpr GameId ids[] = {
${ids.map((k) => `    ${k},`).join('\n')}
};

constexpr std::string_view aliases[] = {
${aliases.length ? aliases.map((k) => `    ${k},`).join('\n') : '    {},'}
};

constexpr Term rows[] = {
${rows.join('\n')}
};

} // namespace

const std::span<const Term> ${variable} = rows;

} // namespace vocabulary::generated
// clang-format on
`;
  fs.writeFileSync(path.join(outputDir, file), text);
  console.log(`${file}: ${terms.length} rows`);
}

function writeVersions() {
  const text = `// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Generated by tools/vocabulary/generate.mjs from minecraft-data ${packageVersion}; do not edit.
#pragma once

#include "vocabulary/game_version.h"

namespace vocabulary::generated {

// The newest Minecraft 1.21 release minecraft-data describes.
inline constexpr GameVersion newestRelease${cppVersion(newest.version)};

} // namespace vocabulary::generated
`;
  fs.writeFileSync(path.join(outputDir, 'newest_release.h'), text);
}

fs.mkdirSync(outputDir, {recursive: true});
writeList('entity_types.cpp', 'entityTypes',
          'The mob types MythicMobs spawns (its wiki\'s Mobs/Types page), living first.',
          entityTerms());
writeList('enchantments.cpp', 'enchantments', 'Enchantments, by the game\'s id.',
          enchantmentTerms());
writeList('potion_effects.cpp', 'potionEffects', 'Potion effects, in the game\'s order.',
          registryTerms('effect', itemTerms.potionEffects));
writeList('attributes.cpp', 'attributes',
          'Item attributes, in the order of the wiki\'s Items/Attributes page.', attributeTerms());
writeList('banner_patterns.cpp', 'bannerPatterns', 'Banner patterns, in Bukkit\'s order.',
          registryTerms('pattern', itemTerms.bannerPatterns));
writeList('materials.cpp', 'materials', 'Item materials, by the game\'s id.', materialTerms());
writeVersions();
console.log(`releases ${releases[0].name} to ${newest.name}`);
