#pragma once

#include <nlohmann/json.hpp>

#include "progress/SaveRecord.h"

namespace brontovex {

// Save records as JSON, for inspecting and writing save files by hand:
//   {"$type": "Progress", "InitialMaximumLives": 0, ..., "Scenes": [{"SceneName": ...}, null],
//    "HasBeatenGame": false, "AdState": "Normal"}
// Every member appears under its field name in declaration order; an absent list or entry is
// null, an enumeration value is its name, and a float prints as the shortest decimal that reads
// back as the same float.
class SaveFileJson {
public:
    static nlohmann::ordered_json ToJson(const SaveRecord& record);
    // Every member must be present and of its type, and nothing else may be; SaveJsonError
    // otherwise.
    static SaveRecord FromJson(const nlohmann::ordered_json& json);
};

}  // namespace brontovex
