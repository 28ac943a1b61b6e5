/*
 * Builds the status line for a pointer position by the same mappings and look-ups that a click
 * uses. Plot is read only, so moving the pointer leaves the last read-out and outline as they
 * were. An empty string stands for no reading, and the rating and profile texts depend on the axes
 * stored when the plot was drawn.
 */
#include "plots/PointerReadout.h"

#include "model/NumberText.h"
#include "plots/PlotMappings.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingPlot.h"

namespace fluvix {
namespace {

std::string PairText(const std::string& First, const char* Name, double Elev, UnitSystem Units) {
    return First + "   " + Name + " = " + FormatFixed(Elev, 2) + InUnits(" m", Units);
}

std::string StationText(double Station, UnitSystem Units) {
    return "STA = " + FormatFixed(Station, 1) + InUnits(" m", Units);
}

} // namespace

std::string RatingPointerText(const PlotState& Plot, const RatingTable& Rating,
                              const ProjectData& Project, double X) {
    const double Q = XToQ(Plot, X);
    // Interpolation needs a pair of rows, so a table with fewer than two gives no text.
    if (!(Q > 0) || Rating.RowCount < 2) {
        return {};
    }
    const std::string QText = "Q = " + FormatFixed(Q, 2) + InUnits(" cms", Project.Units);
    const RatingRow& Top = Rating.Rows[Rating.RowCount];
    // Beyond the last row there is no depth to interpolate, so the text names the table's top in
    // place of a water surface.
    if (Q > Top.TotalQ) {
        return QText + "   above the table " +
               RatingTableTopText(Top.TotalQ, Top.Depth + DatumElev(Project), Project.Units);
    }
    return PairText(QText, "WS Elev", DepthAtQ(Rating, Q) + DatumElev(Project), Project.Units);
}

std::string ProfilePointerText(const PlotState& Plot, const ProfileSet& Profiles, std::int16_t Flow,
                               double X) {
    const double Station = XToStation(Plot, X);
    if (!(Station > 0)) {
        return {};
    }
    return PairText(StationText(Station, Plot.Units), "WS Elev",
                    WSElevAtStation(Profiles, Flow, Station), Plot.Units);
}

std::string SectionPointerText(const PlotState& Plot, double Raise, double X) {
    const SectionOutline& O = Plot.Outline;
    if (O.Count < 2) {
        return {};
    }
    const double First = O.Station[1];
    const double Width = O.Station[O.Count] - First;
    if (!(Width > 0) || X < 100 || X > 900) {
        return {};
    }
    // The section's width spans x 100 to 900: for stations 0 to 40, x 300 gives 200 / 800 x 40 =
    // 10.
    const double Station = First + (X - 100) / 800 * Width;
    for (int I = 1; I < O.Count; ++I) {
        const double A = O.Station[I];
        const double B = O.Station[I + 1];
        // Requiring A < B passes over vertical walls and keeps the division below from meeting
        // zero. A station shared by two sloping parts is read from the left one.
        if (A < B && Station >= A && Station <= B) {
            const double Bed =
                O.Elevation[I] + (Station - A) / (B - A) * (O.Elevation[I + 1] - O.Elevation[I]);
            return PairText(StationText(Station, Plot.Units), "Bed Elev", Bed + Raise, Plot.Units);
        }
    }
    return {};
}

} // namespace fluvix
