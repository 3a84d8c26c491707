#pragma once

#include <string>

namespace testing_support {

// Scene-file objects for screen tests, as JSON text.
//
// A Canvas with an EventSystem beside it; `children` are the canvas's children.
inline std::string CanvasWith(const std::string& children, const std::string& eventSystemFields = "{}") {
    return R"({ "id": "canvas", "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [ )" + children +
           R"( ] }, { "id": "events", "name": "EventSystem", "components": [ { "type": "EventSystem", "fields": )" + eventSystemFields +
           " } ] }";
}

// A 80x16 button at `top` pixels from the top of its parent, centred, with a caption object
// "<id>Text", calling `calls` (a JSON array of bound calls) when pressed.
inline std::string ButtonObject(const std::string& id, const std::string& caption, int top, const std::string& calls = "[]",
                                const std::string& extraComponents = "", bool active = true) {
    const std::string y0 = std::to_string(top), y1 = std::to_string(top + 16);
    return R"({ "id": ")" + id + R"(", "name": ")" + id + R"(", "active": )" + (active ? "true" : "false") + R"(, "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "offsetMin": [-40, )" +
           y0 + R"(], "offsetMax": [40, )" + y1 + R"(] } },
        { "type": "UIImage", "fields": { "color": [0.2, 0.4, 0.3, 1] } },
        { "type": "TouchButton", "fields": { "IdleColor": [0.2, 0.4, 0.3, 1], "ButtonPressed": )" +
           calls + " } } " + extraComponents + R"( ], "children": [ { "id": ")" + id + R"(Text", "name": "Text", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0] } },
        { "type": "UIText", "fields": { "text": ")" +
           caption + R"(" } } ] } ] })";
}

// A bound call of a method with no arguments.
inline std::string Call(const std::string& target, const std::string& component, const std::string& method,
                        const std::string& args = "[]") {
    return R"({ "target": { "ref": ")" + target + R"(" }, "component": ")" + component + R"(", "method": ")" + method + R"(", "args": )" +
           args + " }";
}

}  // namespace testing_support
