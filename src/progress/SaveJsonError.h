#pragma once

#include <stdexcept>

namespace brontovex {

// JSON that does not describe a save record; what() starts with the JSON path of the fault
// ("$.Scenes[2].CollectedStars[0]: expected a boolean, got a string").
class SaveJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brontovex
