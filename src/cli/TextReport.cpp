/*
 * Builds one string with the whole report: project data, rating table, a block per flow, then the
 * warnings. TextReport sets the order and the Append functions add their parts to the same string,
 * with Cell keeping the table columns aligned. Labels are written with SI units and pass through
 * InUnits with the project's unit setting. The workspace must already be calculated, as the report
 * only reads its results.
 */
#include "cli/TextReport.h"

#include "model/NumberText.h"
#include "model/ShapeDimensions.h"
#include "model/Units.h"
#include "model/Workspace.h"

#include <string_view>

namespace fluvix {
namespace {

constexpr std::size_t Width = 11;

// Right-aligned in a column of Width characters, or as it is when longer.
void Cell(std::string& Out, std::string_view Text) {
    // The test also guards the subtraction, whose unsigned result would wrap for a longer text.
    // The heading Main P, 6 characters, gets 5 spaces; a text of 11 or more gets none.
    if (Text.size() < Width) {
        Out.append(Width - Text.size(), ' ');
    }
    Out += Text;
}
void Cell(std::string& Out, double Value) {
    Cell(Out, FormatFixed(Value, 3));
}

// "   Diameter: 1.200 m   Invert elevation: 50.000 m" for a single-channel
// shape; nothing for the others, whose report reads as it always did.
std::string ShapeDimensionsText(const ProjectData& Project) {
    if (!IsSingleChannel(Project.Shape)) {
        return {};
    }
    std::string Text;
    // Field is a pointer to a member of ProjectData, so each dimension reads its own value from
    // Project. Only one marked as a Length is followed by a unit.
    for (const ShapeDimension& Dimension : ShapeDimensions(Project.Shape)) {
        Text += std::string("   ") + Dimension.Label + ": " +
                FormatFixed(Project.*Dimension.Field, 3) +
                (Dimension.Length ? InUnits(" m", Project.Units) : "");
    }
    return Text + "   Invert elevation: " + FormatFixed(Project.InvertElev, 3) +
           InUnits(" m", Project.Units);
}

void AppendRating(std::string& Out, const Workspace& W) {
    // Rows hold depths above the datum, so the elevation column is depth plus Datum: 1.5 above a
    // datum of 50 reads 51.500.
    const double Datum = DatumElev(W.Project);
    Out += "Rating table (elevations above datum " + FormatFixed(Datum, 3) +
           InUnits(" m)\n", W.Project.Units);
    // Heads and the Values below must keep the same 18 entries in the same order, as nothing else
    // ties a number to its heading. At 11 characters each a line is 198 wide, unless a value is
    // longer.
    const char* Heads[] = {"Depth",  "WS Elev", "Main A",  "Main P",  "Main T",  "Left A",
                           "Left P", "Left T",  "Right A", "Right P", "Right T", "Left V",
                           "Main V", "Right V", "Left Q",  "Main Q",  "Right Q", "Total Q"};
    for (const char* H : Heads) {
        Cell(Out, H);
    }
    Out += '\n';
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        const RatingRow& R = W.Rating.Rows[I];
        const double Values[] = {R.Depth,    R.Depth + Datum, R.MainArea, R.MainPerim, R.MainTop,
                                 R.LeftArea, R.LeftPerim,     R.LeftTop,  R.RightArea, R.RightPerim,
                                 R.RightTop, R.LeftVel,       R.MainVel,  R.RightVel,  R.LeftQ,
                                 R.MainQ,    R.RightQ,        R.TotalQ};
        for (double V : Values) {
            Cell(Out, V);
        }
        Out += '\n';
    }
}

void AppendProfiles(std::string& Out, const Workspace& W) {
    const ProjectData& Project = W.Project;
    const ProfileSet& Profiles = W.Profiles;
    const auto Units = [&](const char* Text) { return InUnits(Text, Project.Units); };
    for (int F = 1; F <= Project.FlowCount; ++F) {
        Out += "\nFlow " + std::to_string(F) + ": Q = " + FormatFixed(Project.Discharge[F], 3) +
               Units(" cms, tailwater elevation ") + FormatFixed(Project.TailwaterElev[F], 3) +
               Units(" m\n") + "  Profile type:   " + Profiles.ProfileType[F] + '\n' +
               "  Normal depth:   " + FormatFixed(Profiles.NormalDepth[F], 3) + Units(" m\n") +
               "  Critical depth: " + FormatFixed(Profiles.CriticalDepth[F], 3) + Units(" m\n");
        Cell(Out, "Station");
        Cell(Out, "WS Elev");
        Out += '\n';
        // Points, like flows and rating rows, are numbered from 1, so index 0 is passed over.
        for (int Pt = 1; Pt <= Profiles.ProfilePoints[F]; ++Pt) {
            Cell(Out, Profiles.ProfileSta(Pt, F));
            Cell(Out, Profiles.ProfileWSElev(Pt, F));
            Out += '\n';
        }
    }
}

} // namespace

std::string TextReport(const Workspace& W) {
    const ProjectData& Project = W.Project;
    std::string Out;
    Out.reserve(16 * 1024);
    // The slope has six decimals where the other numbers have three, as 0.0004 would otherwise
    // read 0.000. The unit of the maximum depth shares one text with the label that follows it.
    Out += Project.Description + '\n' + "Shape: " + Project.ShapeName +
           ShapeDimensionsText(Project) +
           "   Channel slope: " + FormatFixed(Project.ChannelSlope, 6) +
           "   Maximum depth: " + FormatFixed(Project.MaxDepth, 3) +
           InUnits(" m   Depth increment: ", Project.Units) + FormatFixed(Project.DepthInc, 3) +
           InUnits(" m\n\n", Project.Units);
    AppendRating(Out, W);
    // No return is needed: the loop in AppendProfiles runs from 1 to FlowCount and so adds nothing
    // here, and the warnings still follow.
    if (Project.FlowCount < 1) {
        Out += "\nNo flows: no profiles computed.\n";
    }
    AppendProfiles(Out, W);
    for (const std::string& Text : W.Warnings.Texts()) {
        std::string Line = Text;
        for (char& C : Line) {
            // On a terminal a carriage return would make the rest of the warning overwrite its
            // start.
            if (C == '\r') {
                C = ' ';
            }
        }
        Out += "\nWarning: " + Line + '\n';
    }
    return Out;
}

} // namespace fluvix
