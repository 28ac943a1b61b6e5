#pragma once

#include "calculation/CalcOutcome.h"
#include "model/ProjectData.h"

#include <string>
#include <vector>

namespace fluvix {

struct Workspace;

// The water-surface profile of one flow, points 1..ProfilePoints as vectors.
struct ProfileRecord {
    int Flow = 0;
    double Discharge = 0, TailwaterElev = 0;
    std::string ProfileType;
    double NormalDepth = 0, CriticalDepth = 0;
    std::vector<double> Station, WSElev;
};

// What one calculation leaves for its caller once its workspace is reused:
// the project as it was given, the rating table by column, the profiles and
// the warnings. Outcome says whether there are results at all.
struct ResultRecord {
    CalcOutcome Outcome;
    std::string Path;
    ProjectData Project;
    std::vector<std::vector<double>> RatingColumns;
    std::vector<ProfileRecord> Profiles;
    std::vector<std::string> Warnings;
};

// The results of a workspace whose batch calculation succeeded; the caller
// fills in the outcome, the path and the project.
ResultRecord RecordResults(const Workspace& W);

} // namespace fluvix
