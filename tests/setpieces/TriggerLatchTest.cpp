/*
 * Feeds different bodies into two trigger areas and checks which of them set the latch. The plain
 * latch goes by the layers in its mask, the pterodactyl latch by the boss alone. Once set, a latch
 * stays set through further entries and a respawn until it is cleared by hand. Most checks call
 * the trigger handler directly; one lets the physics step report the entry.
 */
#include <gtest/gtest.h>

#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/characters/Character.h"
#include "setpieces/SimplePterodactylTrigger.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {
namespace {

// A latch watching the "Player" layer, a pterodactyl latch (whose mask names "Player" too, which
// it must ignore), a hero, a raptor, a crate on "Default", and the pterodactyl boss on "Enemies".
class TriggerLatchTest : public ArenaFixture {
protected:
    // The mask is JSON text spliced into the level as it stands, so "[]" selects no layer. One
    // frame runs at the end to let the components start.
    void LoadLatches(const std::string& mask = R"(["Player"])") {
        Load(R"({ "id": "latch", "name": "Latch", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "SimpleTrigger", "fields": { "layerMask": )" +
             mask + R"( } } ] },
                { "id": "pteroLatch", "name": "PteroLatch", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "SimplePterodactylTrigger", "fields": { "layerMask": ["Player"] } } ] },
                { "id": "hero", "name": "Hero", "layer": "Player", "components": [
                    { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" } ] },
                { "id": "raptor", "name": "Raptor", "layer": "Enemies", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "crate", "name": "Crate", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "boss", "name": "Boss", "layer": "Enemies", "components": [ { "type": "BoxCollider2D" }, { "type": "PterodactylBoss" } ] })");
        Frames(1);
    }
    // Calls the handler without a physics step, so the bodies need not move. Looking the component
    // up as SimpleTrigger finds the pterodactyl latch as well, and the call then reaches that
    // type's own handling.
    void Enter(const std::string& trigger, const std::string& body) {
        static_cast<engine::Component&>(Get<SimpleTrigger>(trigger)).OnTriggerEnter2D(Get<engine::Collider2D>(body));
    }
    bool Latched(const std::string& trigger) { return Get<SimpleTrigger>(trigger).HasBeenTriggered(); }
};

TEST_F(TriggerLatchTest, OnlyABodyOnASelectedLayerSetsTheLatchAndNothingIsLogged) {
    engine::LogCapture log;
    LoadLatches();
    // These bodies must come before the hero: once the latch is set, a later wrong entry could no
    // longer be seen. The raptor and boss are on "Enemies", the crate on "Default".
    for (const char* body : {"raptor", "crate", "boss"}) {
        Enter("latch", body);
        EXPECT_FALSE(Latched("latch")) << body;
    }
    Enter("latch", "hero");
    EXPECT_TRUE(Latched("latch"));
    Enter("latch", "hero");
    EXPECT_TRUE(Latched("latch"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TriggerLatchTest, AnEmptyMaskNeverSetsTheLatch) {
    LoadLatches("[]");
    for (const char* body : {"hero", "raptor", "crate", "boss"}) Enter("latch", body);
    EXPECT_FALSE(Latched("latch"));
}

TEST_F(TriggerLatchTest, TheLatchOutlivesARespawnAndOnceClearedOnlyANewEntrySetsIt) {
    LoadLatches();
    // Walking in for real: the physics step reports the entry.
    Object("hero").AddComponent<engine::Rigidbody2D>();
    // The level gives no positions, so the hero already overlaps the area; with a body added,
    // physics reports this as an entry.
    Frames(2);
    ASSERT_TRUE(Latched("latch"));
    // The origin lies inside the area, so the respawn itself does not take the hero out of it.
    Get<framework::Character>("hero").RespawnAt({0.f, 0.f, 0.f});
    Frames(2);
    EXPECT_TRUE(Latched("latch"));
    // The overload with an argument writes the latch; the one without reads it.
    Get<SimpleTrigger>("latch").HasBeenTriggered(false);
    Frames(3);
    EXPECT_FALSE(Latched("latch")) << "staying inside is not entering";
    Enter("latch", "hero");
    EXPECT_TRUE(Latched("latch"));
}

TEST_F(TriggerLatchTest, ThePterodactylLatchIsSetByTheBossAloneWhateverTheLayers) {
    LoadLatches();
    // The hero is on the layer named in the mask and the raptor shares the boss's layer, so
    // neither the mask nor the boss's layer is enough.
    Enter("pteroLatch", "hero");
    Enter("pteroLatch", "raptor");
    EXPECT_FALSE(Latched("pteroLatch"));
    Enter("pteroLatch", "boss");
    EXPECT_TRUE(Latched("pteroLatch"));
}

}  // namespace
}  // namespace brontovex
