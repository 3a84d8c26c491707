/*
 * Keeps a table of 32 layer names and turns names into layer numbers and bit masks. Load starts
 * from the constructor's names and overwrites the ones its file lists, so a file may be partial.
 * An empty string marks an unnamed layer, which NameToLayer skips. The static lookups use the
 * table of Engine::Current().
 */
#include "platform/engine/physics/Layers.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/JsonFile.h"

namespace engine {

Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

Layers Layers::Load(const std::filesystem::path& file) {
    // A JsonFileError is an EngineError naming the file.
    const nlohmann::json data = JsonFile::Read(file);
    Layers layers;
    // Without a "layers" key the whole document is taken as the table.
    const nlohmann::json& table = data.contains("layers") ? data["layers"] : data;
    auto set = [&](int layer, const nlohmann::json& name) {
        if (layer < 0 || layer > 31) throw EngineError(file.string() + ": layer " + std::to_string(layer) + " is outside 0-31");
        if (!name.is_string()) throw EngineError(file.string() + ": layer " + std::to_string(layer) + " needs a name");
        layers.names_[static_cast<std::size_t>(layer)] = name.get<std::string>();
    };
    if (table.is_object()) {
        for (const auto& [key, name] : table.items()) {
            std::size_t used = 0;
            int layer = -1;
            try {
                layer = std::stoi(key, &used);
            } catch (const std::exception&) {
            }
            // A failed stoi leaves `used` at 0 and "3x" stops at 1 of 2 characters, so both are
            // refused here. An empty key passes with layer -1, which `set` refuses.
            if (used != key.size()) throw EngineError(file.string() + ": '" + key + "' is not a layer number");
            set(layer, name);
        }
    } else if (table.is_array()) {
        // The position is the layer number; null keeps the name already there.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (!table[i].is_null()) set(static_cast<int>(i), table[i]);
    } else {
        throw EngineError(file.string() + ": expected an object of layer names");
    }
    return layers;
}

int Layers::NameToLayer(std::string_view name) const {
    // If two layers share a name, the lowest number wins.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (!names_[i].empty() && names_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return layer >= 0 && layer < 32 ? names_[static_cast<std::size_t>(layer)] : none;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    // Unknown names add no bit. With the constructor's names, "Default" and "UI" give 1 | 32 = 33.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer > 31) throw EngineError("layer " + std::to_string(layer) + " is outside 0-31");
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::NameToLayerOf(std::string_view name) { return Engine::Current().layers().NameToLayer(name); }
LayerMask Layers::MaskOf(std::initializer_list<std::string_view> names) { return Engine::Current().layers().GetMask(names); }

}  // namespace engine
