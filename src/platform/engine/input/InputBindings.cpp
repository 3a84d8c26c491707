/*
 * Turns JSON bindings into tables from sources to targets, and uses those tables to turn a frame's
 * raw device input into an InputFrame. Load starts from Defaults and lays the file's entries over
 * them with Apply, which leaves the touch section to ApplyControls. A faulty entry throws an
 * InputBindingsError naming its place, so Load never returns bindings that were applied only in
 * part. Evaluate changes none of the tables; it adds up what all the held sources ask for.
 */
#include "platform/engine/input/InputBindings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/core/JsonFile.h"
#include "platform/engine/input/InputBindingsError.h"

namespace engine {

namespace {

using Json = nlohmann::json;

}  // namespace

// Names are matched by exact case: "A" and "7" are known, "a" is not. An empty name falls through
// to the set and is refused there.
bool InputBindings::IsKnownKey(const std::string& name) {
    static const std::set<std::string> named = {
        "Left",       "Right",       "Up",        "Down",       "Space",    "Return",    "Escape",   "Tab",         "Backspace",
        "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt", "Keypad 0", "Keypad 1",    "Keypad 2",
        "Keypad 3",   "Keypad 4",    "Keypad 5",  "Keypad 6",   "Keypad 7", "Keypad 8",  "Keypad 9", "Keypad Enter"};
    if (name.size() == 1) return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
    return named.contains(name);
}

namespace {

bool IsKnownButton(const std::string& name) {
    static const std::set<std::string> names = {
        "a",    "b",      "x",      "y",      "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
        "dpup", "dpdown", "dpleft", "dpright"};
    return names.contains(name);
}

bool IsKnownAxis(const std::string& name) {
    static const std::set<std::string> names = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
    return names.contains(name);
}

// Gives the enum's numeric value, not the position in `entries`. Evaluate uses that value as an
// index into its array of axes, so the values of InputAxis must stay within 0 to kInputAxisCount -
// 1.
template <class E>
std::optional<int> IndexOf(std::string_view name) {
    for (const auto& [value, text] : EnumNames<E>::entries)
        if (text == name) return static_cast<int>(value);
    return std::nullopt;
}

std::string NotDigital(const std::string& name) {
    return "'" + name + "' is not an action (jump, run, down, pause, submit, cancel) or an axis end (moveX-, moveX+, ...)";
}

// Far enough off the 480x270 screen to be a mistake rather than a layout.
constexpr double kControlLimit = 10000.0;

}  // namespace

InputBindings InputBindings::Defaults() {
    // Parsed once, on the first call; each call still builds its own bindings from it. The text
    // goes through the same checks as a file, so a wrong name in it makes this function throw, and
    // Load with it.
    static const Json defaults = Json::parse(R"({
      "keyboard": {
        "Left": ["moveX-", "navigateX-"], "A": ["moveX-"], "Right": ["moveX+", "navigateX+"], "D": ["moveX+"],
        "Up": ["moveY+", "navigateY+"], "W": ["moveY+"], "Down": ["moveY-", "down", "navigateY-"], "S": ["moveY-", "down"],
        "Space": ["jump"], "Left Shift": ["run"], "Right Shift": ["run"], "Escape": ["pause", "cancel"], "Return": ["submit"] },
      "gamepad": {
        "a": ["jump", "submit"], "b": ["cancel"], "x": ["run"], "start": ["pause"],
        "dpleft": ["moveX-", "navigateX-"], "dpright": ["moveX+", "navigateX+"], "dpup": ["moveY+", "navigateY+"],
        "dpdown": ["moveY-", "down", "navigateY-"], "leftx": ["moveX", "navigateX"], "lefty": ["-moveY", "-navigateY"] },
      "touch": {
        "left": { "rect": [8, 198, 64, 64], "targets": ["moveX-"] }, "right": { "rect": [80, 198, 64, 64], "targets": ["moveX+"] },
        "run": { "rect": [336, 198, 64, 64], "targets": ["run"] }, "jump": { "rect": [408, 198, 64, 64], "targets": ["jump"] },
        "pause": { "rect": [440, 4, 36, 24], "targets": ["pause"] } } })");
    InputBindings bindings;
    bindings.Apply(defaults, "default bindings");
    return bindings;
}

