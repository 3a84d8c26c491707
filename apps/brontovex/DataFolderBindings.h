#pragma once

#include <ostream>

#include "platform/engine/input/InputBindings.h"

namespace brontovex {

// The bindings of bindings.json in the data folder, or the defaults when there is no such file;
// a bad file is reported on `err` and the defaults are played with.
engine::InputBindings LoadDataFolderBindings(std::ostream& err);

}  // namespace brontovex
