/*
 * Writes a recorded run as JSON and reads it back with every field checked. Save and Load must
 * agree on the layout of a frame entry: held actions, then the axes, then two pointer numbers if
 * there was a pointer. Load stops at the first fault by throwing, so a caller gets either a
 * complete Replay or an exception. IsReplayFile looks at the format field alone, and a file it
 * accepts can still be refused by Load.
 */
#include "Replay.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/core/JsonFile.h"
#include "platform/engine/rendering/Renderer.h"

namespace brontovex {

namespace {

using Json = nlohmann::json;

// One bit for each action: 3 actions would give (1 << 3) - 1 = 7. The count must stay below 32 for
// the shift to be valid.
constexpr std::uint32_t kAllActions = (1u << engine::kInputActionCount) - 1u;

}  // namespace

void Replay::Save(const std::filesystem::path& file) const {
    Json frameList = Json::array();
    for (const engine::InputFrame& f : frames) {
        Json entry = Json::array({f.held});
        // A float widens to double exactly and is written with enough digits to read back as the
        // same value, which playback bit for bit relies on.
        for (const float axis : f.axes) entry.push_back(axis);
        if (f.pointer) entry.insert(entry.end(), {f.pointer->x, f.pointer->y});
        frameList.push_back(std::move(entry));
    }
    const Json data = {{"format", kFormat}, {"version", version}, {"seed", seed}, {"scene", scene}, {"frames", std::move(frameList)}};
    std::ofstream out(file, std::ios::trunc);
    out << data.dump() << '\n';
    if (!out) throw std::runtime_error(file.string() + ": cannot write the replay");
}

bool Replay::IsReplayFile(const std::filesystem::path& file) {
    Json data;
    try {
        data = engine::JsonFile::Read(file);
    } catch (const engine::JsonFileError&) {
        return false;
    }
    // The object test comes first because value() throws on other JSON types. A missing format
    // becomes null, which equals no string.
    return data.is_object() && data.value("format", Json()) == kFormat;
}

Replay Replay::Load(const std::filesystem::path& file) {
    const std::string where = file.string();
    auto fail = [&](const std::string& message) -> void { throw std::runtime_error(where + ": " + message); };
    Json data;
    try {
        data = engine::JsonFile::Read(file);
    } catch (const engine::JsonFileError& e) {
        throw std::runtime_error(e.what());
    }
    if (!data.is_object() || data.value("format", Json()) != kFormat) fail("not a replay file");
    Replay replay;
    if (!data.contains("version") || !data["version"].is_string()) fail("version: expected a string");
    replay.version = data["version"].get<std::string>();
    // Checked before the remaining fields, so that a file from another version is reported as that
    // and not as a malformed one.
    if (replay.version != BRONTOVEX_VERSION)
        fail("recorded by version " + replay.version +
             ", this is version " BRONTOVEX_VERSION "; a replay only plays back on the version that recorded it");
    // The parser marks whole numbers from 0 up as unsigned, so -1 and 1.0 are both refused.
    if (!data.contains("seed") || !data["seed"].is_number_unsigned()) fail("seed: expected a whole number");
    replay.seed = data["seed"].get<std::uint64_t>();
    if (!data.contains("scene") || !data["scene"].is_string()) fail("scene: expected a string");
    replay.scene = data["scene"].get<std::string>();
    if (!data.contains("frames") || !data["frames"].is_array()) fail("frames: expected a list");
    for (std::size_t i = 0; i < data["frames"].size(); ++i) {
        const Json& entry = data["frames"][i];
        const std::string at = "frames[" + std::to_string(i) + "]: ";
        // With four axes an entry has 5 items, or 7 with a pointer; 6 is refused.
        constexpr std::size_t kWithoutPointer = 1 + engine::kInputAxisCount;
        if (!entry.is_array() || (entry.size() != kWithoutPointer && entry.size() != kWithoutPointer + 2))
            fail(at + "expected [held, moveX, moveY, navigateX, navigateY] or the same with pointerX, pointerY");
        // Compared at 64 bits, before narrowing: 4294967296 would become 0 as a 32-bit number and
        // pass.
        if (!entry[0].is_number_unsigned() || entry[0].get<std::uint64_t>() > kAllActions)
            fail(at + "held is a set of actions, 0.." + std::to_string(kAllActions));
        engine::InputFrame frame;
        frame.held = entry[0].get<std::uint32_t>();
        for (int a = 0; a < engine::kInputAxisCount; ++a) {
            const Json& value = entry[static_cast<std::size_t>(a) + 1];
            // The negated comparison would refuse NaN as well, which a plain "> 1.0" lets through.
            if (!value.is_number() || !(std::abs(value.get<double>()) <= 1.0)) fail(at + "an axis is a number in -1..1");
            frame.axes[static_cast<std::size_t>(a)] = value.get<float>();
        }
        if (entry.size() > kWithoutPointer) {
            const Json& x = entry[kWithoutPointer];
            const Json& y = entry[kWithoutPointer + 1];
            if (!x.is_number() || !y.is_number() || !(x.get<double>() >= 0.0 && x.get<double>() <= engine::Renderer::kWidth) ||
                !(y.get<double>() >= 0.0 && y.get<double>() <= engine::Renderer::kHeight))
                fail(at + "the pointer is a framebuffer pixel, x in 0.." + std::to_string(engine::Renderer::kWidth) + " and y in 0.." +
                     std::to_string(engine::Renderer::kHeight));
            frame.pointer = engine::Vector2{x.get<float>(), y.get<float>()};
        }
        replay.frames.push_back(frame);
    }
    return replay;
}

}  // namespace brontovex
