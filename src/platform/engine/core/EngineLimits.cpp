/*
 * Checks floats and vectors against engine limits and turns a failed check into an ArgumentError
 * that quotes the value and tells a number out of range from one that is not finite. A check
 * either returns silently or throws, so a caller that checks before it stores keeps its old value.
 * The message text is built only after a check has failed.
 */
#include "platform/engine/core/EngineLimits.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/engine/core/Errors.h"

namespace engine {

namespace {

std::string Number(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[32];
    // This form of to_chars writes the shortest text that reads back as the same float and adds no
    // terminator, so the string ends at result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Numbers(std::initializer_list<float> values) {
    std::string text = "[";
    // Before the first value the text is just "[", so a size above 1 means a separator is due: 1
    // and 2 give "[1, 2]".
    for (const float value : values) text += (text.size() > 1 ? ", " : "") + Number(value);
    return text + "]";
}

bool AllFinite(std::initializer_list<float> values) {
    for (const float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

[[noreturn]] void Refuse(std::string_view what, const std::string& shown, bool finite, const std::string& range) {
    // A value of 200 against a limit of 100 reads "200 is outside ±100" after its name.
    throw ArgumentError(std::string(what) + " " + shown + (finite ? " is outside " : " is not finite; it must lie in ") + range);
}

std::string Symmetric(float limit) { return "±" + Number(limit); }
std::string PositiveUpTo(float limit) { return "(0, " + Number(limit) + "]"; }

}  // namespace

void RequireFinite(std::string_view what, float value) {
    if (!std::isfinite(value)) throw ArgumentError(std::string(what) + " " + Number(value) + " is not finite");
}

void RequireWithin(std::string_view what, float value, float limit) {
    if (!IsWithin(value, limit)) Refuse(what, Number(value), std::isfinite(value), Symmetric(limit));
}

void RequireWithin(std::string_view what, Vector2 value, float limit) {
    if (!IsWithin(value, limit)) Refuse(what, Numbers({value.x, value.y}), AllFinite({value.x, value.y}), Symmetric(limit));
}

void RequireWithin(std::string_view what, Vector3 value, float limit) {
    if (!IsWithin(value, limit))
        Refuse(what, Numbers({value.x, value.y, value.z}), AllFinite({value.x, value.y, value.z}), Symmetric(limit));
}

void RequireInRange(std::string_view what, float value, float low, float high) {
    // Written as a negated in-range test because every ordered comparison with NaN is false;
    // testing for value < low or value > high would let NaN through.
    if (!(value >= low && value <= high)) Refuse(what, Number(value), std::isfinite(value), "[" + Number(low) + ", " + Number(high) + "]");
}

void RequirePositiveUpTo(std::string_view what, float value, float limit) {
    if (!(value > 0.f && value <= limit)) Refuse(what, Number(value), std::isfinite(value), PositiveUpTo(limit));
}

void RequirePositiveUpTo(std::string_view what, Vector2 value, float limit) {
    if (!(value.x > 0.f && value.x <= limit && value.y > 0.f && value.y <= limit))
        Refuse(what, Numbers({value.x, value.y}), AllFinite({value.x, value.y}), PositiveUpTo(limit));
}

}  // namespace engine