InputBindings InputBindings::Load(const std::filesystem::path& file) {
    Json data;
    try {
        data = JsonFile::Read(file);
    } catch (const JsonFileError& e) {
        // Rethrown as the error type that Apply uses, so a caller has one type to catch for an
        // unreadable file and for a bad entry.
        throw InputBindingsError(e.what());
    }
    if (!data.is_object()) throw InputBindingsError(file.string() + ": not a JSON object");
    // Sources the file does not mention keep their default targets.
    InputBindings bindings = Defaults();
    bindings.Apply(data, file.string());
    return bindings;
}

// Each source is parsed in full before it is stored, and storing replaces its whole list of
// targets rather than adding to it. A file with "Space": [] therefore leaves that key without
// effect. Entries stored before a failure stay in this object.
void InputBindings::Apply(const nlohmann::json& data, const std::string& where) {
    // Throws on every call, so the code after a failed check can rely on what was checked, such as
    // `axis` holding a value.
    auto fail = [&](const std::string& entry, const std::string& message) {
        throw InputBindingsError(where + ": " + entry + ": " + message);
    };
    for (const auto& [section, sources] : data.items()) {
        if (section != "keyboard" && section != "gamepad" && section != "touch")
            fail(section, "unknown section (keyboard, gamepad, touch)");
        if (!sources.is_object()) fail(section, "expected an object of sources and their targets");
        if (section == "touch") {
            ApplyControls(sources, where);
            continue;
        }
        for (const auto& [source, targets] : sources.items()) {
            const std::string entry = section + "." + source;
            // Only gamepad axes pass on a value and take whole axes as targets. Keys and buttons
            // are on or off, so they take actions or axis ends.
            const bool analog = section == "gamepad" && IsKnownAxis(source);
            if (section == "keyboard" && !IsKnownKey(source)) fail(entry, "unknown key '" + source + "'");
            if (section == "gamepad" && !analog && !IsKnownButton(source)) fail(entry, "unknown gamepad button or axis '" + source + "'");
            if (!targets.is_array()) fail(entry, "expected a list of targets");
            std::vector<Target> parsed;
            for (const Json& target : targets) {
                if (!target.is_string()) fail(entry, "a target is a string");
                const std::string name = target.get<std::string>();
                if (analog) {
                    // The sign stands in front here: "-moveY" gives MoveY with the sign -1, so a
                    // reading of 0.5 counts as -0.5. An axis end such as "moveX-" finds no axis
                    // and is refused.
                    const bool inverted = name.starts_with("-");
                    const auto axis = IndexOf<InputAxis>(inverted ? std::string_view(name).substr(1) : std::string_view(name));
                    if (!axis) fail(entry, "'" + name + "' is not an axis (moveX, moveY, navigateX, navigateY, '-' to turn it round)");
                    parsed.push_back({true, *axis, inverted ? -1.f : 1.f});
                    continue;
                }
                const std::optional<Target> digital = DigitalTarget(name);
                if (!digital) fail(entry, NotDigital(name));
                parsed.push_back(*digital);
            }
            Table& table = section == "keyboard" ? keys_ : analog ? axes_ : buttons_;
            table[source] = std::move(parsed);
        }
    }
}

