/*
 * Renders a calculated workspace as one JSON text: the project's main figures, the rating table, a
 * profile for each flow, the warnings and, on request, the hydraulic summary. Everything is
 * appended in order to a single string, so each helper leaves its piece complete and the caller
 * places the separators between pieces. Rating rows take their keys and order from the
 * RatingColumns table, while the other keys are written in place.
 */
#include "insight/JsonReport.h"

#include "insight/HydraulicSummary.h"
#include "insight/JsonText.h"
#include "insight/SummaryJson.h"
#include "model/NumberText.h"
#include "model/Workspace.h"

#include <string>

namespace fluvix {
namespace {

// Key goes out unescaped, so it must hold no quote or backslash; text from the project goes
// through AppendJsonString instead.
void AppendField(std::string& Out, const char* Key, double Value) {
    Out += '"';
    Out += Key;
    Out += "\": ";
    AppendRoundTripText(Out, Value);
}

void AppendRow(std::string& Out, const RatingRow& R) {
    Out += '{';
    bool First = true;
    for (const RatingColumn& C : RatingColumns) {
        Out += First ? "" : ", ";
        First = false;
        // C.Field is a pointer to a member of RatingRow, so one loop reads every column and the
        // key cannot drift from its value.
        AppendField(Out, C.Name, R.*C.Field);
    }
    Out += '}';
}

void AppendProfile(std::string& Out, const Workspace& W, int F) {
    const ProfileSet& Profiles = W.Profiles;
    Out += "{\"Flow\": " + std::to_string(F) + ", ";
    AppendField(Out, "Discharge", W.Project.Discharge[F]);
    Out += ", ";
    AppendField(Out, "TailwaterElev", W.Project.TailwaterElev[F]);
    Out += ", \"ProfileType\": ";
    AppendJsonString(Out, Profiles.ProfileType[F]);
    Out += ", ";
    AppendField(Out, "NormalDepth", Profiles.NormalDepth[F]);
    Out += ", ";
    AppendField(Out, "CriticalDepth", Profiles.CriticalDepth[F]);
    // Both arrays below run over the same points, so equal positions in them belong together. With
    // 0 points both come out as empty arrays.
    const int Points = Profiles.ProfilePoints[F];
    Out += ", \"ProfileSta\": [";
    for (int P = 1; P <= Points; ++P) {
        Out += P > 1 ? ", " : "";
        AppendRoundTripText(Out, Profiles.ProfileSta(P, F));
    }
    Out += "], \"ProfileWSElev\": [";
    for (int P = 1; P <= Points; ++P) {
        Out += P > 1 ? ", " : "";
        AppendRoundTripText(Out, Profiles.ProfileWSElev(P, F));
    }
    Out += "]}";
}

} // namespace

// The order here is the order of the keys in each row. The size must match the number of entries:
// too many do not compile, while too few leave entries with null names that AppendRow would still
// try to write.
const std::array<RatingColumn, 17> RatingColumns = {{
    {"Depth", &RatingRow::Depth},
    {"MainArea", &RatingRow::MainArea},
    {"MainPerim", &RatingRow::MainPerim},
    {"MainTop", &RatingRow::MainTop},
    {"RightArea", &RatingRow::RightArea},
    {"RightPerim", &RatingRow::RightPerim},
    {"RightTop", &RatingRow::RightTop},
    {"LeftArea", &RatingRow::LeftArea},
    {"LeftPerim", &RatingRow::LeftPerim},
    {"LeftTop", &RatingRow::LeftTop},
    {"LeftVel", &RatingRow::LeftVel},
    {"MainVel", &RatingRow::MainVel},
    {"RightVel", &RatingRow::RightVel},
    {"LeftQ", &RatingRow::LeftQ},
    {"MainQ", &RatingRow::MainQ},
    {"RightQ", &RatingRow::RightQ},
    {"TotalQ", &RatingRow::TotalQ},
}};

std::string JsonReport(const Workspace& W, bool WithSummary) {
    const ProjectData& Project = W.Project;
    std::string Out;
    // Room for 64 KiB up front spares repeated reallocation while appending; a longer report still
    // grows as usual.
    Out.reserve(64 * 1024);
    Out += '{';
    // An SI report names no units, so it reads as it always did.
    if (Project.Units != UnitSystem::SI) {
        Out += "\"Units\": ";
        AppendJsonString(Out, UnitSystemName(Project.Units));
        Out += ", ";
    }
    Out += "\"Shape\": " + std::to_string(static_cast<int>(Project.Shape)) + ", \"ShapeName\": ";
    AppendJsonString(Out, Project.ShapeName);
    Out += ", ";
    AppendField(Out, "DatumElev", DatumElev(Project));
    Out += ", ";
    AppendField(Out, "MaxDepth", Project.MaxDepth);
    Out += ", ";
    AppendField(Out, "DepthInc", Project.DepthInc);
    Out += ", ";
    AppendField(Out, "ChannelSlope", Project.ChannelSlope);
    Out += ",\n \"RatingTable\": [";
    // Row 0 is skipped because the table counts from 1, and a RowCount of 0 gives an empty array.
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        Out += I > 1 ? ",\n  " : "\n  ";
        AppendRow(Out, W.Rating.Rows[I]);
    }
    Out += "],\n \"Profiles\": [";
    for (int F = 1; F <= Project.FlowCount; ++F) {
        Out += F > 1 ? ",\n  " : "\n  ";
        AppendProfile(Out, W, F);
    }
    Out += "],\n \"Warnings\": [";
    bool First = true;
    for (const std::string& Text : W.Warnings.Texts()) {
        Out += First ? "" : ", ";
        AppendJsonString(Out, Text);
        First = false;
    }
    Out += "]";
    // The summary repeats scans and profiles, so that cost is paid only on request. It works on
    // its own copy, so W stays as the sections above reported it.
    if (WithSummary) {
        Out += ",\n \"Summary\": ";
        Out += SummaryJson(SummarizeHydraulics(W));
    }
    Out += "}\n";
    return Out;
}

} // namespace fluvix
