/*
 * Turns lines of text into calls on a DeviceInput and a local set of gamepad values, then merges
 * both into one RawInput. Keys and pointers live on in the DeviceInput between calls, while button
 * and axis lines count for one call and must be repeated as long as they are held. The readers
 * peel words off the front of a view, and a line that does not parse is skipped without stopping
 * the rest.
 */
#include "DeviceEventText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace brontovex {

namespace {

std::optional<float> Number(std::string_view text) {
    const std::string digits(text);
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // The whole text must be a number: "12px" stops early and is refused, and "1e99" becomes
    // infinity and is refused too.
    if (digits.empty() || end != digits.c_str() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> Id(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// The first word of `text`, and `text` moved past it and its space.
std::string_view Word(std::string_view& text) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    return word;
}

void ReadPointer(std::string_view rest, DeviceInput& devices) {
    const std::string_view change = Word(rest);
    const std::optional<std::int64_t> id = Id(Word(rest));
    if (!id) return;
    if (change == "up") {
        if (rest.empty()) devices.PointerUp(*id);
        return;
    }
    if (change != "down") return;
    // Each Word call shortens `rest`, so x must be read before y; separate statements fix that
    // order.
    const std::optional<float> x = Number(Word(rest));
    const std::optional<float> y = Number(Word(rest));
    if (x && y && rest.empty()) devices.PointerDown(*id, {*x, *y});
}

void ReadLine(std::string_view line, DeviceInput& devices, engine::RawInput& pads) {
    if (line == "release") {
        devices.ReleaseKeys();
        devices.ReleasePointers();
        return;
    }
    const std::string_view kind = Word(line);
    if (kind == "key") {
        const std::string_view change = Word(line);
        // What remains is the name, spaces included: "key down Left Shift" gives "Left Shift".
        if (line.empty()) return;
        if (change == "down") devices.KeyDown(std::string(line));
        else if (change == "up") devices.KeyUp(std::string(line));
    } else if (kind == "pointer") ReadPointer(line, devices);
    else if (kind == "button" && !line.empty()) pads.buttons.emplace(line);
    else if (kind == "axis") {
        // Splitting at the last space lets an axis name contain spaces. Repeated lines for one
        // axis add up: 0.5 and 0.25 give 0.75.
        const std::size_t split = line.rfind(' ');
        if (split == std::string_view::npos) return;
        if (const std::optional<float> value = Number(line.substr(split + 1))) pads.axes[std::string(line.substr(0, split))] += *value;
    }
}

}  // namespace

engine::RawInput ReadDeviceEventText(std::string_view text, DeviceInput& devices) {
    engine::RawInput pads;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        ReadLine(text.substr(0, end), devices, pads);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // Taken after the last line, so that events from this text are in the result. Take also
    // forgets the taps, so a second call would not report them again.
    engine::RawInput raw = devices.Take();
    raw.buttons.insert(pads.buttons.begin(), pads.buttons.end());
    for (const auto& [name, value] : pads.axes) raw.axes[name] += value;
    return raw;
}

}  // namespace brontovex
