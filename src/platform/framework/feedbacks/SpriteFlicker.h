#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace framework {

// A routine that alternates the renderer's colour between `flickerColor` and `initialColor`,
// changing every `period` seconds of game time, until `duration` seconds have passed, and ends on
// the initial colour. A renderer destroyed meanwhile ends it quietly.
engine::Routine SpriteFlicker(engine::Ref<engine::SpriteRenderer> renderer, engine::Color initialColor, engine::Color flickerColor,
                              float period, float duration);

}  // namespace framework
