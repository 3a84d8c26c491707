#pragma once

#include <stdexcept>

// A text source of art or sound that cannot be built; the message names the file and the line.
class AssetSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
