// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of checking a large MythicMobs folder (1,000 files, 10,000 entries): reading, decoding,
// parsing, listing and checking everything, as --check does and as the folder browser does with
// its tree and a search, next to the floor of reading the same files' bytes; and the parsing,
// the checks, the searches and the tree on their own.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "floor_ratio_reporter.h"
#include "folder/folder_checks.h"
#include "folder/folder_model.h"
#include "folder/vanilla_names.h"
#include "storage/folder_reading.h"
#include "ui/windows/folder_entry_model.h"

namespace {

constexpr int entriesPerFile = 10;

struct FileKind {
    const char *folder;
    int files;
};

// 1,000 files of ten entries each, nested a level deep, a pack among them.
constexpr FileKind layout[] = {
    {"Mobs", 400},
    {"Skills", 250},
    {"Items", 200},
    {"DropTables", 100},
    {"Packs/城堡/RandomSpawns", 50},
};

std::string name(const char *prefix, int file, int entry) {
    return std::string(prefix) + std::to_string(file) + "_" + std::to_string(entry);
}

// An entry of each kind as servers write them: colour codes, Chinese text, skill lines that
// call metaskills, drops of items, tables and vanilla materials, and a few names that do not
// exist, so that the checks have something to report.
std::string entryText(const char *folder, int file, int entry) {
    const std::string id = std::to_string(file) + "_" + std::to_string(entry);
    const int other = (file * 7 + entry) % 100;
    const std::string skill = name("Skill", (file * 3 + entry) % 250, entry);
    const std::string item = name("Item", other * 2, entry);
    const std::string table = name("Table", other, entry);
    const std::string folderName(folder);
    if (folderName == "Mobs")
        return "Mob" + id + ":\n  Type: WITHER_SKELETON\n  Display: '&6&l骷髅之王 &#ff8800" + id +
               "'\n  Health: 500\n  Damage: 12\n  Options:\n    MovementSpeed: 0.3\n"
               "    PreventOtherDrops: true\n  Skills:\n  - skill{s=" +
               skill + "} @target ~onTimer:20\n  - skill:" + skill +
               " @self ~onDamaged 0.5\n  - damage{a=10} @target ~onAttack\n"
               "  - message{m=\"<caster.name>：你逃不掉的！\"} @PlayersInRadius{r=20} ~onSpawn\n"
               "  Drops:\n  - " +
               item + " 1 0.05\n  - " + table +
               "\n  - diamond 1-3 0.5\n  - exp 100\n  Equipment:\n  - " + item +
               " HEAD\n  - diamond_sword HAND\n" +
               (entry == 0 ? "  - Missing" + id + " CHEST\n" : "") + "\n";
    if (folderName == "Skills")
        return "Skill" + id +
               ":\n  Cooldown: 10\n  Conditions:\n  - incombat true\n  Skills:\n"
               "  - skill{s=" +
               name("Skill", (file + 1) % 250, entry) +
               ";sync=true}\n  - particles{p=flame;a=50;hs=1;vs=1} @self\n  - ignite @target\n"
               "  - delay 20\n  - damage{a=5} @PlayersInRadius{r=5}\n\n";
    if (folderName == "Items")
        return "Item" + id + ":\n  Id: DIAMOND_SWORD\n  Display: '&b霜之哀伤 " + id +
               "'\n  Lore:\n  - '&7传说中的宝剑'\n  - '&7攻击力 +10'\n  Enchantments:\n"
               "  - DAMAGE_ALL:5\n  Options:\n    Unbreakable: true\n\n";
    if (folderName == "DropTables")
        return "Table" + id + ":\n  TotalItems: 2\n  Drops:\n  - " + name("Item", file, entry) +
               " 1 0.2\n  - gold_ingot 1-5 0.8\n  - " + (entry == 0 ? "Lost" + id : "emerald") +
               " 1 0.1\n\n";
    return "Spawn" + id + ":\n  Action: ADD\n  Type: " + name("Mob", other * 4, entry) +
           "\n  Chance: 0.01\n  Worlds: world\n\n";
}

class BenchFolder {
  public:
    BenchFolder() {
        const QString mythic = dir_.filePath(QStringLiteral("MythicMobs"));
        root_ = mythic;
        for (const FileKind &kind : layout) {
            for (int file = 0; file < kind.files; ++file) {
                const QString path = QStringLiteral("%1/%2/group%3/file%4.yml")
                                         .arg(mythic, QString::fromUtf8(kind.folder))
                                         .arg(file % 10)
                                         .arg(file);
                QDir().mkpath(QFileInfo(path).absolutePath());
                std::string text = "# 生成的配置\n";
                for (int entry = 0; entry < entriesPerFile; ++entry)
                    text += entryText(kind.folder, file, entry);
                QFile out(path);
                if (!out.open(QIODevice::WriteOnly))
                    throw std::runtime_error("cannot write " + path.toStdString());
                out.write(text.data(), static_cast<qint64>(text.size()));
                bytes_ += text.size();
                paths_.push_back(path);
            }
        }
    }

