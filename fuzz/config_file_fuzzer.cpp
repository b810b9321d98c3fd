// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/yaml_tree.h"
#include "document/config_file.h"
#include "item/item_entry.h"
#include "mob/mob_entry.h"

namespace {

// Tells what failed and the input that shows it.
void fail(const char *what, std::string_view input) {
    std::fprintf(stderr, "config file: %s\n%.*s\n", what, int(input.size()), input.data());
    std::abort();
}

// Whether the tree a file keeps after an edit is the tree a whole parse gives: saving one entry
// parses only that entry again.
bool sameAsWholeParse(const document::ConfigFile &file) {
    const auto whole = core::yaml::parse(file.text());
    if (!std::holds_alternative<core::yaml::Tree>(whole))
        return false;
    const core::yaml::Tree &expected = std::get<core::yaml::Tree>(whole);
    const core::yaml::Tree &held = file.tree();
    if (expected.size() != held.size())
        return false;
    for (core::yaml::NodeId id = 0; id < expected.size(); ++id) {
        const core::yaml::Node &a = expected.node(id);
        const core::yaml::Node &b = held.node(id);
        if (a.begin != b.begin || a.end != b.end || a.propsBegin != b.propsBegin ||
            a.indicator != b.indicator || a.subtree != b.subtree || a.kind != b.kind ||
            a.style != b.style ||
            (a.kind == core::yaml::NodeKind::Scalar &&
             expected.scalar(file.text(), id) != held.scalar(file.text(), id)))
            return false;
    }
    return true;
}

// An entry read into the sheet and saved unedited asks for no edit; with one value changed the
// file still loads, the entry shows the new value, and the tree is the one a whole parse gives.
template <typename Read, typename Edits, typename Change, typename Changed>
void checkEntry(const document::ConfigFile &file, const core::yaml::Entry &entry, Read read,
                Edits edits, Change change, Changed changed) {
    auto sheet = read(entry);
    const core::yaml::EntryEdits unedited = edits(entry, sheet);
    if (unedited.ready() && !unedited.edits.empty())
        fail("an unedited save would change the file", file.text());
    change(sheet);
    const core::yaml::EntryEdits edited = edits(entry, sheet);
    if (!edited.ready())
        return; // refused with a reason, which is allowed
    auto result = file.edited(edited.edits);
    if (!std::holds_alternative<document::ConfigFile>(result))
        fail("an edit made a file the server cannot read", file.text());
    const document::ConfigFile &after = std::get<document::ConfigFile>(result);
    if (!sameAsWholeParse(after))
        fail("the tree after an edit is not the tree of the edited text", file.text());
    const auto again = after.find(file.nameOf(entry));
    if (!again || !changed(read(*again)))
        fail("the edited value does not read back", file.text());
}

// Files reach the document layer decoded: GBK converted, anything else refused unless it is
// UTF-8. Bytes that are not stand for no file.
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0E ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x02)
                return false;
        i += length;
    }
    return true;
}

} // namespace

// Any bytes as a config file: what opens saves back unedited without a change, and edits keep
// it a file the server reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    if (!validUtf8(text))
        return 0;
    auto parsed = document::ConfigFile::parse(std::move(text));
    const auto *file = std::get_if<document::ConfigFile>(&parsed);
    if (!file)
        return 0;
    const auto target = core::TargetServer::Mm5;
    std::size_t checked = 0;
    for (const core::yaml::Entry &entry : file->entries()) {
        if (++checked > 4)
            break;
        checkEntry(
            *file, entry, [&](const core::yaml::Entry &e) { return mob::readMobEntry(e, target); },
            [&](const core::yaml::Entry &e, const mob::MobEntry &mob) {
                return mob::mobEntryEdits(e, mob.sheet, mob.entityTypeKey, target);
            },
            [](mob::MobEntry &mob) { mob.sheet.health = "77"; },
            [](const mob::MobEntry &mob) { return mob.sheet.health == "77"; });
        checkEntry(
            *file, entry,
            [&](const core::yaml::Entry &e) { return item::readItemEntry(e, target); },
            [&](const core::yaml::Entry &e, const item::ItemEntry &item) {
                return item::itemEntryEdits(e, item.sheet, target);
            },
            [](item::ItemEntry &item) { item.sheet.displayName = "&c火焰"; },
            [](const item::ItemEntry &item) { return item.sheet.displayName == "&c火焰"; });
    }
    return 0;
}
