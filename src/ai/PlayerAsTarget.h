#pragma once

namespace framework {
class AIBrain;
}

namespace brontovex {

// Makes the hero (the first of the level manager's Players) the brain's target. No level manager
// is a null-reference error, an empty Players list an index-out-of-range error, a hero gone a
// null-reference error; in every case the target is left as it was.
void ForcePlayerAsTarget(framework::AIBrain& brain);

}  // namespace brontovex
