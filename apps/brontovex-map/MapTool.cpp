/*
 * Runs one of three commands against a freshly made engine that has every game type registered:
 * expanding a map to JSON, listing the types, or writing a Tiled project. Run parses the
 * arguments, sends the engine log to the error stream and hands over to one function per command,
 * whose return value becomes the exit status. Results go to `out`, faults and log lines to `err`,
 * so log text does not mix with the printed JSON.
 */
#include "MapTool.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <span>

#include "TiledProject.h"
#include "TypeCatalog.h"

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
#include "platform/framework/save/AtomicFileWriter.h"
#include "platform/framework/save/SaveFileError.h"

namespace brontovex {

namespace {

using engine::Json;

// Goes depth first, so a child's JSON is nested whole inside its parent's. A component with no
// descriptor of its exact type is left out, and the transform appears only as "position", which is
// local to the parent.
Json DumpObject(const engine::GameObject& object, engine::Engine& engine) {
    Json components = Json::array();
    for (const auto& component : object.components()) {
        const engine::ComponentDescriptor* type = engine.registry().FindExact(*component);
        if (!type || component.get() == &object.transform()) continue;
        Json fields = Json::object();
        // The field accessors take an untyped pointer, so the component first goes through its
        // descriptor's cast to get the address they expect.
        const void* owner = type->cast(*component);
        // Fields that are not editable are written too, unlike in the type catalog and the Tiled
        // project.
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

// Sends the engine log to a stream while a command runs, and gives the log its former sink back.
class LogToStream {
public:
    // The sink holds the stream by reference, so the stream must outlive this object.
    explicit LogToStream(std::ostream& stream)
        : previous_(engine::Log::SetSink([&stream](engine::LogLevel, std::string_view text) { stream << text << '\n'; })) {}
    ~LogToStream() { engine::Log::SetSink(std::move(previous_)); }
    // A copy would put the former sink back a second time, so one object alone holds it.
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

private:
    engine::Log::Sink previous_;
};

// An engine with every game type, on the given assets folder (or the game's own).
std::unique_ptr<engine::Engine> ToolEngine(const std::string& assets) {
    auto engine = std::make_unique<engine::Engine>(
        engine::EngineOptions{.assetsRoot = assets.empty() ? engine::Application::assetsRoot() : std::filesystem::path(assets)});
    // The dump, the catalog and the project text all look types up in this registry, so it is
    // filled before the engine is handed out.
    RegisterAllTypes(engine->registry());
    return engine;
}

// The map hangs under a root made only for this call, and the root's children are printed, not the
// root. The engine is declared first and so destroyed last, after the objects and the context that
// refer to it.
int Dump(const std::string& map, const std::string& assets, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<engine::Engine> tool = ToolEngine(assets);
    engine::Engine& engine = *tool;
    engine::GameObject root("Map");
    engine::TiledMap& placed = root.AddComponent<engine::TiledMap>();
    placed.map = map;
    engine::LoadContext context(map, engine);
    std::vector<std::filesystem::path> filesRead;
    try {
        engine::TiledMapLoader::Expand(root, placed, context, filesRead);
        // Runs after the whole map is expanded and before anything is read back, so the dump shows
        // the fields as the fix-ups leave them.
        context.RunFixups();
    } catch (const engine::SceneDataError& e) {
        err << e.what() << '\n';
        return 1;
    }
    Json objects = Json::array();
    for (const auto& child : root.children()) objects.push_back(DumpObject(*child, engine));
    const engine::Vector3 min = placed.localBoundsMin(), max = placed.localBoundsMax();
    // Lower corner, then upper, without z: min (0, 0) and max (40, 12) give the nested pairs [[0,
    // 0], [40, 12]].
    const Json bounds = {{engine::FloatJson(min.x), engine::FloatJson(min.y)}, {engine::FloatJson(max.x), engine::FloatJson(max.y)}};
    out << Json{{"bounds", bounds}, {"objects", objects}}.dump(1) << '\n';
    return 0;
}

// Loads no map. Component types come from this engine's registry, node types from the shared one.
int Types(bool json, std::ostream& out) {
    const std::unique_ptr<engine::Engine> engine = ToolEngine({});
    const Json catalog = TypeCatalog(engine->registry(), aigraph::NodeRegistry::Shared());
    if (json) out << catalog.dump(1) << '\n';
    else PrintTypeCatalog(catalog, out);
    return 0;
}

// Replaces OUT in one step, so a failure leaves OUT as it was.
int WriteTiledProject(const std::string& target, const std::string& assets, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<engine::Engine> engine = ToolEngine(assets);
    try {
        // The text is complete before the writer is called, so a prefab that does not load never
        // gets as far as the target.
        const std::string text = TiledProjectText(*engine);
        // The span only views the bytes of `text`, which therefore has to live until Write
        // returns.
        framework::AtomicFileWriter().Write(target, std::as_bytes(std::span(text)));
    } catch (const engine::SceneDataError& e) {
        err << e.what() << '\n';
        return 1;
    } catch (const framework::SaveFileError& e) {
        err << "brontovex-map: " << e.what() << '\n';
        return 1;
    }
    out << "wrote " << target << '\n';
    return 0;
}

}  // namespace

int MapTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app("The designers' map tool: what the game builds from a Tiled map, and the types a map may use.", "brontovex-map");
    // Exactly one subcommand must be given, which is why the last line can run Dump without asking
    // whether it was parsed.
    app.require_subcommand(1);
    std::string map, assets, projectFile;
    bool json = false;
    CLI::App* dump = app.add_subcommand("dump", "Print the objects and colliders MAP expands into, as JSON.");
    dump->add_option("MAP", map, "the map, relative to the assets folder (maps/level1.tmj)")->required();
    dump->add_option("--assets", assets, "the assets folder (default: the game's own)");
    CLI::App* types = app.add_subcommand("types", "List every component type and AI graph node type with its editor fields.");
    types->add_flag("--json", json, "print the list as JSON");
    CLI::App* project = app.add_subcommand("tiled-project", "Write the Tiled project whose object classes are the prefabs.");
    project->add_option("OUT", projectFile, "the project file to write (assets/maps/brontovex.tiled-project)")->required();
    project->add_option("--assets", assets, "the assets folder whose prefabs it lists (default: the game's own)");
    // CLI11 takes an argument vector last first: "dump", "maps/level1.tmj" is passed as
    // "maps/level1.tmj", "dump".
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught first, or --help would end as
        // a wrong command line with status 2.
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "brontovex-map: " << e.what() << '\n';
        return 2;
    }
    // Lives until Run returns, so it covers the whole of whichever command is called below.
    const LogToStream logging(err);
    if (types->parsed()) return Types(json, out);
    if (project->parsed()) return WriteTiledProject(projectFile, assets, out, err);
    return Dump(map, assets, out, err);
}

}  // namespace brontovex
