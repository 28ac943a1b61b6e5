#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fluvix::test {

// Just enough JSON for comparing the batch tool's reports: objects keep their
// key order, numbers are doubles.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind Type = Kind::Null;
    bool Flag = false;
    double Number = 0.0;
    std::string Text;
    std::vector<JsonValue> Items;
    // A std::pair here would be instantiated while JsonValue is incomplete,
    // which clang rejects; a named member record is not.
    struct Member;
    std::vector<Member> Members;

    const JsonValue* Find(const std::string& Key) const;
};

struct JsonValue::Member {
    Member(std::string Name, JsonValue Content) : Key(std::move(Name)), Value(std::move(Content)) {}
    std::string Key;
    JsonValue Value;
};

// Parses Text; on malformed input returns false and says where in Error.
bool ParseJson(const std::string& Text, JsonValue& Out, std::string& Error);

// Compares Expected with Got: the same keys in the same order, the same array
// lengths, equal strings and flags, numbers within max(Abs, Rel * magnitude).
// Returns an empty string when they agree, else the path of the first difference.
std::string FirstJsonDifference(const JsonValue& Expected, const JsonValue& Got, double Abs,
                                double Rel);

} // namespace fluvix::test
