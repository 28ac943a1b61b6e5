/*
 * Serialises a hydraulic summary by passing one growing string down a tree of append functions.
 * JsonObject ties an object's braces to a C++ scope and tracks its commas; its Key hands back the
 * string so that a nested object, list or literal can be appended as the value. Json opens the
 * outer object, AppendMembers fills it, and the flow, row and check writers each open a local
 * object of their own. Both public functions share this path and differ in whether the units may
 * be named. Values are written as they stand, so any conversion of units has to come before.
 */
#include "insight/SummaryJson.h"

#include "insight/CapacityJson.h"
#include "insight/HydraulicSummary.h"
#include "insight/JsonText.h"
#include "model/Units.h"

namespace fluvix {
namespace {

// Writes the members of one object, separating them with commas.
class JsonObject {
  public:
    // The opening brace is written here and the closing one by the destructor. A nested JsonObject
    // must therefore be destroyed before its parent takes another member, or the braces and
    // members interleave; the writers below ensure this by keeping theirs local.
    explicit JsonObject(std::string& Out) : Out(Out) { Out += '{'; }
    ~JsonObject() { Out += '}'; }
    // Copying is ruled out because each copy's destructor would add another closing brace to the
    // same text.
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    // Writes the separator and the name, then returns the text so that the caller can append the
    // value. Exactly one value must follow before the next Key, since nothing here checks for it.
    // The name is written without escaping.
    std::string& Key(const char* Name) {
        Out += First ? "\"" : ", \"";
        First = false;
        Out += Name;
        Out += "\": ";
        return Out;
    }
    void Number(const char* Name, double Value) { AppendJsonNumber(Key(Name), Value); }
    // A missing value still writes its member, as null, so the set of names does not depend on
    // which results exist.
    void Number(const char* Name, const std::optional<double>& Value) {
        if (Value) {
            Number(Name, *Value);
        } else {
            Key(Name) += "null";
        }
    }
    void Bool(const char* Name, bool Value) { Key(Name) += Value ? "true" : "false"; }

