/*
 * Builds single lines of JSON Lines, each an object that opens with the file's name. FileKey
 * leaves that object open, and the two callers complete it with either the report's own keys or an
 * error text.
 */
#include "cli/JsonLines.h"

#include "insight/JsonText.h"

namespace fluvix {
namespace {

std::string FileKey(const std::string& File) {
    std::string Out = "{\"File\": ";
    AppendJsonString(Out, File);
    return Out;
}

} // namespace

std::string ReportLine(const std::string& File, const std::string& Report) {
    std::string Out = FileKey(File);
    Out.reserve(Out.size() + Report.size() + 2);
    // The report's strings escape their line feeds, so every raw one is layout.
    std::size_t I = Report.empty() || Report[0] != '{' ? 0 : 1;
    // End leaves out the report's final line feed, since one is added after the loop. A report of
    // "{}" therefore gets no comma and becomes {"File": "x"}.
    const std::size_t End = Report.size() - (!Report.empty() && Report.back() == '\n' ? 1 : 0);
    if (I < End && Report[I] != '}') {
        Out += ", ";
    }
    for (; I < End; ++I) {
        if (Report[I] != '\n') {
            Out += Report[I];
            continue;
        }
        // Noted before the indent is skipped: "1,\n  2" becomes "1, 2", while "[\n  1" becomes
        // "[1".
        const bool AfterComma = !Out.empty() && Out.back() == ',';
        while (I + 1 < End && Report[I + 1] == ' ') {
            ++I;
        }
        if (AfterComma) {
            Out += ' ';
        }
    }
    Out += '\n';
    return Out;
}

std::string ErrorLine(const std::string& File, const std::string& Error) {
    std::string Out = FileKey(File);
    Out += ", \"Error\": ";
    AppendJsonString(Out, Error);
    Out += "}\n";
    return Out;
}

} // namespace fluvix
