/*
 * Prints the rating table or the profile tables of one calculated project. Both commands calculate
 * the project, pick CSV or clipboard text by Form, and hand the text to WriteTableText, which
 * settles the line endings and turns the state of the stream into the exit status.
 */
#include "cli/TableCommands.h"

#include "cli/CalculatedProject.h"
#include "model/Workspace.h"
#include "tables/ProfileTableCsv.h"
#include "tables/ProfileTableText.h"
#include "tables/RatingTableCsv.h"
#include "tables/RatingTableText.h"

#include <algorithm>

namespace fluvix {
namespace {

int WriteTableText(std::string Text, TableForm Form, std::ostream& Out) {
    // Only this form changes the text; CSV and the byte-for-byte clipboard form go out as they
    // were built.
    if (Form == TableForm::ClipboardLineFeeds) {
        std::replace(Text.begin(), Text.end(), '\r', '\n');
    }
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    Out.flush();
    return Out ? 0 : 1;
}

} // namespace

int RunRatingTextCommand(const std::string& Path, TableForm Form, std::ostream& Out,
                         std::ostream& Err) {
    const auto W = CalculatedProject(Path, "fluvix-cli", Err);
    if (!W) {
        return 1;
    }
    // Form is used twice: here it chooses the content, in WriteTableText the line endings.
    return WriteTableText(Form == TableForm::Csv ? RatingTableCsv(W->Project, W->Rating)
                                                 : CopyRatingTable(W->Project, W->Rating),
                          Form, Out);
}

int RunProfilesTextCommand(const std::string& Path, TableForm Form, std::ostream& Out,
                           std::ostream& Err) {
    const auto W = CalculatedProject(Path, "fluvix-cli", Err);
    if (!W) {
        return 1;
    }
    return WriteTableText(Form == TableForm::Csv ? ProfileTableCsv(W->Project, W->Profiles)
                                                 : CopyProfileTable(W->Project, W->Profiles),
                          Form, Out);
}

} // namespace fluvix
