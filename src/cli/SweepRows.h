#pragma once

#include "cli/CliArgs.h"

#include <string>
#include <vector>

namespace fluvix {

struct Workspace;

// One row of a sweep: a flow of one combination of factors, or the error
// that combination gave (Flow 0).
struct SweepRow {
    std::vector<double> Factors;
    int Flow = 0;
    double Discharge = 0;
    double NormalDepth = 0;
    double CriticalDepth = 0;
    std::string ProfileType;
    // The water surface at the profile's ends and the profile's length.
    double DownstreamWSElev = 0;
    double UpstreamWSElev = 0;
    double CurveLength = 0;
    std::string Error;
};

enum class SweepForm { Text, Json, Csv };

// The rows of a calculated combination, one per flow.
std::vector<SweepRow> FlowRows(const Workspace& W, const std::vector<double>& Factors);

// What comes before the rows: the header row of CSV and of text; nothing for
// JSON Lines.
std::string SweepHeader(SweepForm Form, const std::vector<ScaleRequest>& Scales);

// One row, line feed ended: CSV in the C locale with every number in full
// precision, a JSON object of the same names, or aligned text.
std::string SweepRowText(SweepForm Form, const std::vector<ScaleRequest>& Scales,
                         const SweepRow& Row);

} // namespace fluvix
