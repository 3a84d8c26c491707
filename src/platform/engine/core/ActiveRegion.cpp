/*
 * Once a frame, sorts objects into called and sleeping ones by their distance from the camera.
 * Update first tidies what was woken since the last frame, then turns the view into a wider area,
 * wakes the sleepers inside it and puts awake objects outside it to sleep; with no usable view it
 * wakes all. Sleepers stay in a list sorted by the x they had on falling asleep, so waking
 * searches only a slice of it. Wake leaves its entry in that list and sets a flag, and each caller
 * or the next Update clears up.
 */
#include "platform/engine/core/ActiveRegion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/StayAwake.h"
#include "platform/engine/rendering/Camera.h"

namespace engine {

const Camera* ActiveRegion::FindCamera(Engine& engine) {
    const Camera* camera = camera_.get();
    if (camera && camera->enabled() && camera->gameObject().activeInHierarchy()) return camera;
    // The search over every object is made again only once the objects have changed.
    if (cameraSearchedAt_ == GameObject::treeGeneration()) return nullptr;
    // Noted even when nothing is found, so a scene without a camera isn't searched again every
    // frame.
    cameraSearchedAt_ = GameObject::treeGeneration();
    camera_.reset();
    engine.ForEachActiveObject([&](GameObject& object) {
        if (Camera* found = object.GetComponent<Camera>(); found && found->enabled()) camera_ = found;
        return !camera_;
    });
    return camera_.get();
}

void ActiveRegion::Update(Engine& engine) {
    // Stale entries must go before SleepOutside runs, or an object woken and now sleeping again
    // would be listed twice.
    if (woken_) DropWoken();
    frame_.Compact();
    const Camera* camera = enabled_ ? FindCamera(engine) : nullptr;
    const Vector2 half = camera ? camera->HalfExtents() : Vector2{};
    if (half == Vector2{}) {
        WakeAll();
    } else {
        const Vector2 center = camera->transform().position().xy();
        // With half extents 10 by 5 the margins are max(20, 16) = 20 and max(10, 16) = 16, so the
        // area reaches 30 and 21 from the centre.
        const Vector2 margin{std::max(half.x * 2.f * kMarginScreens, kSleepDistance),
                             std::max(half.y * 2.f * kMarginScreens, kSleepDistance)};
        const Vector2 reach = half + margin;
        const Area area{center - reach, center + reach};
        WakeInside(area);
        SleepOutside(area, Area{center - half, center + half});
    }
    frame_.Compact();
}

std::size_t ActiveRegion::SleepingCount() const {
    // Entries of destroyed or already woken objects can linger until the next Update, so the
    // list's size would count too many.
    return static_cast<std::size_t>(std::count_if(sleeping_.begin(), sleeping_.end(), [](const Sleeper& s) {
        const GameObject* object = s.object.get();
        return object && object->asleep();
    }));
}

void ActiveRegion::DropWoken() {
    std::erase_if(sleeping_, [](const Sleeper& s) {
        const GameObject* object = s.object.get();
        return !object || !object->asleep();
    });
    woken_ = false;
}

void ActiveRegion::WakeInside(const Area& area) {
    // The x range is settled by binary search, leaving Contains to decide on y.
    auto first = std::lower_bound(sleeping_.begin(), sleeping_.end(), area.min.x, [](const Sleeper& s, float x) { return s.at.x < x; });
    auto last = std::upper_bound(first, sleeping_.end(), area.max.x, [](float x, const Sleeper& s) { return x < s.at.x; });
    // These leave sleeping_ here: no entry is left behind for DropWoken.
    const bool wokenBefore = woken_;
    // Entries that stay are shifted down in order, which keeps the list sorted; woken and
    // destroyed ones are dropped.
    auto kept = first;
    for (auto it = first; it != last; ++it) {
        GameObject* object = it->object.get();
        if (!object) continue;
        if (area.Contains(it->at)) {
            Wake(*object);
            continue;
        }
        if (kept != it) *kept = *it;
        ++kept;
    }
    sleeping_.erase(kept, last);
    woken_ = wokenBefore;
}

float ActiveRegion::Area::DistanceTo(Vector2 p) const {
    // For x from 0 to 10, a point at 13 gives max(-13, 0, 3) = 3.
    const float dx = std::max({min.x - p.x, 0.f, p.x - max.x});
    const float dy = std::max({min.y - p.y, 0.f, p.y - max.y});
    return std::sqrt(dx * dx + dy * dy);
}

void ActiveRegion::SleepOutside(const Area& area, const Area& view) {
    ++stamp_;
    std::vector<GameObject*> leaving;
    for (const std::span<Component* const> list : {frame_.updates(), frame_.lateUpdates()})
        for (Component* c : list) {
            if (!c || !c->live_) continue;
            GameObject& object = c->gameObject();
            // An object with several components in the two lists is examined once per pass.
            if (object.regionStamp_ == stamp_) continue;
            object.regionStamp_ = stamp_;
            if (!c->MaySleep() || area.Contains(object.transform().position().xy())) continue;
            if (MaySleep(object)) leaving.push_back(&object);
        }
    // Done after the walk, because sleeping takes components out of the lists being walked.
    for (GameObject* object : leaving) {
        object->asleep_ = true;
        for (const auto& c : object->components_)
            if (c->updateSlot_ != Component::kNoSlot || c->lateUpdateSlot_ != Component::kNoSlot) frame_.Sleep(*c);
        const Sleeper sleeper{object->transform().position().xy(), Ref<GameObject>(*object)};
        // What senses no farther than kSenseReach relies on this.
        BX_ASSERT(view.DistanceTo(sleeper.at) > kSleepDistance, "a sleeping object lies farther than kSleepDistance from the view");
        // After those already asleep at the same x, so the order stays that of falling asleep.
        auto at = std::upper_bound(sleeping_.begin(), sleeping_.end(), sleeper.at.x, [](float x, const Sleeper& s) { return x < s.at.x; });
        sleeping_.insert(at, sleeper);
    }
}

bool ActiveRegion::MaySleep(const GameObject& object) {
    for (const auto& c : object.components_) {
        if (c->routineCount_ > 0) return false;
        // Only components the frame calls have a say, but a routine on any component keeps the
        // object awake.
        const bool called = c->updateSlot_ != Component::kNoSlot || c->lateUpdateSlot_ != Component::kNoSlot;
        if (called && !c->MaySleep()) return false;
    }
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->GetComponent<StayAwake>()) return false;
    return true;
}

void ActiveRegion::WakeAll() {
    for (const Sleeper& sleeper : sleeping_)
        if (GameObject* object = sleeper.object.get()) Wake(*object);
    sleeping_.clear();
    woken_ = false;
}

void ActiveRegion::Wake(GameObject& object) {
    if (!object.asleep_) return;
    object.asleep_ = false;
    woken_ = true;
    // Only components put to sleep with the object return to the frame.
    for (const auto& c : object.components_)
        if (c->asleep_) frame_.Wake(*c);
}

}  // namespace engine
