/*
 * Adds two scenario steps that look at the running engine: each ignores its JSON argument, reaches
 * the engine through the ScenarioContext and hands one result object to Emit.
 */
#include "platform/engine/scenario/ToolScenarioSteps.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/Screenshots.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scene/ObjectTreeJson.h"

namespace engine {

void RegisterToolScenarioSteps(ScenarioExtensions& extensions) {
    extensions.AddStep("tree", {{}, false, [](const nlohmann::json&, ScenarioContext& context) {
                                    context.Emit({{"tree", ObjectTreeJson::Write(context.engine())}});
                                }});
    extensions.AddStep("screenshot",
                       {{}, false, [](const nlohmann::json&, ScenarioContext& context) {
                            // Built anew on each call, so the step itself holds nothing between
                            // screenshots.
                            Renderer renderer(context.engine().assetsRoot());
                            Image frame(Renderer::kWidth, Renderer::kHeight);
                            renderer.Render(context.engine(), frame);
                            const std::filesystem::path file = Screenshots::Save(frame);
                            // Printed relative to the data folder and with forward slashes, so the
                            // line depends neither on where that folder lies nor on the platform's
                            // separator.
                            context.Emit({{"screenshot", std::filesystem::relative(file, context.dataDir()).generic_string()}});
                        }});
}

}  // namespace engine
