#pragma once

#include <string>
#include <vector>

namespace fluvix {

struct HydraulicSummary;

// A table of texts; its first HeadingRows rows are headings and its first
// column names the rows when the table runs across the flows.
struct SummaryTable {
    std::vector<std::vector<std::string>> Rows;
    int HeadingRows = 1;
    int Cols() const { return Rows.empty() ? 0 : static_cast<int>(Rows.front().size()); }
};

// The hydraulic summary in words and formatted numbers, the one source of
// the window, its copied text and its printout: the warnings, then the table
// of the flows (a column per flow), the table of the rating rows and the
// section's capacity at bank-full and at its top.
struct SummaryDocument {
    std::vector<std::string> Warnings;
    SummaryTable Flows;
    SummaryTable Rating;
    SummaryTable Capacity;
};

SummaryDocument BuildSummaryDocument(const HydraulicSummary& Summary);

} // namespace fluvix
