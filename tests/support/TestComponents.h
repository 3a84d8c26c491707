/*
 * Lets tests check the order of engine callbacks: each override passes its step to Note, which
 * appends to one list shared by every instance, so calls on different objects interleave in order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace testing_support {

// Writes "<object>.<step>" to a shared journal for each lifecycle step it gets.
class StepJournal : public engine::Behaviour {
public:
    // Not owned, and static, so it outlasts any one object: reset it to null before the vector it
    // points to is destroyed.
    static inline std::vector<std::string>* journal = nullptr;

    int count = 0;
    engine::Ref<engine::GameObject> partner;
    engine::Ref<StepJournal> partnerJournal;
    std::vector<float> weights;

    static void Reflect(auto& t) {
        t.Field("count", &StepJournal::count);
        t.Field("partner", &StepJournal::partner);
        t.Field("partnerJournal", &StepJournal::partnerJournal);
        t.Field("weights", &StepJournal::weights);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // With no journal set the step is dropped; otherwise an object named "A" adds "A.Awake" on
    // waking.
    void Note(const std::string& step) {
        if (journal) journal->push_back(name() + "." + step);
    }
};

void RegisterTestComponents(engine::ComponentRegistry& registry);

}  // namespace testing_support
