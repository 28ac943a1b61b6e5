/*
 * Reads JSON text into a tree of JsonValue and finds the first place where two trees differ.
 * ParseJson runs a recursive-descent Parser whose one position moves forward through the text; the
 * first failure ends the parse and leaves its message and offset in Error. FirstJsonDifference
 * walks two trees in step and builds a path on the way down, so a test can show where a report
 * went wrong.
 */
#include "support/MiniJson.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace fluvix::test {

// Searches in document order, so the first of two equal keys wins. A parsed value that is not an
// object has no members and gives null. The pointer leads into Members and is good only until that
// vector changes.
const JsonValue* JsonValue::Find(const std::string& Key) const {
    for (const auto& [Name, Value] : Members) {
        if (Name == Key) {
            return &Value;
        }
    }
    return nullptr;
}

namespace {

class Parser {
  public:
    explicit Parser(const std::string& Text) : S(Text) {}

    bool ParseDocument(JsonValue& Out) {
        if (!ParseValue(Out)) {
            return false;
        }
        SkipBlanks();
        return Pos == S.size() || Fail("trailing characters");
    }

    std::string Error;

  private:
    bool Fail(const std::string& What) {
        Error = What + " at offset " + std::to_string(Pos);
        return false;
    }

    void SkipBlanks() {
        while (Pos < S.size() &&
               (S[Pos] == ' ' || S[Pos] == '\n' || S[Pos] == '\r' || S[Pos] == '\t')) {
            ++Pos;
        }
    }

    bool Expect(char C) {
        SkipBlanks();
        if (Pos < S.size() && S[Pos] == C) {
            ++Pos;
            return true;
        }
        return Fail(std::string("expected '") + C + "'");
    }

    bool Literal(const char* Word) {
        const std::string W(Word);
        // compare stops at the end of S, so a cut-off word such as "tru" is unequal rather than
        // read past the end.
        if (S.compare(Pos, W.size(), W) != 0) {
            return Fail("unknown literal");
        }
        Pos += W.size();
        return true;
    }

    // Appends to Out, so callers pass an empty string.
    bool ParseString(std::string& Out) {
        if (!Expect('"')) {
            return false;
        }
        while (Pos < S.size() && S[Pos] != '"') {
            if (S[Pos] == '\\') {
                ++Pos;
                if (Pos >= S.size()) {
                    break;
                }
                const char E = S[Pos];
                const std::string Plain = "\"\\/bfnrt";
                const std::string Meant = "\"\\/\b\f\n\r\t";
                const auto At = Plain.find(E);
                if (At == std::string::npos) {
                    return Fail("unsupported escape");
                }
                Out += Meant[At];
            } else {
                Out += S[Pos];
            }
            ++Pos;
        }
        // The loop ends at a quote or at the end of the text; in the latter case this reports the
        // missing quote.
        return Expect('"');
    }

    bool ParseValue(JsonValue& Out) {
        SkipBlanks();
        if (Pos >= S.size()) {
            return Fail("unexpected end");
        }
        const char C = S[Pos];
        if (C == '{') {
            Out.Type = JsonValue::Kind::Object;
            ++Pos;
            SkipBlanks();
            if (Pos < S.size() && S[Pos] == '}') {
                ++Pos;
                return true;
            }
            // A comma continues the loop, and ++Pos, never zero here, steps over it within the
            // condition. After a comma another member must follow, so {"a":1,} fails in
            // ParseString.
            do {
                std::string Key;
                JsonValue Member;
                if (!ParseString(Key) || !Expect(':') || !ParseValue(Member)) {
                    return false;
                }
                Out.Members.emplace_back(std::move(Key), std::move(Member));
                SkipBlanks();
            } while (Pos < S.size() && S[Pos] == ',' && ++Pos);
            return Expect('}');
        }
        if (C == '[') {
            Out.Type = JsonValue::Kind::Array;
            ++Pos;
            SkipBlanks();
            if (Pos < S.size() && S[Pos] == ']') {
                ++Pos;
                return true;
            }
            do {
                JsonValue Item;
                if (!ParseValue(Item)) {
                    return false;
                }
                Out.Items.push_back(std::move(Item));
                SkipBlanks();
            } while (Pos < S.size() && S[Pos] == ',' && ++Pos);
            return Expect(']');
        }
        if (C == '"') {
            Out.Type = JsonValue::Kind::String;
            return ParseString(Out.Text);
        }
        if (C == 't' || C == 'f') {
            Out.Type = JsonValue::Kind::Bool;
            Out.Flag = C == 't';
            return Literal(Out.Flag ? "true" : "false");
        }
        if (C == 'n') {
            // Type is already Null, as callers pass a fresh value.
            return Literal("null");
        }
        const char* Begin = S.c_str() + Pos;
        char* End = nullptr;
        Out.Type = JsonValue::Kind::Number;
        Out.Number = std::strtod(Begin, &End);
        // strtod leaves End at Begin when it can read no number.
        if (End == Begin) {
            return Fail("not a value");
        }
        Pos += static_cast<std::size_t>(End - Begin);
        return true;
    }

