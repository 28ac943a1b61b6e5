/*
 * Renders a water-surface profile as plain text: a heading, a block of named values and the
 * station table. AppendRow walks the column list for the title line and the station lines alike,
 * and the callable passed to it decides what a cell holds. Units selects labels only and converts
 * no number, so the profile must already be in that system.
 */
#include "tables/WaterSurfaceText.h"

#include "model/NumberText.h"
#include "tables/WaterSurfaceColumns.h"

namespace fluvix {
namespace {

// Value and unit share one field: 125.5 with three decimals and the unit "m" gives the name, a tab
// and "125.500 m".
void AppendLine(std::string& Text, const char* Name, double Value, int Decimals, const char* Unit) {
    Text += Name;
    Text += '\t';
    Text += FormatFixed(Value, Decimals);
    Text += ' ';
    Text += Unit;
    Text += '\n';
}

// The cells Cell(Column) of every column, tab-separated, and a line feed.
template <class CellOf> void AppendRow(std::string& Text, CellOf Cell) {
    // Empty for the first column and a tab from then on, so a row neither starts nor ends with a
    // tab.
    const char* Separator = "";
    for (const WaterSurfaceColumn& Column : WaterSurfaceColumns) {
        Text += Separator;
        Text += Cell(Column);
        Separator = "\t";
    }
    Text += '\n';
}

} // namespace

// Ends without a line feed because it also serves as a title by itself; WaterSurfaceText adds its
// own.
std::string WaterSurfaceHeading(const WaterSurfaceProfile& Profile) {
    return Profile.Type + " curve, computed " + (Profile.Upstream ? "upstream" : "downstream") +
           " from the control";
}

std::string WaterSurfaceText(const WaterSurfaceProfile& Profile, UnitSystem Units) {
    const char* Length = UnitLabel(Quantity::Length, Units);
    std::string Text = "Water-surface profile of flow " + std::to_string(Profile.Flow) + ": " +
                       WaterSurfaceHeading(Profile) + '\n';
    AppendLine(Text, "Discharge", Profile.Discharge, 3, UnitLabel(Quantity::Discharge, Units));
    // Depths take six decimals and the length three, like the Depth and Station columns of the
    // table below.
    AppendLine(Text, "Normal depth", Profile.NormalDepth, 6, Length);
    AppendLine(Text, "Critical depth", Profile.CriticalDepth, 6, Length);
    AppendLine(Text, "Control depth", Profile.ControlDepth, 6, Length);
    AppendLine(Text, "End depth", Profile.EndDepth, 6, Length);
    AppendLine(Text, "Length", Profile.Length, 3, Length);
    Text += '\n';
    AppendRow(Text, [&](const WaterSurfaceColumn& C) { return WaterSurfaceColumnTitle(C, Units); });
    for (const ProfileStation& S : Profile.Stations) {
        AppendRow(Text, [&](const WaterSurfaceColumn& C) { return WaterSurfaceCell(C, S); });
    }
    return Text;
}

} // namespace fluvix
