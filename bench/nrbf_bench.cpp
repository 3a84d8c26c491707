// Decoding and encoding progress files of 3 to 30,000 levels as the game does it (SaveRecordFile::Decode
// and SaveRecordFile::Encode); the levels are those of the 300-level vector, continued, so that the
// 300-level file is that vector byte for byte. BM_AgainstReferenceImplementation times the
// reference formatter (tests/data/nrbf/peer, on Mono) on the same file in the same run, and this
// code again beside it, and reports both and the speed-up; it is skipped when mono is not
// installed.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "progress/SaveRecordFile.h"

namespace {

namespace fs = std::filesystem;

// __FILE__ is relative to the folder the program was compiled in (and lives in) when ccache
// rewrites paths.
fs::path DataDir() {
    fs::path source(__FILE__);
    if (source.is_relative()) source = fs::canonical("/proc/self/exe").parent_path() / source;
    return source.parent_path().parent_path() / "tests" / "data" / "nrbf";
}

// The record that the reference implementation writes as progress-300-levels, with `levels` levels.
brontovex::Progress Levels(int levels) {
    brontovex::Progress progress;
    progress.MaximumLives = 9;
    progress.CurrentLives = 4;
    progress.AdState = brontovex::AdStates::Normal;
    auto& scenes = progress.Scenes.emplace();
    for (int i = 0; i < levels; ++i) {
        std::vector<bool> stars(static_cast<std::size_t>(1 + i % 5));
        for (std::size_t j = 0; j < stars.size(); ++j) stars[j] = (i + static_cast<int>(j)) % 3 == 0;
        std::string number = std::to_string(i);
        if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
        scenes.emplace_back(brontovex::SceneProgress{"Level" + number, i < levels * 2 / 5, i <= levels * 2 / 5,
                                                     brontovex::StarFlags(stars.begin(), stars.end())});
    }
    return progress;
}

std::vector<std::byte> Stream(int levels) { return brontovex::SaveRecordFile::Encode(Levels(levels)); }

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int levels : {3, 30, 300, 3000, 30000}) benchmark->Arg(levels);
}

void BM_Decode(benchmark::State& state) {
    const std::vector<std::byte> stream = Stream(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        brontovex::SaveRecord record = brontovex::SaveRecordFile::Decode(stream);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_Decode)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state) {
    const brontovex::SaveRecord record = Levels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::byte> stream = brontovex::SaveRecordFile::Encode(record);
        benchmark::DoNotOptimize(stream);
    }
}
BENCHMARK(BM_Encode)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Microseconds per call of `step`, over `count` calls after `count / 10` to warm up, as the
// reference implementation's own bench measures.
template <class Step>
double MicrosecondsPerCall(int count, Step step) {
    for (int i = 0; i < count / 10; ++i) step();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
}

double JsonNumber(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\":");
    return at == std::string::npos ? 0.0 : std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

// Keeps the process, and the reference implementation it starts, on the processor it runs on,
// so that both sides are timed on the same one: on a shared machine processors differ in speed
// by half or more. Restores the previous set on leaving.
class PinnedToThisProcessor {
public:
    PinnedToThisProcessor() {
        pinned_ = sched_getaffinity(0, sizeof previous_, &previous_) == 0;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        pinned_ = pinned_ && sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~PinnedToThisProcessor() {
        if (pinned_) sched_setaffinity(0, sizeof previous_, &previous_);
    }
    PinnedToThisProcessor(const PinnedToThisProcessor&) = delete;
    PinnedToThisProcessor& operator=(const PinnedToThisProcessor&) = delete;

private:
    cpu_set_t previous_{};
    bool pinned_ = false;
};

void BM_AgainstReferenceImplementation(benchmark::State& state) {
    if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0) {
        state.SkipWithError("mono and mcs are not installed");
        return;
    }
    const int levels = static_cast<int>(state.range(0));
    // About as long a run at every size: 2,000 calls at 300 levels.
    const int calls = std::max(20, 600000 / levels);
    const brontovex::SaveRecord record = Levels(levels);
    const std::vector<std::byte> stream = brontovex::SaveRecordFile::Encode(record);
    const fs::path file = fs::temp_directory_path() / ("nrbf-bench-" + std::to_string(getpid()) + "-" + std::to_string(levels) + ".binary");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    const PinnedToThisProcessor pinned;
    for (auto _ : state) {
        const std::string command = (DataDir() / "peer" / "peer.sh").string() + " bench '" + file.string() + "' " + std::to_string(calls);
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 512> buffer{};
            while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
            pclose(pipe);
        }
        const double peerDecode = JsonNumber(output, "decode_us");
        const double peerEncode = JsonNumber(output, "encode_us");
        if (peerDecode <= 0 || peerEncode <= 0) {
            state.SkipWithError((command + " printed: " + output).c_str());
            break;
        }
        const double decode = MicrosecondsPerCall(calls, [&] {
            brontovex::SaveRecord decoded = brontovex::SaveRecordFile::Decode(stream);
            benchmark::DoNotOptimize(decoded);
        });
        const double encode = MicrosecondsPerCall(calls, [&] {
            std::vector<std::byte> encoded = brontovex::SaveRecordFile::Encode(record);
            benchmark::DoNotOptimize(encoded);
        });
        state.counters["peer_decode_us"] = peerDecode;
        state.counters["peer_encode_us"] = peerEncode;
        state.counters["decode_us"] = decode;
        state.counters["encode_us"] = encode;
        state.counters["decode_speedup"] = peerDecode / decode;
        state.counters["encode_speedup"] = peerEncode / encode;
        state.counters["bytes"] = static_cast<double>(stream.size());
    }
    fs::remove(file);
}
BENCHMARK(BM_AgainstReferenceImplementation)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
