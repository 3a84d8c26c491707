#pragma once

#include <string>

#include "progress/SaveRecord.h"

namespace brontovex::testing {

// A save record as the reference reader prints it (`peer.sh dump`, the vectors' .txt files).
// Floats print as that reader's round-trip form does for values with a short decimal form.
std::string CanonicalText(const SaveRecord& record);

}  // namespace brontovex::testing