    const QString &root() const { return root_; }
    const std::vector<QString> &paths() const { return paths_; }
    std::size_t bytes() const { return bytes_; }

  private:
    QTemporaryDir dir_;
    QString root_;
    std::vector<QString> paths_;
    std::size_t bytes_ = 0;
};

const BenchFolder &benchFolder() {
    static const BenchFolder folder;
    return folder;
}

std::vector<folder::SourceFile> readAll() {
    auto files = storage::readMythicMobsFolder(benchFolder().root(), core::TargetServer::Mm5);
    if (auto *reason = std::get_if<QString>(&files))
        throw std::runtime_error(reason->toStdString());
    return std::move(std::get<std::vector<folder::SourceFile>>(files));
}

void report(benchmark::State &state, const folder::Folder &read,
            const std::vector<folder::Problem> &problems) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * benchFolder().bytes()));
    state.counters["files"] = static_cast<double>(read.files.size());
    state.counters["entries"] = static_cast<double>(read.entries.size());
    state.counters["problems"] = static_cast<double>(problems.size());
}

// Everything veltrane --check does, and the list a browser shows: walk, read, decode, parse,
// list every entry, check.
void checkWholeFolder(benchmark::State &state) {
    benchFolder();
    folder::Folder read;
    std::vector<folder::Problem> problems;
    for (auto _ : state) {
        read = folder::buildFolder(readAll());
        benchmark::DoNotOptimize(folder::findEntries(read, {}).size());
        problems =
            folder::checkFolder(read, folder::isBuiltInMaterial, folder::isBuiltInEntityType);
        benchmark::DoNotOptimize(problems.data());
    }
    report(state, read, problems);
}
BENCHMARK(checkWholeFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the folder browser does with a reading: all the above, the tree filled with every entry,
// then narrowed to what a search typed finds.
void browseWholeFolder(benchmark::State &state) {
    benchFolder();
    ui::FolderEntryModel tree;
    std::shared_ptr<folder::Folder> read;
    std::vector<folder::Problem> problems;
    for (auto _ : state) {
        read = std::make_shared<folder::Folder>(folder::buildFolder(readAll()));
        problems =
            folder::checkFolder(*read, folder::isBuiltInMaterial, folder::isBuiltInEntityType);
        tree.show(read, std::nullopt);
        tree.show(read, folder::findEntries(*read, "骷髅 12"));
        benchmark::DoNotOptimize(tree.rowCount());
    }
    report(state, *read, problems);
    state.counters["found"] = static_cast<double>(tree.shownEntryCount());
}
BENCHMARK(browseWholeFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the bytes of the same files, read one after another.
void readFolderBytes(benchmark::State &state) {
    const std::vector<QString> &paths = benchFolder().paths();
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("cannot read a file");
            total += static_cast<std::size_t>(file.readAll().size());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(readFolderBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts: reading and decoding; parsing the decoded texts; the checks of a parsed folder.
void readAndDecode(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll().size());
}
BENCHMARK(readAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void parseFolder(benchmark::State &state) {
    const std::vector<folder::SourceFile> files = readAll();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<folder::SourceFile> copy = files;
        state.ResumeTiming();
        benchmark::DoNotOptimize(folder::buildFolder(std::move(copy)).entries.size());
    }
}
BENCHMARK(parseFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void parseFolderOneThread(benchmark::State &state) {
    const std::vector<folder::SourceFile> files = readAll();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<folder::SourceFile> copy = files;
        state.ResumeTiming();
        benchmark::DoNotOptimize(folder::buildFolder(std::move(copy), 1).entries.size());
    }
}
BENCHMARK(parseFolderOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void checkParsedFolder(benchmark::State &state) {
    const folder::Folder read = folder::buildFolder(readAll());
    std::vector<folder::Problem> problems;
    for (auto _ : state)
        problems =
            folder::checkFolder(read, folder::isBuiltInMaterial, folder::isBuiltInEntityType);
    report(state, read, problems);
}
BENCHMARK(checkParsedFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search as it is typed, over every entry: a Chinese word of the Displays, an identifier in
// another case, two words that only some entries hold both of.
void searchParsedFolder(benchmark::State &state) {
    const char *queries[] = {"骷髅", "mob12_3", "霜之哀伤 7"};
    const char *query = queries[state.range(0)];
    const folder::Folder read = folder::buildFolder(readAll());
    std::size_t found = 0;
    for (auto _ : state)
        found = folder::findEntries(read, query).size();
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(searchParsedFolder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The browser's tree filled with every entry.
void fillTree(benchmark::State &state) {
    const auto read = std::make_shared<const folder::Folder>(folder::buildFolder(readAll()));
    ui::FolderEntryModel tree;
    for (auto _ : state) {
        tree.show(read, std::nullopt);
        benchmark::DoNotOptimize(tree.rowCount());
    }
}
BENCHMARK(fillTree)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::FloorRatioReporter reporter(std::vector<bench::FloorRatioReporter::Pair>{
        {"checkWholeFolder", "readFolderBytes"}, {"browseWholeFolder", "readFolderBytes"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
