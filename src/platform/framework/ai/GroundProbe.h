#pragma once

namespace framework {

class PlatformerController;

// What a walker sees ahead of it, from its controller's last move and a ray cast.
struct GroundProbe {
    // Whether the last move was stopped by a wall on the side of `direction` (±1).
    static bool WallAhead(const PlatformerController& controller, float direction);
    // Whether a grounded walker would step into a hole: no platform within `rayLength` below the
    // front edge of its box on the side of `direction`.
    static bool HoleAhead(const PlatformerController& controller, float direction, float rayLength);
};

}  // namespace framework
