#pragma once

namespace engine {
class ScenarioExtensions;
}

namespace framework {

// Scenario step kinds on an object's Health:
//   {"do": "damage", "object": O, "amount": N, "instigator": O2, "invincibility": S, "flicker": S}
//     calls Damage(N, O2 or none, flicker or 0, invincibility or 0);
//   {"do": "kill", "object": O} calls Kill(); {"do": "revive", "object": O} calls Revive().
void RegisterHealthScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace framework
