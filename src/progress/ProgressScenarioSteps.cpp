/*
 * Connects scripted runs to the game's events and to save files in the data folder. Event steps
 * are checked and then raised through the same triggers whose events the progress manager listens
 * for. File steps and "file:" values go through DataFolderFiles, and their errors are rethrown as
 * ScenarioError with the path in front. The "files" section only sets a flag, which the finisher
 * reads when the run ends.
 */
#include "progress/ProgressScenarioSteps.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/NamedGameEvent.h"
#include "platform/framework/events/StarEvent.h"
#include "progress/DataFolderFiles.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveRecordFile.h"

namespace brontovex {

namespace {

using Json = nlohmann::json;
using engine::JsonShape;

void RaiseEvent(const Json& step, engine::ScenarioContext& context) {
    // Each contains yields 0 or 1, so the sum is the number of event kinds named: {"star", "name"}
    // gives 2 and is refused, as is a step with none.
    const int given = step.contains("type") + step.contains("star") + step.contains("name");
    if (given != 1) throw engine::ScenarioError("an event step takes one of \"type\" (a GameEvent), \"star\" or \"name\"");
    if (step.contains("star")) {
        if (!step.contains("scene")) throw engine::ScenarioError("a star event needs \"scene\"");
        framework::StarEvent::Trigger(step["scene"].get<std::string>(), step["star"].get<int>());
        return;
    }
    // Star steps have already returned, so a "scene" here has nothing to belong to; "character" is
    // refused without "type".
    if (step.contains("scene") || (!step.contains("type") && step.contains("character")))
        throw engine::ScenarioError("\"scene\" goes with \"star\", \"character\" with \"type\"");
    if (step.contains("name")) {
        framework::NamedGameEvent::Trigger(step["name"].get<std::string>());
        return;
    }
    const std::string typeName = step["type"].get<std::string>();
    const framework::GameEventTypes* type = nullptr;
    // Binding by reference matters: type must point into the entries table and stay valid after
    // the loop, which a copied entry would not.
    for (const auto& [value, text] : engine::EnumNames<framework::GameEventTypes>::entries)
        if (text == typeName) type = &value;
    if (!type) throw engine::ScenarioError("'" + typeName + "' is not a GameEventTypes name");
    // Stays null when the step names no character, and the event is then raised with that null.
    framework::Character* character = nullptr;
    if (step.contains("character")) {
        engine::GameObject& object = context.ResolveObject(step["character"]);
        character = object.GetComponent<framework::Character>();
        if (!character) throw engine::ScenarioError("'" + object.Path() + "' has no Character");
    }
    framework::GameEvent::Trigger(*type, character);
}

void WriteFile(const Json& step, engine::ScenarioContext& context) {
    // Equal answers mean both keys or neither, and both cases are refused.
    if (step.contains("save") == step.contains("base64")) throw engine::ScenarioError("a file step takes either \"save\" or \"base64\"");
    const DataFolderFiles files(context.dataDir());
    const std::string path = step["path"].get<std::string>();
    try {
        // Everything is converted before anything is written.
        const std::vector<std::byte> bytes = step.contains("save")
                                                 ? SaveRecordFile::Encode(SaveFileJson::FromJson(nlohmann::ordered_json(step["save"])))
                                                 : DataFolderFiles::DecodeBase64(step["base64"].get<std::string>());
        // A path that Resolve rejects throws here and becomes a ScenarioError like a conversion
        // failure.
        files.Write(path, bytes);
    } catch (const std::exception& e) {
        throw engine::ScenarioError(path + ": " + e.what());
    }
}

// Whether the run ends with the listing of the data folder ("files": true).
bool& ListFilesAtTheEnd() {
    // Function-local so that the section handler and the finisher share one flag; it outlives a
    // single run.
    static bool list = false;
    return list;
}

}  // namespace

void RegisterProgressScenarioSteps(engine::ScenarioExtensions& extensions) {
    // The table gives each field's shape on its own; which fields may appear together is checked
    // in RaiseEvent.
    extensions.AddStep("event", {{{"type", JsonShape::String, false},
                                  {"character", JsonShape::String, false},
                                  {"star", JsonShape::Integer, false},
                                  {"scene", JsonShape::String, false},
                                  {"name", JsonShape::String, false}},
                                 false,
                                 RaiseEvent});
    extensions.AddStep(
        "file", {{{"path", JsonShape::String}, {"save", JsonShape::Object, false}, {"base64", JsonShape::String, false}}, true, WriteFile});
    extensions.AddValuePrefix("file:", [](const std::string& rest, engine::ScenarioContext& context) -> Json {
        try {
            // Read each time the value is asked for, so it shows the file as it is at that point
            // of the run.
            return Json(DataFolderFiles(context.dataDir()).SaveJson(rest));
        } catch (const std::exception& e) {
            throw engine::ScenarioError("file:" + rest + ": " + e.what());
        }
    });
    extensions.AddSection(
        "files", [](const Json& value, engine::ScenarioContext&) { ListFilesAtTheEnd() = value.get<bool>(); }, JsonShape::Boolean);
    extensions.AddFinisher([](engine::ScenarioContext& context) {
        // Reads and clears the flag in one step, so a later run in the same process lists files
        // only if it asks again.
        if (!std::exchange(ListFilesAtTheEnd(), false)) return;
        context.Emit({{"files", DataFolderFiles(context.dataDir()).Listing()}});
    });
}

}  // namespace brontovex
