#pragma once

#include "platform/engine/core/Component.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/GameEvent.h"

namespace brontovex {

// Points the camera rig's VirtualCamera on its own object at the first player character when
// the level starts, and again after every character switch, swap and respawn.
class CameraManager : public engine::Behaviour, public framework::EventListener<framework::GameEvent> {
public:
    CameraManager() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) { t.Method("TeleportCameraToTarget", &CameraManager::TeleportCameraToTarget); }

    void Start() override { AssignTarget(); }
    // Re-assigns the follow target only; the view is not moved here.
    virtual void TeleportCameraToTarget();

protected:
    // CharacterSwitch and CharacterSwap: AssignTarget; Respawn: TeleportCameraToTarget; any
    // other type is ignored.
    void OnEvent(const framework::GameEvent& event) override;
    void OnEnable() override { framework::EventBus::AddListener<framework::GameEvent>(this); }
    void OnDisable() override { framework::EventBus::RemoveListener<framework::GameEvent>(this); }

private:
    // The VirtualCamera of this object follows the level manager's first player. Without a
    // VirtualCamera or a level manager the step fails with a null reference; with no player a
    // warning is logged and the target stays as it was.
    void AssignTarget();
};

}  // namespace brontovex
