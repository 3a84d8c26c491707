/*
 * Finds brain states by name with a scan in list order and validates a whole list as it is read
 * from scene data. Reading fills the list, then asks for its first fault and turns it into a
 * FieldError.
 */
#include "platform/framework/ai/AIStateList.h"

#include <set>

namespace framework {

const AIState* AIStateList::Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &states[static_cast<std::size_t>(index)];
}

int AIStateList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].StateName == name) return static_cast<int>(i);
    return -1;
}

std::string AIStateList::FirstFault() const {
    // The views point into the states' own names, which stay unchanged during the check.
    std::set<std::string_view> names;
    for (const AIState& state : states) {
        if (state.StateName.empty()) return "a state has no StateName";
        if (!names.insert(state.StateName).second) return "state '" + state.StateName + "' is named twice";
    }
    // Needs a second pass: a transition may lead to a state further down the list, so all names
    // must be collected first. Empty targets mean "stay" and are skipped.
    for (const AIState& state : states)
        for (const AITransition& transition : state.Transitions)
            for (const std::string* target : {&transition.TrueState, &transition.FalseState})
                if (!target->empty() && !names.contains(*target))
                    return "state '" + state.StateName + "' has a transition to '" + *target + "', which is not a state of this brain";
    return {};
}

}  // namespace framework

void engine::FieldCodec<framework::AIStateList>::Read(framework::AIStateList& out, const Json& in, LoadContext& context) {
    FieldCodec<List>::Read(out.states, in, context);
    if (const std::string fault = out.FirstFault(); !fault.empty()) throw FieldError(fault);
}
