// Decoding and encoding the 300-level save file, the largest of the vectors, as the game does it
// (SaveFile::Decode and SaveFile::Encode). BM_AgainstReferenceImplementation times the reference
// formatter (tests/data/nrbf/peer, on Mono) on the same file in the same run, and this code again
// beside it, and reports both and the speed-up; it is skipped when mono is not installed.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "progress/SaveFile.h"

namespace {

namespace fs = std::filesystem;

fs::path DataDir() { return fs::path(__FILE__).parent_path().parent_path() / "tests" / "data" / "nrbf"; }
fs::path ThreeHundredLevelsPath() { return DataDir() / "vectors" / "progress-300-levels.binary"; }

std::vector<std::byte> ReadStream(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::byte>(text[i]);
    return bytes;
}

void BM_Decode300Levels(benchmark::State& state) {
    const std::vector<std::byte> stream = ReadStream(ThreeHundredLevelsPath());
    for (auto _ : state) {
        brontovex::SaveRecord record = brontovex::SaveFile::Decode(stream);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_Decode300Levels)->Unit(benchmark::kMicrosecond);

void BM_Encode300Levels(benchmark::State& state) {
    const brontovex::SaveRecord record = brontovex::SaveFile::Decode(ReadStream(ThreeHundredLevelsPath()));
    for (auto _ : state) {
        std::vector<std::byte> stream = brontovex::SaveFile::Encode(record);
        benchmark::DoNotOptimize(stream);
    }
}
BENCHMARK(BM_Encode300Levels)->Unit(benchmark::kMicrosecond);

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
    constexpr int kCalls = 2000;
    const std::vector<std::byte> stream = ReadStream(ThreeHundredLevelsPath());
    const brontovex::SaveRecord record = brontovex::SaveFile::Decode(stream);
    const PinnedToThisProcessor pinned;
    for (auto _ : state) {
        const std::string command = (DataDir() / "peer" / "peer.sh").string() + " bench '" +
                                    ThreeHundredLevelsPath().string() + "' " + std::to_string(kCalls);
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 512> buffer{};
            while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
            pclose(pipe);
        }
        const double peerDecode = JsonNumber(output, "decode_us");
        const double peerEncode = JsonNumber(output, "encode_us");
        if (peerDecode <= 0 || peerEncode <= 0) {
            state.SkipWithError(("the reference implementation printed: " + output).c_str());
            return;
        }
        const double decode = MicrosecondsPerCall(kCalls, [&] {
            brontovex::SaveRecord decoded = brontovex::SaveFile::Decode(stream);
            benchmark::DoNotOptimize(decoded);
        });
        const double encode = MicrosecondsPerCall(kCalls, [&] {
            std::vector<std::byte> encoded = brontovex::SaveFile::Encode(record);
            benchmark::DoNotOptimize(encoded);
        });
        state.counters["peer_decode_us"] = peerDecode;
        state.counters["peer_encode_us"] = peerEncode;
        state.counters["decode_us"] = decode;
        state.counters["encode_us"] = encode;
        state.counters["decode_speedup"] = peerDecode / decode;
        state.counters["encode_speedup"] = peerEncode / encode;
    }
}
BENCHMARK(BM_AgainstReferenceImplementation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
