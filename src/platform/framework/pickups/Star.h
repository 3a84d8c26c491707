#pragma once

#include <cstdint>

#include "platform/framework/pickups/PickableItem.h"

namespace framework {

// A star hidden in a level: picking it raises StarEvent with the active scene's name and StarID.
class Star : public PickableItem {
public:
    // Editor fields.
    // The star's index within its level, from 0.
    std::int32_t StarID = 0;

    static void Reflect(auto& t) {
        PickableItem::Reflect(t);
        t.Field("StarID", &Star::StarID);
    }

protected:
    // Raises StarEvent.
    void Pick() override;
};

}  // namespace framework
