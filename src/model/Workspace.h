#pragma once

#include "model/AppState.h"
#include "model/PlotState.h"
#include "model/ProfileSet.h"
#include "model/ProfileWork.h"
#include "model/ProjectData.h"
#include "model/ProjectFormFields.h"
#include "model/RatingTable.h"
#include "model/SectionProps.h"
#include "model/UserSectionWork.h"
#include "model/WarningSink.h"
#include "model/WaterSurfaceRecord.h"

#include <cstdint>
#include <string>

namespace fluvix {

// The single records of one running program. The program creates one and
// passes it by reference; every test makes a fresh one.
struct Workspace {
    ProjectData Project;
    AppState App;
    ProjectFormFields Form;
    SectionProps Props;
    RatingTable Rating;
    ProfileSet Profiles;
    PlotState Plot;
    // The water-surface profile window's request (the dialog's last answer),
    // the profile it shows and the axes of its plot, kept apart from the
    // profile plot's so that each read-out reads its own picture.
    ProfileRequest SurfaceRequest;
    WaterSurfaceProfile Surface;
    PlotState SurfacePlot;

    // Shared values of the section, solver and profile computations.
    std::int16_t FlowIndex = 1;
    double TrialDischarge = 0;
    double ThalwegElev = 0;
    UserSectionWork UserWork;
    ProfileWork Work;
    StepState Step;

    // Warnings go to Sink when one is set, otherwise into Warnings. A null
    // pointer rather than the log's address keeps the compiler's copy sound:
    // a copy collects its own warnings, not those of the original.
    WarningLog Warnings;
    WarningSink* Sink = nullptr;
    // The units a warning names its SI values in. The engine's SI copy of a
    // US project sets US, so its warnings speak in feet; elsewhere the values
    // are named as they are.
    UnitSystem WarningUnits = UnitSystem::SI;

    void Warn(const std::string& Text) { (Sink != nullptr ? *Sink : Warnings).Warn(Text); }
};

} // namespace fluvix
