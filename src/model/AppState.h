#pragma once

#include "model/ModifiedFlag.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fluvix {

// The result windows.
enum class ResultWindow {
    RatingTable = 1,
    RatingPlot = 2,
    ProfileTable = 3,
    ProfilePlot = 4,
    Summary = 5,
    SurfaceProfile = 6
};

// What the cross-section plot shows: the section alone (the project form's
// button), or with the water of a click on the rating or the profile plot.
enum class SectionSource : std::int16_t { Project = 0, RatingClick = 1, ProfileClick = 2 };

// The state that the program's commands share.
struct AppState {
    std::int16_t ResultsMode = 0;
    // The result window whose view command was used last; none in input mode.
    std::optional<ResultWindow> CurrentView;
    std::int16_t RatTabOpen = 0, RatPlotOpen = 0, ProfTabOpen = 0, ProfPlotOpen = 0;
    std::int16_t SummaryOpen = 0, SurfaceOpen = 0;
    std::int16_t ProfilesComputed = 0;
    std::int16_t PlotFlow = 0;
    SectionSource XSPlotSource = SectionSource::Project;
    std::int16_t RectGeometryEntered = 0, TrapGeometryEntered = 0;
    std::string FileName;
    std::int16_t InputError = 0;
    std::string ErrorMessage;
    ModifiedFlag Modified;
};

} // namespace fluvix
