/*
 * Builds a solve's answer as one JSON object by appending to a single string, from the opening
 * brace to the closing one. Members go out in a fixed order; the lists and the optional normal
 * depth are written in place between the calls to the helpers. Key judges from the text's length
 * whether a comma is due, so the string must start as the lone brace and hold this one object.
 */
#include "insight/SolveJson.h"

#include "insight/JsonText.h"
#include "solve/SolveUniformFlow.h"

namespace fluvix {
namespace {

// A length of 1 means that just the opening brace is there, so whichever member comes first, Units
// or For, goes without a comma.
void Key(std::string& Out, const char* Name) {
    Out += Out.size() == 1 ? "\"" : ", \"";
    Out += Name;
    Out += "\": ";
}

void Number(std::string& Out, const char* Name, double Value) {
    Key(Out, Name);
    AppendJsonNumber(Out, Value);
}

} // namespace

std::string SolveJson(const SolveAnswer& Answer) {
    std::string Out = "{";
    // A US answer names its units first, as the calculation's report does.
    if (Answer.Project.Units != UnitSystem::SI) {
        Key(Out, "Units");
        AppendJsonString(Out, UnitSystemName(Answer.Project.Units));
    }
    Key(Out, "For");
    AppendJsonString(Out, SolveForName(Answer.For));
    Number(Out, "Value", Answer.Value());
    Number(Out, "Depth", Answer.Depth);
    Number(Out, "Discharge", Answer.Discharge);
    Key(Out, "Solutions");
    Out += '[';
    for (std::size_t I = 0; I < Answer.Solutions.size(); ++I) {
        Out += I == 0 ? "" : ", ";
        AppendJsonNumber(Out, Answer.Solutions[I]);
    }
    Out += ']';
    Key(Out, "NormalDepth");
    if (Answer.NormalDepth) {
        AppendJsonNumber(Out, *Answer.NormalDepth);
    } else {
        Out += "null";
    }
    const ProjectData& Project = Answer.Project;
    Number(Out, "LeftRough", Project.LeftRough);
    Number(Out, "MainRough", Project.MainRough);
    Number(Out, "RightRough", Project.RightRough);
    Number(Out, "ChannelSlope", Project.ChannelSlope);
    Number(Out, "MainWidth", Project.MainWidth);
    Key(Out, "Warnings");
    Out += '[';
    for (std::size_t I = 0; I < Answer.Warnings.size(); ++I) {
        Out += I == 0 ? "" : ", ";
        AppendJsonString(Out, Answer.Warnings[I]);
    }
    Out += "]}";
    return Out;
}

} // namespace fluvix
