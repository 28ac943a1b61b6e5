/*
 * Draws the axis titles at fixed plot positions and words the discharge note, passing unit text
 * through InUnits.
 */
#include "plots/AxisTitles.h"

#include "model/NumberText.h"
#include "plots/PlotText.h"

namespace fluvix {

void DrawElevationStationTitles(DrawSurface& S, UnitSystem Units) {
    S.SetForeColour(PaletteColour::Foreground);
    PrintOnBackground(S, 10, 140, InUnits("Elevation (m)", Units));
    const std::string Station = InUnits("Station (m)", Units);
    // Subtracting half the text size centres it: a title 120 wide starts at x 440.
    PrintOnBackground(S, 500 - S.TextWidth(Station) / 2, 960 - S.TextHeight(Station) / 2, Station);
}

std::string DischargeNote(double Discharge, UnitSystem Units) {
    return "Q = " + RoundTripText(Discharge) + InUnits(" cms", Units);
}

} // namespace fluvix
