// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target without libFuzzer, so that the test command can run it briefly with the
// compiler it builds with: every file given (folders read through), then each of them changed
// by a fixed series of small mutations. A finding aborts inside the target with its input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

// Pieces of the forms hand-written configs hold, as the fuzzer's dictionary has them.
constexpr std::string_view pieces[] = {
    "# c",          ": ",         "\n  ", "\n",   "\r", "- ",       "&a ",       "*a",
    "!!int ",       "\"\\u00a7c", "|\n",  ">-\n", "{",  "}",        "[",         "]",
    ", ",           "'",          "\"",   "\t",   "~",  "Health: ", "Display: ", "Options:\n    ",
    "\xE7\x81\xAB",
};

void run(const std::string &input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.data()), input.size());
}

std::string mutated(std::string text, std::mt19937 &random) {
    const auto pick = [&](std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    const std::size_t at = pick(text.size() + 1);
    switch (pick(5)) {
    case 0: // one byte changed
        if (!text.empty())
            text[pick(text.size())] = static_cast<char>(pick(256));
        break;
    case 1: // a piece inserted
        text.insert(at, pieces[pick(std::size(pieces))]);
        break;
    case 2: { // a line removed
        const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t end = text.find('\n', at);
        text.erase(begin == std::string::npos ? 0 : begin,
                   end == std::string::npos ? std::string::npos : end - begin);
        break;
    }
    case 3: { // a stretch doubled
        const std::size_t length = pick(std::min<std::size_t>(text.size() - at, 80) + 1);
        text.insert(at, text.substr(at, length));
        break;
    }
    default: // cut short
        text.resize(at);
        break;
    }
    return text;
}

void collect(const std::filesystem::path &path, std::vector<std::string> &inputs) {
    if (std::filesystem::is_directory(path)) {
        for (const auto &entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                collect(entry.path(), inputs);
        return;
    }
    std::ifstream file(path, std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

// config_file_fuzz_replay <mutations per file> <file or folder>...
int main(int argc, char **argv) {
    if (argc < 3)
        return 2;
    const int mutationsPerSeed = std::atoi(argv[1]);
    std::vector<std::string> seeds;
    for (int i = 2; i < argc; ++i)
        collect(argv[i], seeds);
    std::mt19937 random(20261213);
    for (const std::string &seed : seeds) {
        run(seed);
        for (int i = 0; i < mutationsPerSeed; ++i)
            run(mutated(seed, random));
    }
    std::printf("%zu files, each also in %d mutations: no finding\n", seeds.size(),
                mutationsPerSeed);
    return seeds.empty() ? 1 : 0;
}
