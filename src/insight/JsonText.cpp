/*
 * Builds JSON text by appending to the caller's string, so a report grows in one buffer; strings
 * are escaped byte by byte.
 */
#include "insight/JsonText.h"

#include "model/NumberText.h"

#include <cmath>
#include <cstdio>

namespace fluvix {

void AppendJsonString(std::string& Out, const std::string& Text) {
    Out += '"';
    for (const char C : Text) {
        switch (C) {
        case '"':
            Out += "\\\"";
            break;
        case '\\':
            Out += "\\\\";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(C) < 0x20) {
                char Escape[8];
                std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned char>(C));
                Out += Escape;
            } else {
                Out += C;
            }
        }
    }
    Out += '"';
}

void AppendJsonNumber(std::string& Out, double Value) {
    if (std::isfinite(Value)) {
        AppendRoundTripText(Out, Value);
    } else {
        // JSON has no literal for infinity or NaN.
        Out += "null";
    }
}

} // namespace fluvix
