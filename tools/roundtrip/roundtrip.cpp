// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// veltrane_roundtrip <folder> [--mm4]: opens every entry of every mob and item file below the
// folder the way the windows do, saves it back unedited and with one value changed, and tells per
// file whether the unedited save kept every byte, whether the edit changed only its own line and
// whether the server's reader still reads the file as before, but for that value. Exits 1 when
// any of that fails, 2 when the server's reader cannot run (1 where it must: see
// serverReaderRequired).

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "item/item_entry.h"
#include "mob/mob_entry.h"
#include "storage/opened_file.h"
#include "support/server_reader.h"

namespace {

enum class Kind { Mob, Item };

// Mobs and items are told apart by the folder they are in, as the plugin does.
std::optional<Kind> kindOf(const QString &relativePath) {
    for (const QString &part : relativePath.toLower().split(QLatin1Char('/'))) {
        if (part == QLatin1String("mobs"))
            return Kind::Mob;
        if (part == QLatin1String("items"))
            return Kind::Item;
    }
    return std::nullopt;
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

std::vector<std::string> linesOf(const QByteArray &bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : bytes) {
        line += c;
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

// Whether after differs from before in exactly one line: one replaced, or one added.
bool differsInOneLine(const QByteArray &before, const QByteArray &after) {
    const std::vector<std::string> a = linesOf(before);
    const std::vector<std::string> b = linesOf(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const std::size_t removed = a.size() - head - tail;
    const std::size_t added = b.size() - head - tail;
    // A last line without a line end that gets a line after it changes too.
    const bool lastLineEnded = removed == 1 && added == 2 && head + 1 == a.size() &&
                               b[head].substr(0, a[head].size()) == a[head];
    return (removed <= 1 && added == 1) || lastLineEnded;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Whether the server reads the same, but for the leaf at except (compared in any case) and the
// count of keys of its section, which a key added changes.
bool sameTree(const testsupport::ServerTree &a, const testsupport::ServerTree &b,
              const std::string &except) {
    if (!a.loaded() || !b.loaded())
        return false;
    const std::string section = except.substr(0, except.rfind('.'));
    const auto kept = [&](const testsupport::ServerTree &tree) {
        std::vector<const testsupport::ServerLeaf *> leaves;
        for (const testsupport::ServerLeaf &leaf : tree.leaves)
            if (except.empty() || (lowered(leaf.path) != except && lowered(leaf.path) != section))
                leaves.push_back(&leaf);
        return leaves;
    };
    const auto left = kept(a);
    const auto right = kept(b);
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const testsupport::ServerLeaf *x, const testsupport::ServerLeaf *y) {
                          return x->path == y->path && x->type == y->type && x->value == y->value;
                      });
}

// The edits for the entry: as read when edited is false, else with one value changed (a mob's
// Health, an item's Display). key: the changed value's key.
core::yaml::EntryEdits editsOf(Kind kind, const core::yaml::Entry &entry, bool edited,
                               core::TargetServer target, std::string &key) {
    if (kind == Kind::Mob) {
        mob::MobEntry read = mob::readMobEntry(entry, target);
        key = "health";
        if (edited) {
            const bool whole = !read.sheet.health.empty() &&
                               std::all_of(read.sheet.health.begin(), read.sheet.health.end(),
                                           [](unsigned char c) { return std::isdigit(c); });
            read.sheet.health = whole ? std::to_string(std::stoll(read.sheet.health) + 1) : "1";
        }
        return mob::mobEntryEdits(entry, read.sheet, read.entityTypeKey, target);
    }
    item::ItemEntry read = item::readItemEntry(entry, target);
    key = "display";
    if (edited)
        read.sheet.displayName += "改";
    return item::itemEntryEdits(entry, read.sheet, target);
}

struct EntryResult {
    bool unchanged = false;
    bool oneLine = false;
    bool serverSame = false;
};

// Saves one entry of a copy of the file; nothing when it cannot be opened or saved.
std::optional<QByteArray> save(const QString &copy, const QByteArray &original, Kind kind,
                               std::size_t index, bool edited, core::TargetServer target,
                               std::string &changedPath) {
    writeAll(copy, original);
    auto opened = storage::openConfigFile(copy, target);
    if (!std::holds_alternative<storage::OpenOutcome>(opened))
        return std::nullopt;
    storage::OpenedFile file = std::get<storage::OpenOutcome>(std::move(opened)).file;
    document::EntryName name = file.file.nameOf(file.file.entries()[index]);
    std::string key;
    const storage::SaveOutcome outcome =
        storage::saveOpenedEntry(file, name,
                                 [&](const core::yaml::Entry &entry, const document::ConfigFile &,
                                     bool) -> std::optional<core::yaml::EntryEdits> {
                                     return editsOf(kind, entry, edited, target, key);
                                 },
                                 {});
    if (outcome.refusal) {
        std::fprintf(stderr, "  %s: %s\n", name.name.c_str(),
                     outcome.refusal->text.toStdString().c_str());
        return std::nullopt;
    }
    changedPath = lowered(name.name + "." + key);
    return readAll(copy);
}

} // namespace

int main(int argc, char *argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("用法：veltrane_roundtrip <文件夹> [--mm4]\n", stderr);
        return 2;
    }
    if (const std::string missing = testsupport::serverReaderMissing(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return testsupport::serverReaderRequired() ? 1 : 2;
    }
    const QString root = QFileInfo(arguments[1]).absoluteFilePath();
    const core::TargetServer target = arguments.contains(QStringLiteral("--mm4"))
                                          ? core::TargetServer::Mm4
                                          : core::TargetServer::Mm5;
    QStringList paths;
    QDirIterator walk(root, {QStringLiteral("*.yml")}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.push_back(walk.next());
    paths.sort();

    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("entry.yml"));
    std::size_t files = 0, entries = 0, unchanged = 0, oneLine = 0, serverSame = 0, refused = 0;
    std::printf("%-78s %7s %9s %9s %9s\n", "file", "entries", "unedited", "one-field", "server");
    for (const QString &path : paths) {
        const QString relative = QDir(root).relativeFilePath(path);
        const std::optional<Kind> kind = kindOf(relative);
        if (!kind)
            continue;
        ++files;
        const QByteArray original = readAll(path);
        auto opened = storage::openConfigFile(path, target);
        if (!std::holds_alternative<storage::OpenOutcome>(opened)) {
            const testsupport::ServerTree tree =
                testsupport::readAsServer(original.toStdString(), testsupport::ServerCharset::Utf8);
            std::printf("%-78s refused%s: %s\n", relative.toStdString().c_str(),
                        tree.loaded() ? " (THE SERVER LOADS IT)" : "",
                        std::get<QString>(opened).toStdString().c_str());
            refused += tree.loaded() ? 1 : 0;
            continue;
        }
        const storage::OpenedFile &file = std::get<storage::OpenOutcome>(opened).file;
        const std::size_t count = file.file.entries().size();
        const testsupport::ServerCharset charset = file.encoding == storage::FileEncoding::Gbk
                                                       ? testsupport::ServerCharset::Gbk
                                                       : testsupport::ServerCharset::Utf8;
        const testsupport::ServerTree before =
            testsupport::readAsServer(original.toStdString(), charset);
        const auto readsAsBefore = [&](const std::optional<QByteArray> &saved,
                                       const std::string &except) {
            return saved &&
                   sameTree(before, testsupport::readAsServer(saved->toStdString(), charset),
                            except);
        };
        std::size_t fileUnchanged = 0, fileOneLine = 0, fileSame = 0;
        for (std::size_t index = 0; index < count; ++index) {
            std::string changedPath;
            const std::optional<QByteArray> plain =
                save(copy, original, *kind, index, false, target, changedPath);
            const std::optional<QByteArray> edited =
                save(copy, original, *kind, index, true, target, changedPath);
            EntryResult result;
            result.unchanged = plain == original;
            result.oneLine = edited && differsInOneLine(original, *edited);
            result.serverSame = readsAsBefore(plain, {}) && readsAsBefore(edited, changedPath);
            if (!result.unchanged || !result.oneLine || !result.serverSame)
                std::fprintf(stderr, "  %s: entry %zu%s%s%s\n", relative.toStdString().c_str(),
                             index + 1, result.unchanged ? "" : ", unedited save changed bytes",
                             result.oneLine ? "" : ", the edit changed other lines",
                             result.serverSame ? "" : ", the server reads something else");
            fileUnchanged += result.unchanged;
            fileOneLine += result.oneLine;
            fileSame += result.serverSame;
        }
        std::printf("%-78s %7zu %4zu/%-4zu %4zu/%-4zu %4zu/%-4zu\n", relative.toStdString().c_str(),
                    count, fileUnchanged, count, fileOneLine, count, fileSame, count);
        entries += count;
        unchanged += fileUnchanged;
        oneLine += fileOneLine;
        serverSame += fileSame;
    }
    std::printf("\n%zu files, %zu entries: unedited saves byte-identical %zu/%zu, one-field edits "
                "changing only their line %zu/%zu, server reads the same %zu/%zu; files the "
                "server loads that did not open: %zu\n",
                files, entries, unchanged, entries, oneLine, entries, serverSame, entries, refused);
    return unchanged == entries && oneLine == entries && serverSame == entries && refused == 0 ? 0
                                                                                               : 1;
}
