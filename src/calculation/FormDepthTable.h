#pragma once

namespace fluvix {

struct Workspace;

// The depth table for the maximum depth and increment that the project
// form's boxes hold, an empty box counting as 0. A box that is not a number
// sets DepthTableError to 1 and keeps the table as it was.
void BuildDepthTableFromForm(Workspace& W);

} // namespace fluvix