    // Refers to the caller's text, which must outlive the parser.
    const std::string& S;
    std::size_t Pos = 0;
};

std::string Difference(const JsonValue& E, const JsonValue& G, double Abs, double Rel,
                       const std::string& Path) {
    if (E.Type != G.Type) {
        return Path + ": different kinds of value";
    }
    switch (E.Type) {
    case JsonValue::Kind::Null:
        return "";
    case JsonValue::Kind::Bool:
        return E.Flag == G.Flag ? "" : Path + ": different flags";
    case JsonValue::Kind::String:
        return E.Text == G.Text ? "" : Path + ": \"" + E.Text + "\" != \"" + G.Text + "\"";
    case JsonValue::Kind::Number: {
        // The looser of the two limits counts. With Abs 0.01 and Rel 0.001, 200 and 200.15 agree
        // (limit 0.20015), while 2 and 2.015 differ (limit 0.01). A NaN differs from everything,
        // as its comparison is false.
        const double Tol = std::max(Abs, Rel * std::max(std::fabs(E.Number), std::fabs(G.Number)));
        if (std::fabs(E.Number - G.Number) <= Tol) {
            return "";
        }
        std::ostringstream Text;
        // 17 digits tell any two different doubles apart.
        Text.precision(17);
        Text << Path << ": expected " << E.Number << ", got " << G.Number;
        return Text.str();
    }
    case JsonValue::Kind::Array:
        if (E.Items.size() != G.Items.size()) {
            return Path + ": " + std::to_string(E.Items.size()) + " items expected, got " +
                   std::to_string(G.Items.size());
        }
        for (std::size_t I = 0; I < E.Items.size(); ++I) {
            auto D =
                Difference(E.Items[I], G.Items[I], Abs, Rel, Path + "[" + std::to_string(I) + "]");
            if (!D.empty()) {
                return D;
            }
        }
        return "";
    case JsonValue::Kind::Object:
        if (E.Members.size() != G.Members.size()) {
            return Path + ": different member counts";
        }
        for (std::size_t I = 0; I < E.Members.size(); ++I) {
            if (E.Members[I].Key != G.Members[I].Key) {
                return Path + ": key " + E.Members[I].Key + " expected, got " + G.Members[I].Key;
            }
            auto D = Difference(E.Members[I].Value, G.Members[I].Value, Abs, Rel,
                                Path + "." + E.Members[I].Key);
            if (!D.empty()) {
                return D;
            }
        }
        return "";
    }
    return "";
}

} // namespace

bool ParseJson(const std::string& Text, JsonValue& Out, std::string& Error) {
    Parser P(Text);
    // The parser appends to strings, items and members, so leftovers of an earlier parse must go
    // first. After a failure Out may hold part of the document.
    Out = JsonValue{};
    if (!P.ParseDocument(Out)) {
        Error = P.Error;
        return false;
    }
    return true;
}

std::string FirstJsonDifference(const JsonValue& Expected, const JsonValue& Got, double Abs,
                                double Rel) {
    return Difference(Expected, Got, Abs, Rel, "$");
}

} // namespace fluvix::test
