#pragma once

#include "platform/engine/core/Component.h"

namespace framework {

// The end of a level: the first living player character to walk into its trigger area finishes
// the level (GameEvent LevelComplete, with that character). Later entries do nothing, so a hero
// who steps out and back in does not complete the level twice.
class FinishLevel : public engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Value("Finished", [](const FinishLevel& f) { return f.finished_; });
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool finished_ = false;
};

}  // namespace framework
