/*
 * Registers the music components by name, adding the base type's name where a class extends
 * another component.
 */
#include "setpieces/MusicTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "setpieces/BackgroundMusicSwitchIfNecessary.h"
#include "setpieces/ChangeMusic.h"
#include "setpieces/SoundManagerModifier.h"
#include "setpieces/StopBackgroundMusic.h"

namespace brontovex {

void RegisterMusicTypes(engine::ComponentRegistry& registry) {
    registry.Add<BackgroundMusicSwitchIfNecessary>("BackgroundMusicSwitchIfNecessary", "BackgroundMusic");
    registry.Add<ChangeMusic>("ChangeMusic", "SimpleTrigger");
    // This type and the next derive directly from engine::Behaviour, so they name no base.
    registry.Add<StopBackgroundMusic>("StopBackgroundMusic");
    registry.Add<SoundManagerModifier>("SoundManagerModifier");
}

}  // namespace brontovex
