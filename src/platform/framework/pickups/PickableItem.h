#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace framework {

class FeedbackPlayer;

// Something the player picks up by walking into its trigger: once a player character enters,
// the item plays its feedbacks, hides itself as configured and does what it is for (Pick).
//
// Derived items replace the virtual steps below; each says when it is called and what the
// default does.
class PickableItem : public engine::Behaviour {
public:
    // Editor fields.
    engine::Ref<FeedbackPlayer> PickedFeedback;
    // What a pick hides: the whole object, or only its sprite renderer or its collider.
    bool DisableObjectOnPick = true;
    bool DisableRendererOnPick = false;
    bool DisableColliderOnPick = false;

    PickableItem() = default;

    // Before the first frame. The default does nothing.
    void Start() override {}
    void OnTriggerEnter2D(engine::Collider2D& collider) override;

    static void Reflect(auto& t) {
        t.Field("PickedFeedback", &PickableItem::PickedFeedback);
        t.Field("DisableObjectOnPick", &PickableItem::DisableObjectOnPick);
        t.Field("DisableRendererOnPick", &PickableItem::DisableRendererOnPick);
        t.Field("DisableColliderOnPick", &PickableItem::DisableColliderOnPick);
        t.Value("Picked", [](const PickableItem& p) { return p.picked_; });
    }

protected:
    // Whether the body that entered may pick the item. The default: a player character, and
    // the item not picked yet.
    virtual bool CheckIfPickable(engine::Collider2D& collider) const;
    // What the item does for the player, after the feedbacks and before it hides. The default
    // does nothing.
    virtual void Pick() {}

private:
    bool picked_ = false;
};

}  // namespace framework
