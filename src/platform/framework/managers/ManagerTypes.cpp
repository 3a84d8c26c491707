#include "platform/framework/managers/ManagerTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/sound/BackgroundMusic.h"
#include "platform/framework/sound/SoundManager.h"
#include "platform/framework/ui/TouchButton.h"

namespace framework {

void RegisterManagerTypes(engine::ComponentRegistry& registry) {
    registry.Add<GameManager>("GameManager");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<BackgroundMusic>("BackgroundMusic");
    registry.Add<TouchButton>("TouchButton");
}

}  // namespace framework
