/*
 * Answers the values a scripted run asks for under "audio:" by turning live sound state into JSON.
 * The registered function picks a reader by the text after the prefix. Three readers go through
 * the SoundManager, while the one for playing sources searches the engine's audio sources directly
 * and so works without a manager. None of them changes what is playing.
 */
#include "platform/framework/sound/SoundScenarioSteps.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scene/FieldCodec.h"
#include "platform/engine/scene/TypeBuilder.h"
#include "platform/framework/sound/SoundManager.h"

namespace framework {

namespace {

using Json = nlohmann::json;

Json Music() {
    const SoundManager* sound = SoundManager::HasInstance() ? SoundManager::Instance() : nullptr;
    // The result depends on a source being held as background music, not on its sound: a held
    // source that has stopped by itself still gives an object, with "playing" false.
    const engine::AudioSource* music = sound ? sound->BackgroundMusicSource() : nullptr;
    if (!music) return nullptr;
    return Json{{"object", engine::ObjectPathJson(&music->gameObject())},
                {"clip", engine::FieldCodec<engine::AudioClip>::Write(music->clip)},
                {"playing", music->isPlaying()},
                {"volume", engine::FloatJson(music->volume)},
                {"time", engine::FloatJson(music->time())}};
}

// Covers music and effect sources alike, and gives an empty array when nothing is playing.
Json PlayingSources() {
    Json sources = Json::array();
    for (const engine::AudioSource* source : engine::Engine::Current().FindObjectsOfType<engine::AudioSource>())
        if (source->isPlaying())
            sources.push_back({{"object", engine::ObjectPathJson(&source->gameObject())},
                               {"clip", engine::FieldCodec<engine::AudioClip>::Write(source->clip)},
                               {"loop", source->loop},
                               {"volume", engine::FloatJson(source->volume)}});
    return sources;
}

// Reads the manager's record of started effects, so a sound that has already ended is still
// listed. Without a manager the result is an empty array, not null as for the music and the
// settings.
Json Sounds() {
    Json sounds = Json::array();
    if (!SoundManager::HasInstance()) return sounds;
    for (const PlayedSound& sound : SoundManager::Instance()->PlayedSounds())
        sounds.push_back({{"frame", sound.frame}, {"clip", sound.clip.name()}, {"volume", engine::FloatJson(sound.volume)}});
    return sounds;
}

Json Settings() {
    if (!SoundManager::HasInstance()) return nullptr;
    return engine::FieldCodec<SoundSettings>::Write(SoundManager::Instance()->Settings);
}

}  // namespace

void RegisterSoundScenarioSteps(engine::ScenarioExtensions& extensions) {
    extensions.AddValuePrefix("audio:", [](const std::string& rest, engine::ScenarioContext&) -> Json {
        if (rest == "music") return Music();
        if (rest == "sources") return PlayingSources();
        if (rest == "sounds") return Sounds();
        if (rest == "settings") return Settings();
        // An unknown name is an error that lists the valid ones, so a misspelt value can't pass
        // for a null result.
        throw engine::ScenarioError("audio:" + rest +
                                    ": there is no such sound value; use audio:music, audio:sources, audio:sounds or audio:settings");
    });
}

}  // namespace framework
