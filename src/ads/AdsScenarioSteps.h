#pragma once

namespace engine {
class ScenarioExtensions;
}

namespace brontovex {

// Scripted runs of the advertising service:
// - section "ads": {"gameId": "1234567", and the simulated service's settings (readyAfter,
//   videoSeconds, results)}; a fresh simulated service is installed for the run;
// - step "ad": {"ready": PLACEMENT} reports the placement ready now, {"finish": RESULT} ends the
//   video on screen now with that result, {"error": MESSAGE} reports an error now;
// - value prefix "ads:" ("ads:showRequests", "ads:banner.visible", "ads:" for all of it).
void RegisterAdsScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace brontovex
