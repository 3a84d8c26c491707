#pragma once

#include <string_view>

namespace framework {

// The library that the save files name for every saved type.
inline constexpr std::string_view kSaveLibrary = "Brontovex, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace framework
