/*
 * Expands one Tiled map into live game objects without running the game and prints the result as
 * JSON. Run parses the command line and calls Dump, which builds an engine, expands the map under
 * a temporary root object and lets DumpObject walk the tree below it. JSON goes to out and
 * messages go to err, so the output can be compared as it stands.
 */
#include "MapTool.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/LoadContext.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/TiledMap.h"
#include "platform/engine/scene/TiledMapLoader.h"

namespace brontovex {

namespace {

using engine::Json;

Json DumpObject(const engine::GameObject& object, engine::Engine& engine) {
    Json components = Json::array();
    for (const auto& component : object.components()) {
        // Components without a registered descriptor have no field list to print. The transform is
        // skipped because its position gets its own entry below.
        const engine::ComponentDescriptor* type = engine.registry().FindExact(*component);
        if (!type || component.get() == &object.transform()) continue;
        Json fields = Json::object();
        // Fields are read through an untyped pointer, so it has to be the one this descriptor's
        // cast returns, not the address of the base component.
        const void* owner = type->cast(*component);
        for (const auto& field : type->layout.fields) fields[field->name()] = field->Write(owner);
        components.push_back({{"type", type->name}, {"fields", fields}});
    }
    Json children = Json::array();
    for (const auto& child : object.children()) children.push_back(DumpObject(*child, engine));
    const engine::Vector3 p = object.transform().localPosition();
    return {{"name", object.name()},
            {"layer", engine.layers().LayerToName(object.layer())},
            {"tag", object.tag()},
            {"active", object.activeSelf()},
            {"position", {engine::FloatJson(p.x), engine::FloatJson(p.y), engine::FloatJson(p.z)}},
            {"components", components},
            {"children", children}};
}

int Dump(const std::string& map, const std::string& assets, std::ostream& out, std::ostream& err) {
    // Set before the engine is built, so that whatever it logs from then on lands in err and
    // cannot mix with the JSON.
    engine::Log::SetSink([&err](engine::LogLevel, std::string_view text) { err << text << '\n'; });
    engine::Engine engine(
        engine::EngineOptions{.assetsRoot = assets.empty() ? engine::Application::assetsRoot() : std::filesystem::path(assets)});
    RegisterAllTypes(engine.registry());
    // Declared after the engine, so the objects are destroyed before it.
    engine::GameObject root("Map");
    engine::TiledMap& placed = root.AddComponent<engine::TiledMap>();
    placed.map = map;
    engine::LoadContext context(map, engine);
    std::vector<std::filesystem::path> filesRead;
    try {
        engine::TiledMapLoader::Expand(root, placed, context, filesRead);
        // Runs after Expand and inside the same try, so bad scene data met in either step gives
        // status 1 before out receives anything.
        context.RunFixups();
    } catch (const engine::SceneDataError& e) {
        err << e.what() << '\n';
        return 1;
    }
    Json objects = Json::array();
    for (const auto& child : root.children()) objects.push_back(DumpObject(*child, engine));
    const engine::Vector3 min = placed.localBoundsMin(), max = placed.localBoundsMax();
    const Json bounds = {{engine::FloatJson(min.x), engine::FloatJson(min.y)}, {engine::FloatJson(max.x), engine::FloatJson(max.y)}};
    out << Json{{"bounds", bounds}, {"objects", objects}}.dump(1) << '\n';
    return 0;
}

}  // namespace

int MapTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app("Prints what the game builds from a Tiled map.", "brontovex-map");
    app.require_subcommand(1);
    std::string map, assets;
    CLI::App* dump = app.add_subcommand("dump", "Print the objects and colliders MAP expands into, as JSON.");
    dump->add_option("MAP", map, "the map, relative to the assets folder (maps/level1.tmj)")->required();
    dump->add_option("--assets", assets, "the assets folder (default: the game's own)");
    // CLI11 consumes a vector from the back: dump a.tmj is handed over as a.tmj, dump.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp derives from ParseError, so its handler must come first or a request for help
    // would end with status 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "brontovex-map: " << e.what() << '\n';
        return 2;
    }
    return Dump(map, assets, out, err);
}

}  // namespace brontovex
