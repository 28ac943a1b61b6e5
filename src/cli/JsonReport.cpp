/*
 * Writes a calculated workspace as one JSON object straight to a stream: the project's main
 * values, then the rating table, the profile of each flow and the warnings. The small writers
 * nest, with the report calling one per row or flow and those calling Field for each number.
 * Separators are written by the callers, so no helper emits a leading or trailing comma. The
 * workspace must already hold its results, as nothing is calculated here.
 */
#include "cli/JsonReport.h"

#include "model/NumberText.h"
#include "model/Workspace.h"

#include <cstdio>
#include <string>

namespace fluvix {
namespace {

// Returns Text as a JSON string, quotes included. Bytes of 0x80 and above pass through unchanged,
// so the output is valid UTF-8 only if Text is.
std::string Quoted(const std::string& Text) {
    std::string Out = "\"";
    for (const char C : Text) {
        switch (C) {
        case '"':
            Out += "\\\"";
            break;
        case '\\':
            Out += "\\\\";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(C) < 0x20) {
                char Escape[8];
                std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned char>(C));
                Out += Escape;
            } else {
                Out += C;
            }
        }
    }
    return Out + "\"";
}

// Key is written as it stands, without escaping, so it must be a plain literal.
void Field(std::ostream& Out, const char* Key, double Value) {
    Out << '"' << Key << "\": " << RoundTripText(Value);
}

// The order of this table is the order of the keys in the output; a new column needs only an entry
// here.
void WriteRow(std::ostream& Out, const RatingRow& R) {
    const struct {
        const char* Key;
        double Value;
    } Columns[] = {
        {"Depth", R.Depth},       {"MainArea", R.MainArea},   {"MainPerim", R.MainPerim},
        {"MainTop", R.MainTop},   {"RightArea", R.RightArea}, {"RightPerim", R.RightPerim},
        {"RightTop", R.RightTop}, {"LeftArea", R.LeftArea},   {"LeftPerim", R.LeftPerim},
        {"LeftTop", R.LeftTop},   {"LeftVel", R.LeftVel},     {"MainVel", R.MainVel},
        {"RightVel", R.RightVel}, {"LeftQ", R.LeftQ},         {"MainQ", R.MainQ},
        {"RightQ", R.RightQ},     {"TotalQ", R.TotalQ}};
    Out << '{';
    bool First = true;
    for (const auto& C : Columns) {
        Out << (First ? "" : ", ");
        First = false;
        Field(Out, C.Key, C.Value);
    }
    Out << '}';
}

// F counts flows from 1, as do the points below. ProfileSta and ProfileWSElev are parallel arrays:
// the same position in both describes the same point, so both loops must run over the same Points.
// With no points, both come out as [].
void WriteProfile(std::ostream& Out, const Workspace& W, int F) {
    const ProfileSet& S = W.Profiles;
    Out << "{\"Flow\": " << F << ", ";
    Field(Out, "Discharge", W.Project.Discharge[F]);
    Out << ", ";
    Field(Out, "TailwaterElev", W.Project.TailwaterElev[F]);
    Out << ", \"ProfileType\": " << Quoted(S.ProfileType[F]) << ", ";
    Field(Out, "NormalDepth", S.NormalDepth[F]);
    Out << ", ";
    Field(Out, "CriticalDepth", S.CriticalDepth[F]);
    const int Points = S.ProfilePoints[F];
    Out << ", \"ProfileSta\": [";
    for (int P = 1; P <= Points; ++P) {
        Out << (P > 1 ? ", " : "") << RoundTripText(S.ProfileSta(P, F));
    }
    Out << "], \"ProfileWSElev\": [";
    for (int P = 1; P <= Points; ++P) {
        Out << (P > 1 ? ", " : "") << RoundTripText(S.ProfileWSElev(P, F));
    }
    Out << "]}";
}

} // namespace

void WriteJsonReport(std::ostream& Out, const Workspace& W) {
    const ProjectData& P = W.Project;
    // Shape goes out as the enumerator's number, so renumbering the enum would change the report
    // for its readers.
    Out << "{\"Shape\": " << static_cast<int>(P.Shape) << ", \"ShapeName\": " << Quoted(P.ShapeName)
        << ", ";
    Field(Out, "DatumElev", DatumElev(P));
    Out << ", ";
    Field(Out, "MaxDepth", P.MaxDepth);
    Out << ", ";
    Field(Out, "DepthInc", P.DepthInc);
    Out << ", ";
    Field(Out, "ChannelSlope", P.ChannelSlope);
    Out << ",\n \"RatingTable\": [";
    // Rows run from 1 to RowCount inclusive; index 0 is not reported. A count of 0 leaves an empty
    // array.
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        Out << (I > 1 ? ",\n  " : "\n  ");
        WriteRow(Out, W.Rating.Rows[I]);
    }
    Out << "],\n \"Profiles\": [";
    for (int F = 1; F <= P.FlowCount; ++F) {
        Out << (F > 1 ? ",\n  " : "\n  ");
        WriteProfile(Out, W, F);
    }
    Out << "],\n \"Warnings\": [";
    bool First = true;
    for (const std::string& Text : W.Warnings.Texts()) {
        Out << (First ? "" : ", ") << Quoted(Text);
        First = false;
    }
    Out << "]}\n";
}

} // namespace fluvix
