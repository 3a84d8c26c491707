#pragma once

#include <stdexcept>

namespace nrbf {

// A value that has no faithful encoding (text that is not UTF-8, an array too long for the format,
// a graph whose stream the decoder would refuse under DecodeLimits);
// raised before anything is written.
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nrbf
