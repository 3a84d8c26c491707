#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/FieldCodec.h"
#include "platform/packages/aigraph/AIGraph.h"

namespace aigraph {

// A graph file named in scene data as {"asset": "graphs/raptor.json"} (beside the scene file, else
// under the assets folder). The graph is read and checked when the scene loads, so a faulty graph
// stops the scene from loading.
struct AIGraphAsset {
    std::string path;
    std::shared_ptr<const AIGraph> graph;
};

}  // namespace aigraph

template <>
struct engine::FieldCodec<aigraph::AIGraphAsset> : PlainCopy<aigraph::AIGraphAsset> {
    static std::string TypeName() { return "AIGraph"; }
    static void Read(aigraph::AIGraphAsset& out, const Json& in, LoadContext& context);
    static Json Write(const aigraph::AIGraphAsset& v) { return Json{{"asset", v.path}}; }
};
