/*
 * Chooses the input bindings at startup from the data folder.
 */
#include "DataFolderBindings.h"

#include <exception>
#include <filesystem>

#include "platform/engine/core/Application.h"

namespace brontovex {

engine::InputBindings LoadDataFolderBindings(std::ostream& err) {
    const std::filesystem::path file = engine::Application::persistentDataPath() / "bindings.json";
    // A missing file is the ordinary case and stays silent. Only a file that exists but fails to
    // load is reported before the defaults are used.
    if (!std::filesystem::exists(file)) return engine::InputBindings::Defaults();
    try {
        return engine::InputBindings::Load(file);
    } catch (const std::exception& e) {
        err << "brontovex: " << e.what() << " (playing with the default bindings)\n";
        return engine::InputBindings::Defaults();
    }
}

}  // namespace brontovex
