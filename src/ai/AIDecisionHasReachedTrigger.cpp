/*
 * Answers from the latch of a SimpleTrigger: entering the state clears it, and Decide reports
 * whether it has been set since. Both go through Trigger, which falls back to a lookup by name
 * when no reference is set.
 */
#include "ai/AIDecisionHasReachedTrigger.h"

#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {

void AIDecisionHasReachedTrigger::LogMissingTrigger() const {
    engine::Log::Error(name() + " AIDHRTrigger used, but no corresponding SimpleTrigger has been set. Investigate.");
}

namespace {

// The object of that name with the same parent, or among the scene's roots for a root object.
engine::GameObject* Beside(const engine::GameObject& object, std::string_view name) {
    // An object with a parent gets that parent's answer even when it is null; the scene's roots
    // are not tried after it.
    if (const engine::GameObject* parent = object.parent()) return parent->FindChild(name);
    if (const engine::Scene* scene = object.scene())
        for (const auto& root : scene->roots())
            if (root->name() == name) return root.get();
    return nullptr;
}

}  // namespace

SimpleTrigger* AIDecisionHasReachedTrigger::Trigger() {
    // A failed lookup is not remembered, so each later call searches again until a trigger is
    // found.
    if (!simpleTrigger.get() && !simpleTriggerName.empty())
        if (engine::GameObject* named = Beside(gameObject(), simpleTriggerName)) simpleTrigger = named->GetComponent<SimpleTrigger>();
    return simpleTrigger.get();
}

bool AIDecisionHasReachedTrigger::Decide() {
    if (SimpleTrigger* trigger = Trigger()) return trigger->HasBeenTriggered();
    LogMissingTrigger();
    return false;
}

void AIDecisionHasReachedTrigger::OnEnterState() {
    if (SimpleTrigger* trigger = Trigger()) trigger->HasBeenTriggered(false);
    else LogMissingTrigger();
}

}  // namespace brontovex
