/*
 * Writes the four capacity values of a section as one JSON object, appended to text the caller has
 * already begun, with null for a value that is absent.
 */
#include "insight/CapacityJson.h"

#include "insight/JsonText.h"
#include "solve/ChannelCapacity.h"

#include <optional>

namespace fluvix {
namespace {

void AppendMember(std::string& Out, const char* Name, const std::optional<double>& Value) {
    // A brace as last character marks the first member, so Out must not be empty here.
    Out += Out.back() == '{' ? "\"" : ", \"";
    Out += Name;
    Out += "\": ";
    if (Value) {
        AppendJsonNumber(Out, *Value);
    } else {
        Out += "null";
    }
}

} // namespace

void AppendCapacityJson(std::string& Out, const ChannelCapacity& Capacity) {
    Out += '{';
    AppendMember(Out, "BankfullDepth", Capacity.BankfullDepth);
    AppendMember(Out, "BankfullDischarge", Capacity.BankfullDischarge);
    AppendMember(Out, "TopDepth", Capacity.TopDepth);
    AppendMember(Out, "TopDischarge", Capacity.TopDischarge);
    Out += '}';
}

} // namespace fluvix
