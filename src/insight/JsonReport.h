#pragma once

#include "model/RatingTable.h"

#include <array>
#include <string>

namespace fluvix {

struct Workspace;

// A rating-table column: the name the report gives it and the row's field.
struct RatingColumn {
    const char* Name;
    double RatingRow::*Field;
};

// The rating table's columns in the order the report writes them.
extern const std::array<RatingColumn, 17> RatingColumns;

// The results of a batch calculation as one JSON object, ended by a line
// feed; every number reads back as the same double. WithSummary adds the
// hydraulic summary as the last key, "Summary". A US project's report starts
// with "Units": "US" and gives every value in its units.
std::string JsonReport(const Workspace& W, bool WithSummary);

} // namespace fluvix
