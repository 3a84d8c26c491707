#pragma once

#include <string_view>

#include "platform/framework/sound/SoundSettings.h"
#include "platform/serialization/TypeIdentity.h"
#include "progress/SaveLibrary.h"

namespace brontovex {

// The root of the sound settings file: the sound manager's own settings record.
using SoundSettings = framework::SoundSettings;

}  // namespace brontovex

template <>
struct nrbf::TypeIdentity<framework::SoundSettings> {
    static constexpr std::string_view name = "SoundSettings";
    static constexpr std::string_view library = brontovex::kSaveLibrary;
};
