#pragma once

#include "cli/CliArgs.h"

#include <ostream>
#include <string>

namespace fluvix {

// `fluvix-cli plot VIEW PROJECT -o FILE`: the screen plot of the view drawn
// into a PNG, SVG or PDF file; `section --at-q` and `section --at-station`
// the cross-section plot that a click there on the rating or profile plot
// opens. Returns the exit status; messages go to Err after the Program name.
int RunPlotCommand(const CliArgs& Args, const std::string& Program, std::ostream& Err);

// `fluvix-cli print VIEW PROJECT -o FILE.pdf`: the documents that the print
// command sends for the view, each one page of the PDF, in order.
int RunPrintCommand(const CliArgs& Args, const std::string& Program, std::ostream& Err);

} // namespace fluvix
