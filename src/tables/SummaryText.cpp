/*
 * Joins the warnings and the three tables of a summary document into one text for copying, with an
 * empty line between the parts.
 */
#include "tables/SummaryText.h"

#include "tables/SummaryDocument.h"

namespace fluvix {
namespace {

void AppendTable(std::string& Text, const SummaryTable& Table) {
    for (const std::vector<std::string>& Row : Table.Rows) {
        for (std::size_t C = 0; C < Row.size(); ++C) {
            Text += C > 0 ? "\t" : "";
            Text += Row[C];
        }
        Text += '\r';
    }
}

} // namespace

std::string CopySummary(const SummaryDocument& Doc) {
    std::string Text;
    for (const std::string& Warning : Doc.Warnings) {
        Text += Warning + '\r';
    }
    // Written only after warnings, so that a summary without them starts directly with the flow
    // table.
    if (!Doc.Warnings.empty()) {
        Text += '\r';
    }
    AppendTable(Text, Doc.Flows);
    Text += '\r';
    AppendTable(Text, Doc.Rating);
    Text += '\r';
    AppendTable(Text, Doc.Capacity);
    return Text;
}

} // namespace fluvix
