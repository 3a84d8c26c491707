/*
 * Joins the level flow and HUD components to the registry under the names scene data uses. The
 * header only forward-declares the registry, so callers need none of the component headers
 * included here.
 */
#include "flow/FlowTypes.h"

#include "flow/BossHealthBar.h"
#include "flow/BrontovexAchievementRules.h"
#include "flow/BrontovexGUIManager.h"
#include "flow/BrontovexInputManager.h"
#include "flow/BrontovexLevelTitle.h"
#include "flow/BrontovexWinScreen.h"
#include "flow/HudDisplays.h"
#include "flow/LevelManagerWithDeathConfirm.h"
#include "flow/TouchControls.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/CheckPoint.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace brontovex {

void RegisterFlowTypes(engine::ComponentRegistry& registry) {
    // For the level, GUI and input managers the second name is that of the framework class each
    // derives from. The names are plain strings, independent of the C++ identifiers: renaming a
    // class leaves its string as it is, and changing a string breaks the scene data that uses it.
    registry.Add<LevelManagerWithDeathConfirm>("LevelManagerWithDeathConfirm", "LevelManager");
    registry.Add<BrontovexGUIManager>("BrontovexGUIManager", "GUIManager");
    registry.Add<BrontovexInputManager>("BrontovexInputManager", "InputManager");
    registry.Add<BrontovexAchievementRules>("BrontovexAchievementRules", "AchievementRules");
    registry.Add<HealthHearts>("HealthHearts");
    registry.Add<LivesDisplay>("LivesDisplay");
    registry.Add<LevelStarsDisplay>("LevelStarsDisplay");
    registry.Add<TouchControlImage>("TouchControlImage");
    registry.Add<TouchControlsSwitch>("TouchControlsSwitch");
    registry.Add<BrontovexLevelTitle>("BrontovexLevelTitle");
    registry.Add<BrontovexWinScreen>("BrontovexWinScreen");
    registry.Add<BossHealthBar>("BossHealthBar");
}

}  // namespace brontovex
