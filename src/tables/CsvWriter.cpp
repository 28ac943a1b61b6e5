/*
 * Appends fields and row ends to one string, with a flag that puts commas only between the fields
 * of a row.
 */
#include "tables/CsvWriter.h"

#include "model/NumberText.h"

namespace fluvix {

void CsvWriter::Separate() {
    if (InRow) {
        Out += ',';
    }
    InRow = true;
}

void CsvWriter::Text(std::string_view Field) {
    Separate();
    if (Field.find_first_of(",\"\r\n") == std::string_view::npos) {
        Out += Field;
        return;
    }
    Out += '"';
    for (const char C : Field) {
        // A quote inside a quoted field is doubled: 5" pipe is written as "5"" pipe".
        if (C == '"') {
            Out += '"';
        }
        Out += C;
    }
    Out += '"';
}

void CsvWriter::Number(double Value) {
    Separate();
    AppendRoundTripText(Out, Value);
}

void CsvWriter::Whole(long long Value) {
    Separate();
    Out += std::to_string(Value);
}

void CsvWriter::EndRow() {
    Out += '\n';
    InRow = false;
}

} // namespace fluvix