void InputBindings::ApplyControls(const nlohmann::json& controls, const std::string& where) {
    for (const auto& [name, control] : controls.items()) {
        const std::string entry = "touch." + name;
        auto fail = [&](const std::string& message) { throw InputBindingsError(where + ": " + entry + ": " + message); };
        if (!control.is_object()) fail("expected an object with \"rect\" and \"targets\"");
        for (const auto& [key, value] : control.items())
            if (key != "rect" && key != "targets") fail("unknown key '" + key + "' (rect, targets)");
        // Looked up with contains first, because operator[] on a const object must not be given a
        // missing key.
        const Json* rect = control.contains("rect") ? &control["rect"] : nullptr;
        if (!rect || !rect->is_array() || rect->size() != 4 || !std::all_of(rect->begin(), rect->end(), [](const Json& v) {
                return v.is_number() && std::abs(v.get<double>()) <= kControlLimit;
            }))
            fail("rect: expected [left, top, width, height], numbers in framebuffer pixels");
        OnScreenControl area{name, (*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>()};
        // Tested after the conversion to float, so a positive size too small for a float, which
        // becomes 0, is refused too.
        if (!(area.width > 0.f) || !(area.height > 0.f)) fail("rect: width and height must be above 0");
        if (!control.contains("targets") || !control["targets"].is_array()) fail("targets: expected a list of targets");
        std::vector<Target> targets;
        for (const Json& target : control["targets"]) {
            if (!target.is_string()) fail("a target is a string");
            const std::optional<Target> digital = DigitalTarget(target.get<std::string>());
            if (!digital) fail(NotDigital(target.get<std::string>()));
            targets.push_back(*digital);
        }
        // A control of the same name is replaced whole, its area as well as its targets.
        controls_[name] = {std::move(area), std::move(targets)};
    }
}

// Tries the name as an action, then as an axis end: "moveX-" splits into "moveX" and the sign -1.
// A bare "moveX" has no direction and gives nothing, and so does a lone "-".
std::optional<InputBindings::Target> InputBindings::DigitalTarget(const std::string& name) {
    if (const auto action = IndexOf<InputAction>(name)) return Target{false, *action, 1.f};
    const bool isEnd = name.size() > 1 && (name.back() == '-' || name.back() == '+');
    const std::optional<int> axis = isEnd ? IndexOf<InputAxis>(std::string_view(name).substr(0, name.size() - 1)) : std::nullopt;
    if (!axis) return std::nullopt;
    return Target{true, *axis, name.back() == '-' ? -1.f : 1.f};
}

// An axis target is held when the axis leans to its side: with the sign -1, a value of -0.5 gives
// 0.5 and is held, while 0 is held for neither end.
bool InputBindings::Target::HeldIn(const InputFrame& frame) const {
    if (!isAxis) return frame.IsHeld(static_cast<InputAction>(index));
    return frame.Axis(static_cast<InputAxis>(index)) * sign > 0.f;
}

std::vector<OnScreenControl> InputBindings::onScreenControls() const {
    std::vector<OnScreenControl> controls;
    for (const auto& [name, control] : controls_) controls.push_back(control.area);
    return controls;
}

// Actions are joined, so one held source is enough, while axis contributions are summed. Left and
// Right together give moveX -1 + 1 = 0. With the default keys, A and Left together sum to -2,
// which is handed to SetAxis as it is.
InputFrame InputBindings::Evaluate(const RawInput& raw) const {
    InputFrame frame;
    std::array<float, kInputAxisCount> axes{};
    auto digital = [&](const Table& table, const std::set<std::string>& held) {
        for (const std::string& name : held) {
            const auto found = table.find(name);
            if (found == table.end()) continue;
            for (const Target& t : found->second) {
                if (t.isAxis) axes[static_cast<std::size_t>(t.index)] += t.sign;
                else frame.SetHeld(static_cast<InputAction>(t.index), true);
            }
        }
    };
    digital(keys_, raw.keys);
    digital(buttons_, raw.buttons);
    for (const auto& entry : controls_) {
        const auto& control = entry.second;
        // A control counts once however many pointers lie on it, and separate pointers can hold
        // several controls at the same time.
        if (std::none_of(raw.pointers.begin(), raw.pointers.end(), [&](Vector2 p) { return control.area.Contains(p); })) continue;
        for (const Target& t : control.targets) {
            if (t.isAxis) axes[static_cast<std::size_t>(t.index)] += t.sign;
            else frame.SetHeld(static_cast<InputAction>(t.index), true);
        }
    }
    for (const auto& [name, value] : raw.axes) {
        const auto found = axes_.find(name);
        // Values that are not finite are dropped before the sum, where a single NaN would spoil
        // the whole axis. A reading of exactly kDeadZone counts, and what passes is used at its
        // full value, not measured from the edge of the zone.
        if (found == axes_.end() || !std::isfinite(value) || std::abs(value) < kDeadZone) continue;
        for (const Target& t : found->second) axes[static_cast<std::size_t>(t.index)] += t.sign * value;
    }
    for (int i = 0; i < kInputAxisCount; ++i) frame.SetAxis(static_cast<InputAxis>(i), axes[static_cast<std::size_t>(i)]);
    // Only the first pointer is passed on; without one, the frame keeps its initial `pointer`.
    if (!raw.pointers.empty()) frame.pointer = raw.pointers.front();
    return frame;
}

}  // namespace engine
