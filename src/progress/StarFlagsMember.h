#pragma once

#include "platform/serialization/ArrayCodec.h"
#include "progress/StarFlags.h"

// Star flags are saved as an array of Boolean, as a bool[] member is.
template <>
struct nrbf::MemberCodec<brontovex::StarFlags> : nrbf::ListMember<bool, brontovex::StarFlags> {};
