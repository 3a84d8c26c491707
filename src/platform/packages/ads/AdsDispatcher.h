#pragma once

#include "platform/engine/core/Component.h"

namespace adsclient {

// Lives on the client's persistent object and hands the service each frame's real time, so its
// reports reach the listeners on the main thread during the frame's updates.
class AdsDispatcher final : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace adsclient
