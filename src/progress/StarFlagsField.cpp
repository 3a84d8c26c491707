/*
 * Converts star flags to and from a JSON list, one boolean per position: [false, true] gives two
 * flags with the second set.
 */
#include "progress/StarFlagsField.h"

#include <string>

namespace engine {

void FieldCodec<brontovex::StarFlags>::Read(brontovex::StarFlags& out, const Json& in, LoadContext& context) {
    if (!in.is_array()) ThrowExpected("a list", in);
    brontovex::StarFlags flags(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        auto scope = context.InField("[" + std::to_string(i) + "]");
        // Caught inside the element's scope, so the failure is reported while its index is still
        // the current field.
        try {
            bool collected = false;
            FieldCodec<bool>::Read(collected, in[i], context);
            flags.Set(i, collected);
        } catch (const FieldError& e) {
            context.Fail(e.what());
        }
    }
    // Assigned only here, so a value that is not a list throws and leaves the caller's flags
    // untouched.
    out = std::move(flags);
}

Json FieldCodec<brontovex::StarFlags>::Write(const brontovex::StarFlags& flags) {
    Json out = Json::array();
    for (const bool collected : flags) out.push_back(collected);
    return out;
}

}  // namespace engine
