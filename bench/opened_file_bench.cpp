// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A mob file of 100, 1,000 and 10,000 entries (about 0.2, 1.9 and 19 MB) opened until its
// chooser shows every entry, and one entry saved back into it; against reading the file's bytes
// and writing them whole, the floors no editor can beat.
#include <malloc.h>

#include <string>

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "floor_ratio_reporter.h"
#include "mob/mob_entry.h"
#include "storage/opened_file.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/message.h"
#include "ui/windows/config_opening.h"
#include "ui/windows/entry_choice_dialog.h"

namespace {

// Some 1,900 bytes in 25 lines, as hand-written boss files hold them: comments, Chinese text,
// options, equipment, skills and drops.
std::string mobEntry(int n) {
    const std::string id = std::to_string(n);
    return "# 第" + id +
           "号首领：火焰骑士。它在夜晚出现于下界要塞附近，击败后掉落铁锭和经验。\n"
           "FireKnight" +
           id +
           ":\n"
           "  Type: WITHER_SKELETON # 凋灵骷髅，比普通骷髅更高大，攻击会造成凋零效果\n"
           "  Display: '&c&l火焰骑士 &7[" +
           id +
           "号] &e- 下界要塞的守护者'\n"
           "  Health: 200 # 十倍于普通凋灵骷髅，足够让一支小队苦战一番\n"
           "  Damage: 8\n"
           "  Armor: 2\n"
           "  Faction: 下界火焰军团\n"
           "  Options:\n"
           "    MovementSpeed: 0.3\n"
           "    PreventOtherDrops: true # 只掉落下面列出的物品，不掉落原版物品\n"
           "    KnockbackResistance: 0.5\n"
           "  Equipment:\n"
           "  - IRON_SWORD:0\n"
           "  - IRON_HELMET:4\n"
           "  Skills:\n"
           "  - skill{s=FireRing} @self ~onTimer:100 # 每五秒在身边燃起一圈火焰，灼烧附近的玩家\n"
           "  - message{m=\"&c火焰骑士苏醒了，整个要塞都在颤抖！\"} @PlayersInRadius{r=30} "
           "~onSpawn\n"
           "  - ignite{ticks=60} @target ~onAttack 0.5 # 一半的攻击会点燃目标三秒钟\n"
           "  Drops:\n"
           "  - exp 20\n"
           "  - IRON_INGOT 1-3 0.5 # 铁锭，一半的机会掉落一到三个\n"
           "  KillMessages:\n"
           "  - '<target.name>被火焰骑士烧成了灰烬，只留下一缕青烟在要塞的走廊里飘散。'\n"
           "  - '<target.name>倒在了火焰骑士的剑下，下界的火焰吞没了一切。'\n";
}

// A mob file of entries entries, written once per count into a folder of its own.
class MobFile {
  public:
    explicit MobFile(int entries) : path_(folder_.filePath(QStringLiteral("mobs.yml"))) {
        std::string text;
        for (int n = 0; n < entries; ++n)
            text += mobEntry(n);
        bytes_ = QByteArray::fromStdString(text);
        restore();
    }
    const QString &path() const { return path_; }
    const QByteArray &bytes() const { return bytes_; }
    void restore() const {
        QFile file(path_);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes_);
    }

  private:
    QTemporaryDir folder_;
    QString path_;
    QByteArray bytes_;
};

void perEntry(benchmark::State &state) {
    state.counters["per_entry"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// Floor: the file's bytes read.
void readFileBytes(benchmark::State &state) {
    const MobFile file(int(state.range(0)));
    for (auto _ : state) {
        QFile in(file.path());
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
    perEntry(state);
}

// 读取配置 until the chooser lists every entry; memory_x: what opening holds, as a multiple of
// the file's size.
void openWithChooser(benchmark::State &state) {
    const MobFile file(int(state.range(0)));
    ui::setMessageSink([](const QString &, bool) {});
    QWidget owner;
    double held = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        ui::openConfigEntry(&owner, file.path(), core::TargetServer::Mm5, "Type",
                            [](ui::OpenedEntry) {});
        auto *chooser = owner.findChild<ui::EntryChoiceDialog *>();
        QApplication::processEvents();
        held = double(mallinfo2().uordblks - before) / double(file.bytes().size());
        state.PauseTiming();
        delete chooser;
        state.ResumeTiming();
    }
    ui::setMessageSink({});
    state.counters["memory_x"] = held;
    perEntry(state);
}

// Floor: the file written whole, atomically.
void writeFileWhole(benchmark::State &state) {
    const MobFile file(int(state.range(0)));
    for (auto _ : state) {
        QSaveFile out(file.path());
        out.open(QIODevice::WriteOnly);
        out.write(file.bytes());
        out.commit();
    }
    perEntry(state);
}

// 生成配置 of an opened entry in the middle of the file, its Health changed.
void saveOneEntry(benchmark::State &state) {
    const MobFile file(int(state.range(0)));
    auto opened = std::get<storage::OpenOutcome>(
                      storage::openConfigFile(file.path(), core::TargetServer::Mm5))
                      .file;
    const storage::OpenedFile held = opened;
    document::EntryName name{"FireKnight" + std::to_string(state.range(0) / 2), 0};
    int health = 300;
    for (auto _ : state) {
        state.PauseTiming();
        opened = held;
        file.restore();
        state.ResumeTiming();
        const storage::SaveOutcome saved = storage::saveOpenedEntry(
            opened, name,
            [&](const core::yaml::Entry &entry, const document::ConfigFile &,
                bool) -> std::optional<core::yaml::EntryEdits> {
                mob::MobEntry read = mob::readMobEntry(entry, core::TargetServer::Mm5);
                read.sheet.health = std::to_string(++health);
                return mob::mobEntryEdits(entry, read.sheet, read.entityTypeKey,
                                          core::TargetServer::Mm5);
            },
            {});
        if (!saved.written)
            state.SkipWithError("not saved");
    }
    perEntry(state);
}

#define ENTRY_COUNTS Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
BENCHMARK(readFileBytes)->ENTRY_COUNTS;
BENCHMARK(openWithChooser)->ENTRY_COUNTS;
BENCHMARK(writeFileWhole)->ENTRY_COUNTS;
BENCHMARK(saveOneEntry)->ENTRY_COUNTS;

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    // The ratios are those of the last count, 10,000 entries.
    bench::FloorRatioReporter reporter(
        {{"openWithChooser", "readFileBytes"}, {"saveOneEntry", "writeFileWhole"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
