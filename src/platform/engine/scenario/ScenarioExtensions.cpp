/*
 * Holds what subsystems contribute to scripted runs and answers lookups by name. Registration
 * fills the tables first; the runner then checks a scenario's keys against them with HasShape and
 * ShapeName, and later fetches the handlers to run. Lookups return pointers into the tables, or
 * null when nothing matches.
 */
#include "platform/engine/scenario/ScenarioExtensions.h"

#include <algorithm>

namespace engine {

// Registering a kind again replaces the earlier step; AddSection treats its keys the same way.
void ScenarioExtensions::AddStep(std::string kind, StepKind step) { steps_[std::move(kind)] = std::move(step); }
bool HasShape(const nlohmann::json& value, JsonShape shape) {
    switch (shape) {
        case JsonShape::Any:
            return true;
        case JsonShape::String:
            return value.is_string();
        case JsonShape::Number:
            return value.is_number();
        case JsonShape::Integer:
            // Judged by how the number was parsed, so 2 passes and 2.0 does not.
            return value.is_number_integer();
        case JsonShape::Boolean:
            return value.is_boolean();
        case JsonShape::Array:
            return value.is_array();
        case JsonShape::Object:
            return value.is_object();
        case JsonShape::Vector:
            // [1, 2] and [1, 2, 3] pass; [1] and [1, "a"] do not.
            return value.is_array() && (value.size() == 2 || value.size() == 3) &&
                   std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); });
    }
    return false;
}

// The wording completes messages of the form "expected ...".
const char* ShapeName(JsonShape shape) {
    switch (shape) {
        case JsonShape::Any:
            return "a value";
        case JsonShape::String:
            return "a string";
        case JsonShape::Number:
            return "a number";
        case JsonShape::Integer:
            return "an integer";
        case JsonShape::Boolean:
            return "a boolean";
        case JsonShape::Array:
            return "a list";
        case JsonShape::Object:
            return "an object";
        case JsonShape::Vector:
            return "a vector [x, y] or [x, y, z]";
    }
    return "a value";
}

void ScenarioExtensions::AddSection(std::string key, Section section, JsonShape shape) {
    sections_[std::move(key)] = {std::move(section), shape};
}

// Any is also the answer for an unknown key, so callers must use FindSection to learn whether the
// section exists.
JsonShape ScenarioExtensions::SectionShape(const std::string& key) const {
    auto it = sections_.find(key);
    return it == sections_.end() ? JsonShape::Any : it->second.second;
}
void ScenarioExtensions::AddValuePrefix(std::string prefix, ValueReader reader) {
    prefixes_.emplace_back(std::move(prefix), std::move(reader));
}
void ScenarioExtensions::AddFinisher(Finisher finisher) { finishers_.push_back(std::move(finisher)); }

const StepKind* ScenarioExtensions::FindStep(const std::string& kind) const {
    auto it = steps_.find(kind);
    return it == steps_.end() ? nullptr : &it->second;
}

const ScenarioExtensions::Section* ScenarioExtensions::FindSection(const std::string& key) const {
    auto it = sections_.find(key);
    return it == sections_.end() ? nullptr : &it->second.first;
}

// Prefixes are tried in the order they were added and the first match wins, so a longer prefix
// must be added before a shorter one that it begins with. The returned pointer is into a vector
// and may dangle after another AddValuePrefix.
const ScenarioExtensions::ValueReader* ScenarioExtensions::FindValuePrefix(const std::string& path, std::string& rest) const {
    for (const auto& [prefix, reader] : prefixes_)
        if (path.starts_with(prefix)) {
            // With the prefix "file:", "file:progress.binary" leaves "progress.binary". Without a
            // match the caller's string is untouched.
            rest = path.substr(prefix.size());
            return &reader;
        }
    return nullptr;
}

}  // namespace engine
