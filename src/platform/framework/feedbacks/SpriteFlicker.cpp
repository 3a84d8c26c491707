/*
 * Alternates a sprite between two colours, testing the deadline once per pair of waits. A pair
 * under way is finished: period 0.15 with duration 0.2 runs for about 0.3 seconds.
 */
#include "platform/framework/feedbacks/SpriteFlicker.h"

#include "platform/engine/core/Time.h"

namespace framework {

engine::Routine SpriteFlicker(engine::Ref<engine::SpriteRenderer> renderer, engine::Color initialColor, engine::Color flickerColor,
                              float period, float duration) {
    const float stop = engine::Time::time() + duration;
    while (engine::Time::time() < stop) {
        if (!renderer) co_return;
        renderer->color = flickerColor;
        co_await engine::WaitForSeconds{period};
        // The renderer may have gone during the wait.
        if (!renderer) co_return;
        renderer->color = initialColor;
        co_await engine::WaitForSeconds{period};
    }
    if (renderer) renderer->color = initialColor;
}

}  // namespace framework
