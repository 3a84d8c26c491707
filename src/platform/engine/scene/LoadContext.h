#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene/SceneDataError.h"

namespace engine {

class Engine;
class GameObject;
class Object;

// What a loading file knows while its values are read: where it is (for error messages), the
// ids its objects declared, and the reference fix-ups that run once every object exists.
class LoadContext {
public:
    LoadContext(std::filesystem::path file, Engine& engine);

    const std::filesystem::path& file() const { return file_; }
    Engine& engine() const { return engine_; }

    // "file: Object/Path: Component.field[2]"
    std::string Location() const;
    [[noreturn]] void Fail(const std::string& reason) const;

    class Scope {
    public:
        Scope(std::vector<std::string>& stack, std::string segment) : stack_(stack) { stack_.push_back(std::move(segment)); }
        ~Scope() { stack_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::vector<std::string>& stack_;
    };
    Scope InObject(std::string name) { return Scope(objectPath_, std::move(name)); }
    Scope InField(std::string name) { return Scope(fieldPath_, std::move(name)); }

    void DeclareId(const std::string& id, GameObject& object);
    [[nodiscard]] GameObject* FindId(const std::string& id) const;
    const std::map<std::string, GameObject*>& ids() const { return ids_; }

    // Runs after every object of the file exists; a FieldError it throws is reported at the
    // location where the value was read.
    void Defer(std::function<void()> fixup);
    void RunFixups();

    // A template named by {"asset": path}: relative to this file's folder, else to the assets root.
    // Any fault in finding or loading it is a FieldError, so the caller's location comes first.
    GameObject& LoadPrefab(const std::string& path);
    std::filesystem::path ResolveAssetPath(const std::string& path) const;

    // The files this load read besides its own, each once: the prefabs its objects name, and the
    // maps it places with their tilesets and pictures. Tools reload a scene when one changes.
    void RecordRead(const std::filesystem::path& file);
    const std::vector<std::filesystem::path>& filesRead() const { return filesRead_; }

private:
    std::filesystem::path file_;
    Engine& engine_;
    std::vector<std::string> objectPath_;
    std::vector<std::string> fieldPath_;
    std::map<std::string, GameObject*> ids_;
    std::vector<std::pair<std::string, std::function<void()>>> fixups_;
    std::vector<std::filesystem::path> filesRead_;
};

// Copies of objects made by Instantiate: each original object and component to its copy, so
// references inside the copied tree point into the copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { map_[&original] = &copy; }
    [[nodiscard]] Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
