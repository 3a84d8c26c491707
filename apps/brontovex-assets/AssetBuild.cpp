/*
 * Turns one text source into finished asset files: a sheet becomes a PNG and its atlas JSON, a
 * sound becomes a WAV. Both paths run in the same order: check the source's name, read and parse
 * the text, encode the result in memory, and only then write. The steps share no state; each hands
 * its value to the next.
 */
#include "AssetBuild.h"

#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "AssetSourceError.h"
#include "AtlasLayout.h"
#include "SoundScore.h"
#include "SpriteSheet.h"
#include "Synthesiser.h"
#include "WavEncoder.h"
#include "platform/framework/save/AtomicFileWriter.h"
#include "platform/framework/save/SaveFileError.h"

namespace {

std::string ReadSource(const std::filesystem::path& source) {
    // Binary mode leaves line endings as they are; both parsers strip a trailing '\r' themselves.
    std::ifstream in(source, std::ios::binary);
    if (!in) throw AssetSourceError(source.string() + ": cannot open the file");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stem names the output files and goes into the atlas JSON as it stands.
std::string OutputStem(const std::filesystem::path& source) {
    std::string stem = source.stem().string();
    for (const char c : stem)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            throw AssetSourceError(source.string() + ": a source's name is made of a-z, 0-9, '_' and '-'");
    // An empty stem passes the loop above, having no characters to refuse, so it needs its own
    // test.
    if (stem.empty()) throw AssetSourceError(source.string() + ": a source needs a name");
    return stem;
}

// Each file is replaced whole or not at all, so a build that stops half-way leaves no torn file.
void WriteInto(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed) throw AssetSourceError(folder.string() + ": cannot make the folder: " + failed.message());
    try {
        framework::AtomicFileWriter().Write(folder / name, std::as_bytes(std::span(bytes.data(), bytes.size())));
    } catch (const framework::SaveFileError& e) {
        // Callers then have one exception type to catch for a bad source and for a failed save.
        throw AssetSourceError(e.what());
    }
}

}  // namespace

void AssetBuild::Sheet(const std::filesystem::path& source, const std::filesystem::path& folder) {
    const std::string stem = OutputStem(source);
    const SpriteSheet sheet = SpriteSheet::Parse(ReadSource(source), source.string());
    // The layout keeps a reference to `sheet`, so `sheet` must stay alive until AtlasJson has run.
    const AtlasLayout layout(sheet);
    const std::string png = layout.picture().EncodePng();
    const std::string json = layout.AtlasJson(stem + ".png");
    // Both outputs are complete by now, so a source that fails to parse has written nothing.
    WriteInto(folder, stem + ".png", png);
    WriteInto(folder, stem + ".atlas.json", json);
}

void AssetBuild::Sound(const std::filesystem::path& source, const std::filesystem::path& folder) {
    const std::string stem = OutputStem(source);
    const SoundScore score = SoundScore::Parse(ReadSource(source), source.string());
    const std::string wav = WavEncoder::Encode(Synthesiser::Render(score, source.string()), score.rate);
    WriteInto(folder, stem + ".wav", wav);
}