  private:
    // A reference to the caller's string, shared by the nested objects, which must outlive this
    // one.
    std::string& Out;
    // Kept per object rather than read from the text, because the shared string already holds the
    // parents' output when a nested object starts.
    bool First = true;
};

void AppendQuantities(std::string& Out, const SectionQuantities& Q) {
    JsonObject O(Out);
    O.Number("Area", Q.Area);
    O.Number("Perim", Q.Perim);
    O.Number("Top", Q.Top);
    O.Number("HydRadius", Q.HydRadius);
    O.Number("HydDepth", Q.HydDepth);
    O.Number("Velocity", Q.Velocity);
    O.Number("Conveyance", Q.Conveyance);
    O.Number("Alpha", Q.Alpha);
    O.Number("Froude", Q.Froude);
    O.Number("SpecificEnergy", Q.SpecificEnergy);
    O.Number("ShearStress", Q.ShearStress);
    O.Number("MaxShearStress", Q.MaxShearStress);
    O.Number("MomentumFunction", Q.MomentumFunction);
}

void AppendNumbers(std::string& Out, const std::vector<double>& Values) {
    Out += '[';
    for (std::size_t I = 0; I < Values.size(); ++I) {
        Out += I > 0 ? ", " : "";
        AppendJsonNumber(Out, Values[I]);
    }
    Out += ']';
}

// Writes the value for a key that is already in the text, so an absent curve has to leave a null
// behind; returning without one would break the JSON.
void AppendCurve(std::string& Out, const std::optional<CurveCheck>& Curve) {
    if (!Curve) {
        Out += "null";
        return;
    }
    JsonObject O(Out);
    O.Number("Length", Curve->Length);
    O.Number("ReferenceLength", Curve->ReferenceLength);
    O.Number("RelativeError", Curve->RelativeError);
    AppendNumbers(O.Key("ReferenceDepths"), Curve->ReferenceDepths);
}

// As with the curve, an absent check becomes null in place of the whole object.
void AppendJump(std::string& Out, const std::optional<JumpCheck>& Jump) {
    if (!Jump) {
        Out += "null";
        return;
    }
    JsonObject O(Out);
    O.Bool("ProgramJump", Jump->ProgramJump);
    O.Number("UpstreamSta", Jump->UpstreamSta);
    O.Number("DownstreamSta", Jump->DownstreamSta);
    O.Number("DownstreamDepth", Jump->DownstreamDepth);
    O.Number("Length", Jump->Length);
    O.Number("EnergyLoss", Jump->EnergyLoss);
    O.Number("TestDepth", Jump->TestDepth);
    O.Number("UpstreamDepth", Jump->UpstreamDepth);
    O.Number("FroudeUpstream", Jump->FroudeUpstream);
    AppendJsonString(O.Key("JumpType"), Jump->JumpType);
    O.Number("SequentDepth", Jump->SequentDepth);
    // Reports have always named the momentum balance's results twice, once as
    // the textbook's; the two now come from the one momentum function.
    O.Number("TextbookSequentDepth", Jump->SequentDepth);
    O.Bool("TextbookJump", Jump->TailwaterHoldsJump);
}

// A JSON list with one object per item, its members written by Members.
template <typename Item, typename WriteMembers>
void AppendObjects(std::string& Out, const std::vector<Item>& Items, WriteMembers Members) {
    Out += '[';
    for (std::size_t I = 0; I < Items.size(); ++I) {
        Out += I > 0 ? ", " : "";
        // Local to the loop body, so its closing brace is written at the end of the pass, before
        // the next item's comma or the closing bracket.
        JsonObject O(Out);
        Members(O, Items[I]);
    }
    Out += ']';
}

void AppendFlow(std::string& Out, const FlowSummary& F) {
    JsonObject O(Out);
    O.Number("NormalDepth", F.NormalDepth);
    // The second normal depth is a member for circular sections alone; for others the name is left
    // out altogether, not written as null.
    if (F.Circle) {
        O.Number("UpperNormalDepth", F.UpperNormalDepth);
    }
    O.Number("CriticalDepth", F.CriticalDepth);
    AppendQuantities(O.Key("AtNormalDepth"), F.AtNormalDepth);
    AppendQuantities(O.Key("AtCriticalDepth"), F.AtCriticalDepth);
    AppendObjects(O.Key("CriticalDepths"), F.CriticalDepths,
                  [](JsonObject& R, const CriticalRoot& Root) {
                      R.Number("Depth", Root.Depth);
                      // The kind's name goes between plain quotes without escaping, so
                      // RootKindName must return text free of quotes and backslashes.
                      R.Key("Kind") += std::string("\"") + RootKindName(Root.Kind) + '"';
                  });
    if (F.CriticalDepthUsed) {
        O.Key("CriticalDepthUsed") += std::to_string(*F.CriticalDepthUsed);
    } else {
        O.Key("CriticalDepthUsed") += "null";
    }
    AppendObjects(O.Key("EnergyMinima"), F.EnergyMinima,
                  [](JsonObject& M, const EnergyMinimum& Minimum) {
                      M.Number("Depth", Minimum.Depth);
                      M.Number("SpecificEnergy", Minimum.SpecificEnergy);
                  });
    O.Number("CriticalSlope", F.CriticalSlope);
    AppendCurve(O.Key("Curve"), F.Curve);
    AppendJump(O.Key("Jump"), F.Jump);
}

void AppendRow(std::string& Out, const RatingRowSummary& R) {
    JsonObject O(Out);
    O.Number("Depth", R.Depth);
    O.Number("HydRadius", R.HydRadius);
    O.Number("HydDepth", R.HydDepth);
    O.Number("Velocity", R.Velocity);
    O.Number("Alpha", R.Alpha);
    O.Number("Froude", R.Froude);
    O.Number("SpecificEnergy", R.SpecificEnergy);
    O.Number("Conveyance", R.Conveyance);
}

// Unlike AppendObjects, puts each item on a line of its own, indented by two spaces, and leaves
// the braces to Write. Two items give a bracket, a line break, the first item, a comma, a line
// break, the second item and the closing bracket; no items give [].
template <typename Item, typename Writer>
void AppendList(std::string& Out, const std::vector<Item>& Items, Writer Write) {
    Out += '[';
    for (std::size_t I = 0; I < Items.size(); ++I) {
        Out += I > 0 ? ",\n  " : "\n  ";
        Write(Out, Items[I]);
    }
    Out += ']';
}

void AppendMembers(JsonObject& O, const HydraulicSummary& Summary) {
    AppendList(O.Key("Flows"), Summary.Flows, AppendFlow);
    AppendList(O.Key("RatingRows"), Summary.RatingRows, AppendRow);
    AppendList(O.Key("RatingChecks"), Summary.RatingChecks,
               [](std::string& Text, const RatingCheck& C) {
                   // Wraps the list's text in an object of its own, as AppendList passes the bare
                   // string.
                   JsonObject Check(Text);
                   Check.Number("FromDepth", C.FromDepth);
                   Check.Number("ToDepth", C.ToDepth);
                   Check.Key("Kind") += std::string("\"") + RatingCheckKindName(C.Kind) + '"';
               });
    AppendCapacityJson(O.Key("Capacity"), Summary.Capacity);
}

std::string Json(const HydraulicSummary& Summary, bool NameUnits) {
    std::string Out;
    // Room set aside at the start saves repeated reallocation while the text grows by small
    // pieces; it is no limit on the length.
    Out.reserve(32 * 1024);
    {
        // The inner block ends the object's life before the return, so the last closing brace is
        // in the string when it is handed back.
        JsonObject O(Out);
        // An SI summary names no units, so it reads as it always did.
        if (NameUnits && Summary.Units != UnitSystem::SI) {
            // Has to come before AppendMembers for the units to be the first member.
            AppendJsonString(O.Key("Units"), UnitSystemName(Summary.Units));
        }
        AppendMembers(O, Summary);
    }
    return Out;
}

} // namespace

std::string SummaryJson(const HydraulicSummary& Summary) {
    return Json(Summary, false);
}

std::string StandaloneSummaryJson(const HydraulicSummary& Summary) {
    return Json(Summary, true);
}

} // namespace fluvix
