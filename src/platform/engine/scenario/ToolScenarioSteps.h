#pragma once

namespace engine {

class ScenarioExtensions;

// Steps for looking at a scripted run as a designer would: "tree" prints the object tree of the
// running scenes ({"frame":F,"tree":{...}}, see ObjectTreeJson), "screenshot" draws the frame
// and writes it as a PNG into the data folder's screenshots/ ({"frame":F,"screenshot":"screenshots/screenshot-0001.png"}).
void RegisterToolScenarioSteps(ScenarioExtensions& extensions);

}  // namespace engine
