#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/scene/LoadContext.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class ScenarioExtensions;

// A failure of one scripted step at run time (an object that is not there, a bad value); it is
// reported as an error line and the run goes on.
class ScenarioError : public EngineError {
public:
    using EngineError::EngineError;
};

// What a step handler can reach while a scenario runs.
class ScenarioContext {
public:
    using Output = std::function<void(const nlohmann::ordered_json& line)>;

    ScenarioContext(Engine& engine, const ScenarioExtensions& extensions, std::filesystem::path scenarioFile, std::filesystem::path dataDir,
                    Output output);

    Engine& engine() const { return engine_; }
    const std::filesystem::path& scenarioFile() const { return scenarioFile_; }
    std::filesystem::path scenarioDir() const { return scenarioFile_.parent_path(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::int64_t frame() const;

    // An object named by its id in the active scene's file, or by a '/'-separated path of names
    // from a root object of any loaded scene. Throws ScenarioError when there is none.
    GameObject& ResolveObject(const nlohmann::json& name) const;
    // The first component of the object that is a registered type of that name (derived types
    // included). Throws ScenarioError.
    Component& ResolveComponent(GameObject& object, const std::string& typeName) const;
    // A value path: OBJECT.property, OBJECT:Component.field, "scene", "time", or a registered prefix.
    nlohmann::json ReadValue(const std::string& path);
    // Reads a JSON value into a component field, resolving {"ref": id} against the active scene.
    void SetField(Component& component, const std::string& field, const nlohmann::json& value);
    nlohmann::json CallMethod(Component& component, const std::string& method, const nlohmann::json& arguments);

    // Writes one output line, "frame" first, the rest in the order given.
    void Emit(const nlohmann::ordered_json& line) const;

private:
    LoadContext SceneContext() const;

    Engine& engine_;
    const ScenarioExtensions& extensions_;
    std::filesystem::path scenarioFile_;
    std::filesystem::path dataDir_;
    Output output_;
};

}  // namespace engine
