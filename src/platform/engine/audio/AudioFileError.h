#pragma once

#include <stdexcept>

namespace engine {

// A sound file that cannot be read, whatever its format; the message names the file and what is
// wrong with it.
class AudioFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
