/*
 * Keeps two records for each kind of input: what is down now, and what went down since the last
 * Take. The down calls write both and the up calls erase only from the first, so a quick tap
 * survives in the second. Take returns the two combined and then empties the second.
 */
#include "DeviceInput.h"

namespace brontovex {

void DeviceInput::KeyDown(const std::string& key) {
    keys_.insert(key);
    tappedKeys_.insert(key);
}

void DeviceInput::KeyUp(const std::string& key) { keys_.erase(key); }

void DeviceInput::ButtonDown(const std::string& button) {
    buttons_.insert(button);
    tappedButtons_.insert(button);
}

void DeviceInput::ButtonUp(const std::string& button) { buttons_.erase(button); }

void DeviceInput::PointerDown(std::int64_t pointer, engine::Vector2 at) {
    pointers_[pointer] = at;
    tappedPointers_[pointer] = at;
}

void DeviceInput::PointerUp(std::int64_t pointer) { pointers_.erase(pointer); }

void DeviceInput::ReleasePointers() {
    pointers_.clear();
    tappedPointers_.clear();
}

void DeviceInput::ReleaseKeys() {
    keys_.clear();
    tappedKeys_.clear();
}

engine::RawInput DeviceInput::Take() {
    engine::RawInput raw;
    raw.keys = keys_;
    raw.keys.insert(tappedKeys_.begin(), tappedKeys_.end());
    raw.buttons = buttons_;
    raw.buttons.insert(tappedButtons_.begin(), tappedButtons_.end());
    std::map<std::int64_t, engine::Vector2> pointers = tappedPointers_;
    // A finger still down is where it is now.
    for (const auto& [id, at] : pointers_) pointers[id] = at;
    // The map hands the pointers over in order of id, but the ids themselves are not passed on.
    for (const auto& [id, at] : pointers) raw.pointers.push_back(at);
    tappedKeys_.clear();
    tappedButtons_.clear();
    tappedPointers_.clear();
    return raw;
}

}  // namespace brontovex
