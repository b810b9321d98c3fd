// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// The display --benchmark_format asks for and, on the console, each measured benchmark's time
// as a multiple of its floor's: the goals are ratios, and reading them off two rows of a noisy
// run invites picking the rows that suit. Repeated runs compare medians.
class FloorRatioReporter : public benchmark::BenchmarkReporter {
  public:
    struct Pair {
        std::string measured;
        std::string floor;
    };

    explicit FloorRatioReporter(std::vector<Pair> pairs)
        : display_(benchmark::CreateDefaultDisplayReporter()), pairs_(std::move(pairs)) {}

    bool ReportContext(const Context &context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string &name = run.run_name.function_name;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = seconds;
            else if (run.run_type == Run::RT_Iteration)
                singles_[name] = seconds;
        }
        display_->ReportRuns(runs);
    }

    void Finalize() override {
        display_->Finalize();
        // JSON and CSV stay machine-readable.
        if (!dynamic_cast<benchmark::ConsoleReporter *>(display_))
            return;
        for (const Pair &pair : pairs_) {
            const double *measured = time(pair.measured);
            const double *floor = time(pair.floor);
            if (measured && floor)
                display_->GetOutputStream()
                    << pair.measured << " / " << pair.floor << ": " << std::fixed
                    << std::setprecision(2) << *measured / *floor << "x\n";
        }
    }

  private:
    const double *time(const std::string &name) const {
        for (const std::map<std::string, double> *times : {&medians_, &singles_})
            if (const auto found = times->find(name); found != times->end())
                return &found->second;
        return nullptr;
    }

    benchmark::BenchmarkReporter *display_; // the library's own, which it keeps to the end
    std::vector<Pair> pairs_;
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_; // the last run, where a benchmark is not repeated
};

} // namespace bench
