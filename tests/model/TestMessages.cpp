/*
 * Compares message constants with their texts, one table row for each pair, in a single loop. A
 * change to a message's wording has to be made in its row here as well.
 */
#include "model/Messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every other test compares a message with its constant, so a typo in a
// constant would pass them all; here each text is written out as the user
// reads it.
TEST(Messages, SayTheirTextsLetterForLetter) {
    namespace Msg = fluvix::Msg;
    // Constant and text sit side by side, so a new message needs just one more row.
    struct Case {
        const char* Constant;
        const char* Text;
    };
    // Blanks and control characters count. BadStationRow and BadElevationRow end with a blank and
    // RowNotANumber begins with one, as these are pieces of a longer sentence. ImportQuestion
    // breaks its line with a lone \r, FlowSplitWarningStart with \n\r in that order. The limits
    // 160, 5 and 10 are spelled out as digits, so a changed limit in a message fails here until
    // its row follows.
    const Case Cases[] = {
        {Msg::AppTitle, "Fluvix"},
        {Msg::InputErrorTitle, "Input Error"},
        {Msg::FileErrorTitle, "File Error"},
        {Msg::WarningTitle, "Fluvix - Warning"},
        {Msg::ReadFileError, "Error reading from the selected file"},
        {Msg::ReadTooManyPoints, "more than 160 points"},
        {Msg::ReadTooManyFlows, "more than 5 flows"},
        {Msg::BadDescription, "Entry for Project Description is invalid"},
        {Msg::BadShape, "Entry for Channel Shape is invalid"},
        {Msg::BadMaxDepth, "Entry for Maximum Depth is not a number"},
        {Msg::BadDepthInc, "Entry for Depth Increment is not a number"},
        {Msg::BadSlope, "Entry for Channel Slope is not a number"},
        {Msg::SlopeNotPositive, "Entry for Channel Slope must be greater than zero"},
        {Msg::PropErrorTitle, "Prop Error"},
        {Msg::PropSizingError, "Error during sizing"},
        {Msg::PropFillingError, "Error during filling"},
        {Msg::BadLeftWidth, "Entry for Left Overbank Width is not a number"},
        {Msg::BadLeftElev, "Entry for Left Overbank Elevation is not a number"},
        {Msg::BadLeftRough, "Entry for Left Overbank Roughness is not a number"},
        {Msg::BadRightWidth, "Entry for Right Overbank Width is not a number"},
        {Msg::BadRightElev, "Entry for Right Overbank Elevation is not a number"},
        {Msg::BadRightRough, "Entry for Right Overbank Roughness is not a number"},
        {Msg::BadMainWidth, "Entry for Main Channel Width is not a number"},
        {Msg::BadMainOverbankElev, "Entry for Main Overbank Elevation is not a number"},
        {Msg::BadMainOverbankRough, "Entry for Main Overbank Roughness is not a number"},
        {Msg::BadLeftSideSlope, "Entry for Left Sideslope is not a number"},
        {Msg::BadRightSideSlope, "Entry for Right Sideslope is not a number"},
        {Msg::BadStationRow, "Entry for Station # "},
        {Msg::BadElevationRow, "Entry for Elevation # "},
        {Msg::RowNotANumber, " is not a number"},
        {Msg::BadMainChannelRough, "Entry for Main Channel Roughness is not a number"},
        {Msg::BadLeftBank, "Entry for Left Bank Station is not a number"},
        {Msg::BadRightBank, "Entry for Right Bank Station is not a number"},
        {Msg::TooManyPoints, "The maximum number of points has been exceeded!"},
        {Msg::ImportQuestion, "This will replace the current data with data from the "
                              "clipboard.\rDo you wish to continue?"},
        {Msg::FlowSplitWarningStart, "More than 10 Flow Splits found.\n\rOnly first 10 will be "
                                     "used for WS El. = "},
        {Msg::QuitQuestion, "Do You Want to Quit Fluvix ?"},
        {Msg::QuitTitle, "Quit Fluvix"},
        {Msg::OpenDialogTitle, "Open"},
        {Msg::SaveDialogTitle, "Save"},
        {Msg::SaveAsDialogTitle, "Save As"},
    };
    for (const Case& C : Cases) {
        // The std::string makes this a comparison of characters; two plain pointers would be
        // compared by address, which says nothing about the text. On a failure both texts are
        // printed, and that is enough to find the row.
        EXPECT_EQ(std::string(C.Constant), C.Text);
    }
}

} // namespace
