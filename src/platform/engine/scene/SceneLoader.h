#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene/FieldCodec.h"

namespace engine {

class Engine;
class GameObject;

// A scene file read and checked, its objects built but not yet in any scene.
struct LoadedSceneData {
    std::string name;
    std::filesystem::path file;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::map<std::string, GameObject*> ids;
    // Every file the load read, through any prefab, graph or map at any depth, and the assets it
    // looked for and did not find (SourceFileRecorder): what live reload watches.
    std::set<std::filesystem::path> sourceFiles;
};

// Reads scene and prefab files. Everything is checked before anything joins a scene: a fault
// throws SceneDataError naming the file, the object path and the field, and what was built so
// far is dropped without any lifecycle step.
class SceneLoader {
public:
    static LoadedSceneData LoadSceneFile(const std::filesystem::path& file, Engine& engine);
    // The scene name a scene file declares.
    static std::string ReadSceneName(const std::filesystem::path& file);

    static Json ReadJsonFile(const std::filesystem::path& file);
    // The same, with `filter` shaping the values as they are parsed (see JsonFile::Read).
    static Json ReadJsonFile(const std::filesystem::path& file, const Json::parser_callback_t& filter);
    // The same, keeping the members of every object in the order the file writes them.
    static nlohmann::ordered_json ReadOrderedJsonFile(const std::filesystem::path& file);
    // One object (with its components and children) from its JSON form.
    static std::unique_ptr<GameObject> BuildObject(const Json& spec, LoadContext& context);
    // Sets the named editor fields of a component, as scene data does.
    static void ApplyFields(Component& component, const Json& fields, LoadContext& context);
};

}  // namespace engine
