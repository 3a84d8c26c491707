/*
 * Makes the follow camera available to scene data under the name "VirtualCamera".
 */
#include "platform/packages/camerarig/CameraRigTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/packages/camerarig/VirtualCamera.h"

namespace camerarig {

void RegisterCameraRigTypes(engine::ComponentRegistry& registry) { registry.Add<VirtualCamera>("VirtualCamera"); }

}  // namespace camerarig
