#pragma once

namespace brontovex {

// The scene of the final fight: completing it beats the game. The level table
// (assets/levels.json) ends with it, as the level table test checks.
inline constexpr const char* kFinalLevelName = "BrontovexTRexFinalFight";

}  // namespace brontovex
