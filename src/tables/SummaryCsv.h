#pragma once

#include <string>

namespace fluvix {

struct HydraulicSummary;

// The hydraulic summary as CSV: one table for each list of its JSON form, in
// the order Flows, CriticalDepths, Curve.ReferenceDepths, RatingRows,
// RatingChecks, each with its own header row and the next after an empty
// line. A column is named by the JSON path within one item of the list
// (AtNormalDepth.Froude, Jump.Length); the lists within a flow come one row
// per element after the flow's number. JSON's null is an empty field.
std::string SummaryCsv(const HydraulicSummary& Summary);

} // namespace fluvix
