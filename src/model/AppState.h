#pragma once

#include "model/ModifiedFlag.h"

#include <cstdint>
#include <string>

namespace fluvix {

// The state that the program's commands share.
struct AppState {
    std::int16_t ResultsMode = 0;
    std::int16_t CurrentView = 0;
    std::int16_t RatTabOpen = 0, RatPlotOpen = 0, ProfTabOpen = 0, ProfPlotOpen = 0;
    std::int16_t SummaryOpen = 0;
    std::int16_t ProfilesComputed = 0;
    std::int16_t PlotFlow = 0;
    std::int16_t XSPlotSource = 0;
    std::int16_t RectGeometryEntered = 0, TrapGeometryEntered = 0;
    std::string FileName;
    std::int16_t InputError = 0;
    std::string ErrorMessage;
    ModifiedFlag Modified;
};

} // namespace fluvix
