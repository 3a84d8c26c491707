/*
 * Runs whole scenario files through the scenario runner and checks the exit status and the text it
 * prints. The fixture writes a small scene with a randomly walking trigger and a far-off hero, and
 * Run writes a scenario beside it, runs it and returns the status with the joined output. Status 0
 * means a finished run, 1 a failed expectation and 2 a scenario or scene that could not be used.
 * Tests may add step kinds to the shared extensions before calling Run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scenario/ScenarioRunner.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Steps to a random place every frame and says where it went; says who enters its trigger.
class Wanderer : public Behaviour {
public:
    // The default of 1 is what the failing expectation reads back as "actual":1.0.
    float reach = 1.f;
    static void Reflect(auto& t) { t.Field("reach", &Wanderer::reach); }
    // Drawing from Random and logging the place makes the output depend on the seed. The braces
    // evaluate left to right, so x takes the first draw and y the second.
    void Update() override {
        const Vector3 p = transform().position() + Vector3{Random::Range(-reach, reach), Random::Range(-reach, reach), 0.f};
        transform().set_position(p);
        Log::Info(name() + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void OnTriggerEnter2D(Collider2D& other) override { Log::Info(other.name() + " entered " + name()); }
};

class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        brontovex::RegisterAllScenarioSteps(extensions);
        // The hero stands at x = 50 and does not move, while the walker goes at most 1 unit a
        // frame along each axis. In 30 frames it gets no further than x = 30, so the two cannot
        // meet by chance and an entry in the log comes from the "enter" step.
        folder.Write("field.json", R"({ "scene": "Field", "objects": [
            { "id": "w", "name": "Walker", "components": [ { "type": "Wanderer" },
                { "type": "BoxCollider2D", "fields": { "isTrigger": true } } ] },
            { "id": "h", "name": "Hero", "position": [50, 0], "components": [ { "type": "BoxCollider2D" } ] } ] })");
    }

    // Puts standard output and errors into one string, so a test can look for a message without
    // knowing which stream carried it. The scenario file is overwritten on each call, and its
    // "scene" path is found beside it.
    std::pair<int, std::string> Run(const std::string& scenario) {
        const auto file = folder.Write("scenario.json", scenario);
        // A new runner is built for each run, with the game's types plus the Wanderer that
        // field.json names.
        const ScenarioRunner runner(extensions, [](ComponentRegistry& registry) {
            brontovex::RegisterAllTypes(registry);
            registry.Add<Wanderer>("Wanderer");
        });
        std::ostringstream out, err;
        const int status = runner.Run(file, out, err);
        return {status, out.str() + err.str()};
    }

    ScenarioExtensions extensions;
    testing_support::TempFolder folder;
};

TEST_F(ScenarioRunnerTest, TheSameScenarioTwiceGivesTheSameOutputAndAnotherSeedDoesNot) {
    const std::string scenario = R"({ "scene": "field.json", "frames": 30, "seed": 5,
        "steps": [ { "frame": 10, "do": "enter", "object": "h", "trigger": "w" },
                   { "frame": 20, "do": "print", "value": "w.position" } ] })";
    const auto first = Run(scenario);
    const auto second = Run(scenario);
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.second, second.second);
    EXPECT_NE(first.second.find(R"({"frame":10,"log":"info","text":"Hero entered Walker"})"), std::string::npos) << first.second;
    EXPECT_NE(first.second.find(R"({"frame":30,"end":true})"), std::string::npos);

    // Changing just the seed shows that the equality above comes from seeding and not from output
    // that ignores the random walk. The replaced text, "seed": 5 with its quotes, is 9 characters
    // long.
    std::string reseeded = scenario;
    reseeded.replace(reseeded.find("\"seed\": 5"), 9, "\"seed\": 6");
    EXPECT_NE(Run(reseeded).second, first.second);
}

TEST_F(ScenarioRunnerTest, AFailedExpectationGivesStatusOneAndABadScenarioStatusTwo) {
    // The scenario itself is valid and reach is 1, so expecting 2 fails at run time and gives
    // status 1, not 2.
    const auto failed = Run(R"({ "scene": "field.json", "frames": 1,
        "steps": [ { "frame": 0, "do": "expect", "value": "w:Wanderer.reach", "equals": 2 } ] })");
    EXPECT_EQ(failed.first, 1);
    EXPECT_NE(failed.second.find(R"("ok":false,"actual":1.0,"expected":2)"), std::string::npos) << failed.second;

    struct Case {
        const char* scenario;
        const char* error;
    };
    // Frames count from 0, so a run of 2 frames has frames 0 and 1 and a step at frame 2 lies
    // outside it. A dt of 1e300 is a valid JSON number, so it is the range check that must turn it
    // down.
    const Case cases[] = {
        {R"({ "scene": "field.json" })", "frames: expected the number of frames"},
        {R"({ "scene": "field.json", "frames": 2, "steps": [ { "frame": 2, "do": "print", "value": "time" } ] })",
         "steps[0]: frame 2 is outside the run"},
        {R"({ "scene": "field.json", "frames": 2, "steps": [ { "frame": 0, "do": "fly" } ] })", "steps[0]: unknown step kind 'fly'"},
        {R"({ "scene": "field.json", "frames": 2, "steps": [ { "frame": 0, "do": "print" } ] })", "steps[0]: print needs \"value\""},
        {R"({ "scene": "field.json", "frames": 2, "colour": 1 })", "colour: unknown key"},
        {R"({ "scene": "nowhere.json", "frames": 2 })", "nowhere.json: cannot open the file"},
        {R"({ "start": "Nowhere", "frames": 2 })", "start: scene 'Nowhere' is not in the scene list"},
        {R"({ "scene": "field.json", "frames": 2, "dt": 1e300 })", "dt: expected a number of seconds in (0, 1]"},
    };
    for (const Case& c : cases) {
        const auto [status, output] = Run(c.scenario);
        EXPECT_EQ(status, 2) << c.scenario;
        EXPECT_NE(output.find(c.error), std::string::npos) << c.scenario << "\n  gave: " << output;
        // Lines printed by a run carry a quoted "frame" key. The error about frame 2 has the word
        // without quotes, so it does not trip this check.
        EXPECT_EQ(output.find("\"frame\""), std::string::npos) << "nothing may run: " << output;
    }
}

TEST_F(ScenarioRunnerTest, APreparingStepComesBeforeTheFirstSceneOnlyAtFrameZero) {
    // The extensions are held by the fixture, so a step kind added here is known to the runner
    // that Run builds afterwards.
    extensions.AddStep("note", {{{"text", JsonShape::String}}, true, [](const nlohmann::json& step, ScenarioContext&) {
                                    Log::Info(step["text"].get<std::string>());
                                }});
    // The late step is written first, so the order of the output must come from the frame numbers
    // and not from the order in the file.
    const auto [status, output] = Run(R"({ "scene": "field.json", "frames": 4,
        "steps": [ { "frame": 2, "do": "note", "text": "late" }, { "frame": 0, "do": "note", "text": "early" } ] })");
    EXPECT_EQ(status, 0);
    const auto early = output.find(R"({"frame":0,"log":"info","text":"early"})");
    const auto scene = output.find(R"({"frame":0,"scene":"Field"})");
    const auto late = output.find(R"({"frame":2,"log":"info","text":"late"})");
    // These must stop the test: npos is the largest value of its type, so a missing "late" would
    // still pass the last comparison.
    ASSERT_NE(early, std::string::npos) << output;
    ASSERT_NE(scene, std::string::npos) << output;
    ASSERT_NE(late, std::string::npos) << output;
    EXPECT_LT(early, scene);
    EXPECT_LT(scene, late);
}

TEST_F(ScenarioRunnerTest, AScenarioThatIsAFolderOrABadSceneFileSaysWhatAndWhere) {
    const ScenarioRunner runner(extensions, [](ComponentRegistry& registry) { brontovex::RegisterAllTypes(registry); });
    // Called without the Run helper, because a folder is passed in place of a file and the error
    // stream is compared whole.
    std::ostringstream out, err;
    EXPECT_EQ(runner.Run(folder.path(), out, err), 2);
    EXPECT_EQ(err.str(), folder.path().string() + ": is a folder, not a JSON file\n");

    // 1e999 is beyond the range of a double. Columns count from 1: the opening bracket of the
    // position is character 60 of the line, so the number starts at 61.
    folder.Write("huge.json", R"({ "scene": "Huge", "objects": [ { "name": "A", "position": [1e999, 0] } ] })");
    const auto [status, output] = Run(R"({ "scene": "huge.json", "frames": 1 })");
    EXPECT_EQ(status, 2);
    EXPECT_NE(output.find("huge.json: line 1, column 61: the number 1e999 is out of range"), std::string::npos) << output;
}

}  // namespace
}  // namespace engine
