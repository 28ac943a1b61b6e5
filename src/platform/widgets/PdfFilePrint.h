#pragma once

#include "platform/UiServices.h"

class QPrinter;

namespace fluvix {

// True when the printer chosen in the printer dialog writes a PDF file.
bool PrintsToPdfFile(const QPrinter& Printer);

// Prints the job into the PDF file the printer names, with its page layout
// and resolution. The document is made in memory and written as a whole, so
// a failed write (a full disk) is reported and leaves a file already there as
// it was; the printer's own PDF output would ignore it.
PrintOutcome PrintToPdfFile(const QPrinter& Printer, const DrawJob& Job);

} // namespace fluvix
