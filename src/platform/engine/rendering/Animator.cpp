/*
 * Stores the current parameter values in slots_, where each slot has the same index as its entry
 * in parameters. The setters and getters turn a name into its hash and go through Find, which
 * brings the slots up to date, then checks the type. After a failed lookup a setter changes
 * nothing and a getter returns false or zero.
 */
#include "platform/engine/rendering/Animator.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace engine {

namespace {
using Type = AnimatorControllerParameterType;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same name gives the same id on every run and every machine.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast gives bytes from 128 up the same value whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Ids can be negative: "a" hashes to 0xE40C292C, which becomes -468965076.
    return static_cast<int>(hash);
}

// Discards every value set so far. It is const because getters also reach it through SyncSlots,
// which calls it when the number of parameters has changed.
void Animator::RebuildSlots() const {
    slots_.clear();
    // A trigger starts unset even if its defaultBool is true.
    for (const AnimatorControllerParameter& p : parameters)
        slots_.push_back({StringToHash(p.name), p.defaultFloat, p.defaultInt, p.type == Type::Trigger ? false : p.defaultBool});
}

bool Animator::HasParameter(std::string_view name, Type type) const { return HasParameter(StringToHash(name), type); }

// Reads the parameter list alone, so it needs no slots and logs nothing. The type must match
// exactly: asking for a Bool does not find a Trigger, although SetBool accepts one.
bool Animator::HasParameter(int id, Type type) const {
    for (const AnimatorControllerParameter& p : parameters)
        if (p.type == type && StringToHash(p.name) == id) return true;
    return false;
}

std::string Animator::Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }
std::string Animator::HashName(int hash) { return "with hash " + std::to_string(hash); }

// The first parameter with the hash decides the result; a later one with the same hash is never
// reached. Callers that accept a single type pass it twice. The pointer holds only until the slots
// are next rebuilt, so callers use it at once.
Animator::Slot* Animator::Find(int hash, std::string_view what, Type a, Type b) const {
    // Must come before the loop, which indexes slots_ by the length of parameters.
    SyncSlots();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (slots_[i].hash != hash) continue;
        if (parameters[i].type == a || parameters[i].type == b) return &slots_[i];
        // Only the first accepted type is named, so a failed SetBool says "not a Bool" though a
        // Trigger would do.
        Log::Warning("Animator on '" + gameObject().Path() + "': parameter " + std::string(what) + " is a " +
                     std::string(EnumName(parameters[i].type)) + ", not a " + std::string(EnumName(a)));
        return nullptr;
    }
    Log::Warning("Animator on '" + gameObject().Path() + "': parameter " + std::string(what) + " does not exist");
    return nullptr;
}

// Takes triggers too: passing false to one has the effect of ResetTrigger.
void Animator::SetBool(std::string_view name, bool value) {
    if (Slot* s = Find(StringToHash(name), Quoted(name), Type::Bool, Type::Trigger)) s->boolValue = value;
}
void Animator::SetBool(int id, bool value) {
    if (Slot* s = Find(id, HashName(id), Type::Bool, Type::Trigger)) s->boolValue = value;
}
// Reading a trigger leaves it set; it has to be reset separately.
bool Animator::GetBool(std::string_view name) const {
    const Slot* s = Find(StringToHash(name), Quoted(name), Type::Bool, Type::Trigger);
    return s && s->boolValue;
}
bool Animator::GetBool(int id) const {
    const Slot* s = Find(id, HashName(id), Type::Bool, Type::Trigger);
    return s && s->boolValue;
}
void Animator::SetTrigger(std::string_view name) {
    if (Slot* s = Find(StringToHash(name), Quoted(name), Type::Trigger, Type::Trigger)) s->boolValue = true;
}
void Animator::SetTrigger(int id) {
    if (Slot* s = Find(id, HashName(id), Type::Trigger, Type::Trigger)) s->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Slot* s = Find(StringToHash(name), Quoted(name), Type::Trigger, Type::Trigger)) s->boolValue = false;
}
void Animator::ResetTrigger(int id) {
    if (Slot* s = Find(id, HashName(id), Type::Trigger, Type::Trigger)) s->boolValue = false;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Slot* s = Find(StringToHash(name), Quoted(name), Type::Float, Type::Float)) s->floatValue = value;
}
void Animator::SetFloat(int id, float value) {
    if (Slot* s = Find(id, HashName(id), Type::Float, Type::Float)) s->floatValue = value;
}
// Zero can be a real value or a failed lookup; HasParameter tells the two apart.
float Animator::GetFloat(std::string_view name) const {
    const Slot* s = Find(StringToHash(name), Quoted(name), Type::Float, Type::Float);
    return s ? s->floatValue : 0.f;
}
float Animator::GetFloat(int id) const {
    const Slot* s = Find(id, HashName(id), Type::Float, Type::Float);
    return s ? s->floatValue : 0.f;
}
// Int and Float do not convert into each other: setting a Float parameter here only logs a
// warning.
void Animator::SetInteger(std::string_view name, int value) {
    if (Slot* s = Find(StringToHash(name), Quoted(name), Type::Int, Type::Int)) s->intValue = value;
}
void Animator::SetInteger(int id, int value) {
    if (Slot* s = Find(id, HashName(id), Type::Int, Type::Int)) s->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Slot* s = Find(StringToHash(name), Quoted(name), Type::Int, Type::Int);
    return s ? s->intValue : 0;
}
int Animator::GetInteger(int id) const {
    const Slot* s = Find(id, HashName(id), Type::Int, Type::Int);
    return s ? s->intValue : 0;
}

// Syncing first makes this work before Awake as well, giving the defaults. The result is a copy,
// so changing it does not affect the animator.
std::vector<AnimatorParameterValue> Animator::Values() const {
    SyncSlots();
    std::vector<AnimatorParameterValue> values;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        values.push_back({parameters[i].name, parameters[i].type, slots_[i].floatValue, slots_[i].intValue, slots_[i].boolValue});
    return values;
}

}  // namespace engine
