#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace brontovex {

// `brontovex play`: in a window when one opens and --headless is not given, otherwise headless.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);
// Headless at full speed: every frame stepped and drawn; PNG files, contact sheet, record and
// replay as the options say.
int RunHeadless(const PlayOptions& options, std::ostream& out, std::ostream& err);

class PlaySession;
// The line both ways of playing end with when a run is recorded or replayed: the final state's hash.
void PrintStateHashIfReplayed(const PlayOptions& options, PlaySession& session, std::ostream& out);

}  // namespace brontovex
