/*
 * Turns the page's input text into a RawInput. The text is cut at newlines, and a line adds its
 * entry to the shared result or nothing at all, so a malformed line does not lose the others.
 */
#include "WebInput.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace brontovex {

namespace {

std::optional<float> Number(std::string_view text) {
    const std::string digits(text);
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // The whole text has to be a number: strtof alone would read "1.5x" as 1.5, and it accepts
    // "nan" and "inf".
    if (digits.empty() || end != digits.c_str() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void ParseLine(std::string_view line, engine::RawInput& raw) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return;
    const std::string_view kind = line.substr(0, space);
    const std::string_view rest = line.substr(space + 1);
    if (kind == "key") raw.keys.emplace(rest);
    else if (kind == "button") raw.buttons.emplace(rest);
    else if (kind == "axis" || kind == "pointer") {
        // Split at the last space, as an axis name may contain spaces: "Left Stick 0.5" gives
        // "Left Stick" and 0.5.
        const std::size_t split = rest.rfind(' ');
        if (split == std::string_view::npos) return;
        const std::optional<float> second = Number(rest.substr(split + 1));
        if (!second) return;
        // Repeated entries for one axis add up: 0.25 and 0.5 give 0.75.
        if (kind == "axis") raw.axes[std::string(rest.substr(0, split))] += *second;
        else if (const std::optional<float> first = Number(rest.substr(0, split))) raw.pointers.push_back({*first, *second});
    }
}

}  // namespace

engine::RawInput ParseWebInput(std::string_view text) {
    engine::RawInput raw;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        ParseLine(text.substr(0, end), raw);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return raw;
}

}  // namespace brontovex
