#pragma once

namespace brontovex {

// Milliseconds since the program started (the first call to it, made first thing in main).
double MillisecondsSinceStart();

}  // namespace brontovex
