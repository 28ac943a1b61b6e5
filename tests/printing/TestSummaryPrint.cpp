/*
 * Prints made-up summaries on a recording page and checks where each text landed. Document builds
 * the tables and warnings from three sizes, with cell texts that mostly tell their own row or
 * column, so a lost last row or column shows up by name. Each case then looks for those texts and
 * measures the ones below the header against the page's edges. A text's extent is reckoned from
 * its font size and length, in the 1000 by 1000 units set before printing.
 */
#include "printing/SummaryPrint.h"

#include "printing/PageChecks.h"
#include "tables/SummaryDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fluvix::SummaryDocument;
using fluvix::test::DrawOp;
using fluvix::test::FixedDate;
using fluvix::test::RecordingSurface;

// Flows columns of a name and Flows values, RatingRows rows of eight values.
SummaryDocument Document(int Flows, int RatingRows, int Warnings) {
    SummaryDocument Doc;
    for (int I = 1; I <= Warnings; ++I) {
        Doc.Warnings.push_back("Warning " + std::to_string(I) +
                               ": the discharge falls somewhere along this rather long sentence "
                               "that has to be broken into lines to fit the printed page.");
    }
    std::vector<std::string> Heading = {"Flow"};
    for (int F = 1; F <= Flows; ++F) {
        Heading.push_back(std::to_string(F));
    }
    Doc.Flows.Rows.push_back(Heading);
    for (int R = 1; R <= 27; ++R) {
        std::vector<std::string> Row = {"Quantity " + std::to_string(R) + " (m)"};
        for (int F = 1; F <= Flows; ++F) {
            // Column F of row R holds "F.R", so with five flows the last cell reads 5.27, the text
            // the test looks for.
            Row.push_back(std::to_string(F) + "." + std::to_string(R));
        }
        Doc.Flows.Rows.push_back(Row);
    }
    // Two heading rows, names and then units, come before the rows r1, r2 and so on; the eight
    // values of one such row are alike.
    Doc.Rating.HeadingRows = 2;
    Doc.Rating.Rows.push_back({"Depth", "Hydraulic radius", "Hydraulic depth", "Velocity", "Alpha",
                               "Froude", "Specific energy", "Conveyance"});
    Doc.Rating.Rows.push_back({"(m)", "(m)", "(m)", "(m/s)", "", "", "(m)", "(cms)"});
    for (int R = 1; R <= RatingRows; ++R) {
        Doc.Rating.Rows.push_back(std::vector<std::string>(8, "r" + std::to_string(R)));
    }
    Doc.Capacity.Rows = {{"Capacity", "Value"},
                         {"Bank-full depth (m)", "1.750"},
                         {"Bank-full discharge (cms)", "21.457"},
                         {"Top depth (m)", ""},
                         {"Top discharge (cms)", ""}};
    return Doc;
}

struct PageCase {
    const char* Name;
    int Flows, RatingRows, Warnings;
};

// Whatever its size, the summary stays on its one page below the header, and
// every row of the tables and every warning is printed.
TEST(PrintSummary, EverythingFitsOnePage) {
    for (const PageCase& C : {PageCase{"small", 1, 12, 0}, PageCase{"full", 5, 110, 3}}) {
        SCOPED_TRACE(C.Name);
        RecordingSurface Page;
        Page.SetUserScale(1000, 1000);
        fluvix::PrintSummary(Page, Document(C.Flows, C.RatingRows, C.Warnings), "Reach", FixedDate);
        const std::vector<std::string> All = Page.Texts();
        EXPECT_EQ(All.at(0), "Fluvix v1.0 Output for Project :");
        EXPECT_NE(std::find(All.begin(), All.end(), "Hydraulic Summary"), All.end());
        for (const std::string& Needed :
             {std::string("r1"), "r" + std::to_string(C.RatingRows), std::string("Quantity 27 (m)"),
              std::to_string(C.Flows) + ".27", std::string("Top discharge (cms)"),
              std::string("21.457")}) {
            EXPECT_NE(std::find(All.begin(), All.end(), Needed), All.end()) << Needed;
        }
        // A long warning is broken into several lines but its opening word starts just the first
        // of them, so counting lines that begin with "Warning " counts warnings, not lines.
        int WarningLines = 0;
        for (const DrawOp& Op : Page.OfKind(DrawOp::Kind::Text)) {
            if (Op.Y1 < 100) {
                continue; // the header and title
            }
            // The font may shrink to fit 110 rating rows, but not below 4 points.
            EXPECT_GE(Op.FontPoints, 4);
            // A line counts as two font sizes high and a character as one font size wide: at 4
            // points, 20 characters starting at X 100 end at 180.
            EXPECT_LE(Op.Y1 + 2 * Op.FontPoints, 975) << Op.Text;
            EXPECT_GE(Op.X1, 0) << Op.Text;
            EXPECT_LE(Op.X1 + Op.FontPoints * Op.Text.size(), 1000) << Op.Text;
            WarningLines += Op.Text.rfind("Warning ", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(WarningLines, C.Warnings);
    }
}

} // namespace
