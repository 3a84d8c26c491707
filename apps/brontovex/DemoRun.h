#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace brontovex {

// Plays a scene headless at 60 frames a second for the given number of frames and reports what
// happened: the scene, its objects, and where the bodies came to rest.
int RunDemo(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace brontovex
