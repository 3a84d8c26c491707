#pragma once

#include "platform/engine/core/Component.h"

namespace brontovex {

// An aid for laying out levels: while debug drawing is on, a filled sandy-brown box the size of
// a log shows where a log pool sits. It does nothing in play.
class LogPoolGizmo : public engine::Behaviour {
public:
    static constexpr float kWidth = 5.5f;
    static constexpr float kHeight = 1.4f;

    static void Reflect(auto&) {}

    void Update() override;
};

}  // namespace brontovex
