#pragma once

#include "model/ProjectData.h"
#include "python/ResultRecord.h"

#include <string>
#include <vector>

namespace fluvix {

// A project to calculate: the file at Path, or Data when FromFile is false
// (Path then names it, possibly empty).
struct ProjectSource {
    bool FromFile = true;
    std::string Path;
    ProjectData Data;
};

// Every source calculated on up to Jobs threads, each with one workspace of
// its own; the records come in the order of the sources. Needs no Python.
std::vector<ResultRecord> CalculateSources(const std::vector<ProjectSource>& Sources, int Jobs);

// The JSON report of a record's project calculated afresh. The calculation
// is deterministic, so this is the report of the record's own run; records
// keep no report because it is several times larger than their results.
// WithSummary adds the hydraulic summary, as calc --json --summary does.
std::string RecalculatedReport(const ResultRecord& Record, bool WithSummary);
// The hydraulic summary's JSON for a record's project, calculated afresh.
std::string RecalculatedSummary(const ResultRecord& Record);

} // namespace fluvix
