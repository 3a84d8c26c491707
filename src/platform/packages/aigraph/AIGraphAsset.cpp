/*
 * Reads a graph reference from scene data by loading the file it names, turning scene data and
 * filesystem errors into a FieldError that carries the path.
 */
#include "platform/packages/aigraph/AIGraphAsset.h"

#include "platform/packages/aigraph/AIGraphLoader.h"

void engine::FieldCodec<aigraph::AIGraphAsset>::Read(aigraph::AIGraphAsset& out, const Json& in, LoadContext& context) {
    if (!in.is_object() || in.size() != 1 || !in.contains("asset") || !in["asset"].is_string())
        ThrowExpected("a graph file {\"asset\": path}", in);
    const std::string path = in["asset"].get<std::string>();
    try {
        out.graph = aigraph::AIGraphLoader::Load(context.ResolveAssetPath(path), context.engine());
    } catch (const SceneDataError& e) {
        throw FieldError("cannot load '" + path + "': " + e.what());
    } catch (const std::filesystem::filesystem_error& e) {
        throw FieldError("cannot load '" + path + "': " + e.code().message());
    }
    // Kept as written, not resolved, so that Write gives back the same text.
    out.path = path;
}
