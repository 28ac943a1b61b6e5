/*
 * Builds tab-separated text with a block of result lines above a table of profile points. Both
 * blocks use the same columns: the first field holds the line's name or stays empty, and each flow
 * then takes two fields. The tabs are therefore part of the layout, and changing them in one block
 * shifts it against the other.
 */
#include "tables/ProfileTableText.h"

#include "model/NumberText.h"
#include "model/ProfileSet.h"
#include "model/ProjectData.h"
#include "model/Units.h"

#include <algorithm>

namespace fluvix {
namespace {

// A results line: its name, then each flow's value followed by the flow's two tabs.
template <typename ValueOf>
void AppendResultLine(std::string& Text, const std::string& Name, int Flows, int Decimals,
                      ValueOf Value) {
    Text += Name;
    Text += '\t';
    for (int I = 1; I <= Flows; ++I) {
        Text += FormatFixed(Value(I), Decimals);
        // The second tab leaves an empty field, so each value stands above its flow's station
        // column and the next flow starts two fields on.
        Text += "\t\t";
    }
    Text += '\r';
}

} // namespace

std::string CopyProfileTable(const ProjectData& Project, const ProfileSet& Profiles) {
    const int Flows = Project.FlowCount;
    std::string Text;
    const UnitSystem Units = Project.Units;
    AppendResultLine(Text, InUnits("Q(cms)", Units), Flows, 2,
                     [&](int I) { return Project.Discharge[I]; });
    AppendResultLine(Text, InUnits("TW Elevation (m)", Units), Flows, 3,
                     [&](int I) { return Project.TailwaterElev[I]; });
    AppendResultLine(Text, InUnits("Normal Depth (m)", Units), Flows, 3,
                     [&](int I) { return Profiles.NormalDepth[I]; });
    AppendResultLine(Text, InUnits("Critical Depth (m)", Units), Flows, 3,
                     [&](int I) { return Profiles.CriticalDepth[I]; });
    Text += '\r';

    // Skips the name column, as the leading tab of each flow's pair does in the point lines.
    Text += '\t';
    int Longest = 0;
    for (int I = 1; I <= Flows; ++I) {
        Text += InUnits("Sta.(m)\tElev. (m)\t", Units);
        // The longest profile sets the number of point lines for all flows.
        Longest = std::max<int>(Longest, Profiles.ProfilePoints[I]);
    }
    Text += '\r';

    // Stations get two decimals here, although the grid shows three.
    for (int Pt = 1; Pt <= Longest; ++Pt) {
        for (int I = 1; I <= Flows; ++I) {
            if (Pt <= Profiles.ProfilePoints[I]) {
                Text += '\t';
                Text += FormatFixed(Profiles.ProfileSta(Pt, I), 2);
                Text += '\t';
                Text += FormatFixed(Profiles.ProfileWSElev(Pt, I), 3);
            } else {
                Text += "\t\t";
            }
        }
        Text += '\r';
    }
    return Text;
}

} // namespace fluvix
