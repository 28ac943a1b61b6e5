#pragma once

#include <string>

namespace fluvix {

struct ChannelCapacity;

// Appends the capacity at bank-full as the summary's JSON object:
// {"BankfullDepth", "BankfullDischarge", "TopDepth", "TopDischarge"}, each
// null where the section has no such level.
void AppendCapacityJson(std::string& Out, const ChannelCapacity& Capacity);

} // namespace fluvix
