// Files this project writes, read back by the reference reader (tests/data/nrbf/peer), which runs
// on the Mono runtime. Without `mono` and `mcs` these tests are skipped, unless
// BRONTOVEX_REQUIRE_PEER is set (as `make peer-check` does), which turns a missing peer into a
// failure.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/serialization/TestFiles.h"
#include "progress/CanonicalText.h"
#include "progress/SaveRecordFile.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

namespace fs = std::filesystem;

bool PeerAvailable() { return std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") == 0; }

// What `peer.sh dump FILE` prints, or its failure.
std::string PeerDump(const fs::path& file) {
    // The reader prints names in the locale's encoding.
    const std::string command = "LANG=C.UTF-8 LC_ALL=C.UTF-8 " + (nrbf::testing::NrbfDataDir() / "peer" / "peer.sh").string() + " dump '" +
                                file.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run " + command;
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    const int status = pclose(pipe);
    return status == 0 ? output : output + "\n(exit status " + std::to_string(status) + ")";
}

// Random records of every shape a save file can take.
class RandomRecords {
public:
    explicit RandomRecords(unsigned seed) : random_(seed) {}

    Progress NextProgress(std::size_t levels) {
        Progress progress;
        progress.InitialMaximumLives = Chance(0.1) ? Int() : 0;
        progress.InitialCurrentLives = Chance(0.1) ? Int() : 0;
        progress.MaximumLives = Int();
        progress.CurrentLives = Int();
        progress.HasBeatenGame = Chance(0.5);
        progress.AdState = static_cast<AdStates>(Below(3));
        if (Chance(0.05)) return progress;  // no level list at all
        auto& scenes = progress.Scenes.emplace();
        while (scenes.size() < levels) {
            if (Chance(0.03)) {
                scenes.insert(scenes.end(), std::min<std::size_t>(levels - scenes.size(), 1 + Below(300)), std::nullopt);
                continue;
            }
            // Now and then more stars than a level's flags hold in place.
            std::vector<bool> stars(Chance(0.02) ? 65 + Below(100) : Below(8));
            for (auto&& star : stars) star = Chance(0.5);
            SceneProgress scene{Name(), Chance(0.5), Chance(0.5), StarFlags(stars.begin(), stars.end())};
            scenes.emplace_back(std::move(scene));
        }
        return progress;
    }

    SerializedAchievements NextAchievements(std::size_t count) {
        SerializedAchievements achievements;
        if (Chance(0.1)) return achievements;
        auto& list = achievements.Achievements.emplace();
        for (std::size_t i = 0; i < count; ++i) list.push_back({Name(), Chance(0.5), Int()});
        return achievements;
    }

    SoundSettings NextSoundSettings() {
        // Volumes with a short decimal form, which both sides print alike.
        return {Chance(0.5), static_cast<float>(Below(1001)) / 1000.f, Chance(0.5), static_cast<float>(Below(101)) / 100.f};
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    std::int32_t Int() {
        static constexpr std::int32_t kEdges[] = {0, 1, -1, 3, 2147483647, -2147483647 - 1};
        return Chance(0.3) ? kEdges[Below(6)] : std::uniform_int_distribution<std::int32_t>(-1000, 1000)(random_);
    }
    // Short and long names, ASCII and not (two-, three- and four-byte characters), often repeated.
    std::string Name() {
        if (!names_.empty() && Chance(0.2)) return names_[Below(names_.size())];
        static const std::vector<std::string> pieces = {"Level", "Brontovex", "_", "7", "é", "Ω", "Höhle ", "洞窟", "🦖", " ", ""};
        std::string name;
        const std::size_t length = Chance(0.05) ? 150 + Below(200) : Below(6);
        for (std::size_t i = 0; i < length; ++i) name += pieces[Below(pieces.size())];
        names_.push_back(name);
        return name;
    }

    std::mt19937 random_;
    std::vector<std::string> names_;
};

class PeerInteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (PeerAvailable()) return;
        if (std::getenv("BRONTOVEX_REQUIRE_PEER")) FAIL() << "the reference reader needs mono and mcs";
        GTEST_SKIP() << "mono and mcs are not installed";
    }

    // Writes the record as the game does and has the peer read it back.
    void ExpectPeerReads(const SaveRecord& record, const std::string& expected) {
        const fs::path file = folder.path() / ("save" + std::to_string(written_++) + ".binary");
        SaveRecordFile::Write(file, record);
        EXPECT_EQ(PeerDump(file), expected) << "file kept as " << Keep(file);
    }

    // A failing file is copied out of the temporary folder, for looking at afterwards.
    static std::string Keep(const fs::path& file) {
        const fs::path kept = fs::temp_directory_path() / ("peer-mismatch-" + file.filename().string());
        fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
        return kept.string();
    }

    testing_support::TempFolder folder;
    int written_ = 0;
};

TEST_F(PeerInteropTest, ReadsTheVectorsGraphsAsTheProjectWritesThem) {
    for (const std::string& name : nrbf::testing::VectorNames()) {
        const SaveRecord record = SaveRecordFile::Decode(nrbf::testing::ReadBytes(nrbf::testing::VectorPath(name + ".binary")));
        ExpectPeerReads(record, nrbf::testing::ReadText(nrbf::testing::VectorPath(name + ".txt")));
    }
}

TEST_F(PeerInteropTest, ReadsRandomRecordsWithTheValuesMeant) {
    const unsigned seed = 20240611;
    RandomRecords random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const std::size_t levels : {0u, 1u, 3u, 40u, 300u, 2000u}) {
        const Progress progress = random.NextProgress(levels);
        ExpectPeerReads(progress, testing::CanonicalText(progress));
    }
    for (const std::size_t count : {0u, 2u, 50u}) {
        const SerializedAchievements achievements = random.NextAchievements(count);
        ExpectPeerReads(achievements, testing::CanonicalText(achievements));
    }
    for (int i = 0; i < 3; ++i) {
        const SoundSettings settings = random.NextSoundSettings();
        ExpectPeerReads(settings, testing::CanonicalText(settings));
    }
}

}  // namespace
}  // namespace brontovex
