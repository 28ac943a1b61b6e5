#include "plots/AxisTitles.h"

#include "model/NumberText.h"
#include "plots/PlotText.h"

namespace fluvix {

void DrawElevationStationTitles(DrawSurface& S) {
    S.SetForeColour(PaletteColour::Foreground);
    PrintOnBackground(S, 10, 140, "Elevation (m)");
    const std::string Station = "Station (m)";
    PrintOnBackground(S, 500 - S.TextWidth(Station) / 2, 960 - S.TextHeight(Station) / 2, Station);
}

std::string DischargeNote(double Discharge) {
    return "Q = " + RoundTripText(Discharge) + " cms";
}

} // namespace fluvix
