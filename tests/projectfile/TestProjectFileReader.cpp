/*
 * Feeds project texts to ReadProjectFile and checks the fields, the error flag and the reason it
 * gives. Most tests go through Read, which starts from a project filled with marks, so a field
 * that the reader should leave alone is told apart from one it has set. The first tests fix the
 * record order of three shapes; later ones vary layout, encoding and counts, then break the text
 * at many places. The last ones cover files on disk, their size limit and the closing units
 * record.
 */
#include "projectfile/ProjectFileReader.h"

#include "model/AppState.h"
#include "model/ProjectData.h"
#include "support/ProjectValues.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::RoughnessType;

const std::string RectangularText =
    "\"Mill race\",1\r\n0.045,0.028,0.05,0\r\n12,6,18\r\n"
    "101.55,100,101.85\r\n3,0.2,0.0008,2\r\n25,102.36\r\n60,101.2\r\n";
// The comma within the quotes belongs to the description. Between the elevations and the depth
// record this shape has one more record, the two side slopes.
const std::string TrapezoidalText = "\"Canal, lined, km 3\",2\r\n0.015,0.013,0.016,1\r\n0,4,0.5\r\n"
                                    "50,50.25,50.5\r\n1.5,2\r\n2.5,0.1,0.001,1\r\n12.5,51.8\r\n";
// Here the third record holds the point count and the two bank stations, and one station and
// elevation pair per point takes the place of the widths and elevations. The flow count of 0 ends
// the file.
const std::string UserDefinedText = "\"Creek\",3\r\n0.06,0.035,0.07,2\r\n4,2,8\r\n0,10\r\n2,7.5\r\n"
                                    "8,7.25\r\n10,10.5\r\n4,0.25,0.002,0\r\n";

// Every field holds a value no test file contains, so untouched fields show.
fluvix::ProjectData Marked() {
    fluvix::ProjectData Project;
    Project.Description = "old";
    Project.Shape = ChannelShape::Trapezoidal;
    Project.RoughType = RoughnessType::Height;
    // A file may declare 5 flows at most, so a FlowCount of 77 after a read can be nothing but the
    // mark.
    Project.PointCount = Project.FlowCount = 77;
    for (double* Field :
         {&Project.LeftRough, &Project.MainRough, &Project.RightRough, &Project.LeftBankSta,
          &Project.RightBankSta, &Project.LeftWidth, &Project.MainWidth, &Project.RightWidth,
          &Project.LeftElev, &Project.MainElev, &Project.RightElev, &Project.LeftSideSlope,
          &Project.RightSideSlope, &Project.MaxDepth, &Project.DepthInc, &Project.ChannelSlope}) {
        *Field = -777;
    }
    Project.Station.Items.fill(-777);
    Project.Elevation.Items.fill(-777);
    Project.Discharge.Items.fill(-777);
    Project.TailwaterElev.Items.fill(-777);
    return Project;
}

// What a read leaves behind: the project, marks included, and the error flag.
struct ReadResult {
    fluvix::ProjectData Project;
    int InputError = 0;
};

// Reads the text into a marked project. The reason that ReadProjectFile returns is dropped here;
// tests that need it call the reader themselves.
ReadResult Read(const std::string& Text) {
    std::istringstream In(Text);
    ReadResult Result{Marked()};
    fluvix::AppState App;
    // The flag starts as set, so a 0 afterwards shows that the reader cleared it.
    App.InputError = 1;
    fluvix::ReadProjectFile(In, Result.Project, App);
    Result.InputError = App.InputError;
    return Result;
}

TEST(ProjectFileReader, ReadsRectangularProject) {
    const ReadResult Result = Read(RectangularText);
    const fluvix::ProjectData& P = Result.Project;
    // Stops here on a failed read, since the fields after the failure would still hold marks and
    // bury the cause under many messages.
    ASSERT_EQ(Result.InputError, 0);
    EXPECT_EQ(P.Description, "Mill race");
    EXPECT_EQ(P.Shape, ChannelShape::Rectangular);
    EXPECT_EQ(P.LeftRough, 0.045);
    EXPECT_EQ(P.MainRough, 0.028);
    EXPECT_EQ(P.RightRough, 0.05);
    EXPECT_EQ(P.RoughType, RoughnessType::Manning);
    EXPECT_EQ(P.LeftWidth, 12);
    EXPECT_EQ(P.MainWidth, 6);
    EXPECT_EQ(P.RightWidth, 18);
    EXPECT_EQ(P.LeftElev, 101.55);
    EXPECT_EQ(P.MainElev, 100);
    EXPECT_EQ(P.RightElev, 101.85);
    EXPECT_EQ(P.MaxDepth, 3);
    EXPECT_EQ(P.DepthInc, 0.2);
    EXPECT_EQ(P.ChannelSlope, 0.0008);
    ASSERT_EQ(P.FlowCount, 2);
    // Flows are numbered from 1. With two declared, entry 3 has to keep its mark.
    EXPECT_EQ(P.Discharge[1], 25);
    EXPECT_EQ(P.TailwaterElev[1], 102.36);
    EXPECT_EQ(P.Discharge[2], 60);
    EXPECT_EQ(P.TailwaterElev[2], 101.2);
    EXPECT_EQ(P.Discharge[3], -777);
    // Fields of the other shapes are not in the file.
    EXPECT_EQ(P.LeftSideSlope, -777);
    EXPECT_EQ(P.PointCount, 77);
    EXPECT_EQ(P.LeftBankSta, -777);
    EXPECT_EQ(P.Station[1], -777);
}

TEST(ProjectFileReader, ReadsTrapezoidalProject) {
    const ReadResult Result = Read(TrapezoidalText);
    const fluvix::ProjectData& P = Result.Project;
    ASSERT_EQ(Result.InputError, 0);
    EXPECT_EQ(P.Description, "Canal, lined, km 3");
    EXPECT_EQ(P.Shape, ChannelShape::Trapezoidal);
    EXPECT_EQ(P.LeftRough, 0.015);
    EXPECT_EQ(P.MainRough, 0.013);
    EXPECT_EQ(P.RightRough, 0.016);
    EXPECT_EQ(P.RoughType, RoughnessType::Darcy);
    EXPECT_EQ(P.LeftWidth, 0);
    EXPECT_EQ(P.MainWidth, 4);
    EXPECT_EQ(P.RightWidth, 0.5);
    EXPECT_EQ(P.LeftElev, 50);
    EXPECT_EQ(P.MainElev, 50.25);
    EXPECT_EQ(P.RightElev, 50.5);
    EXPECT_EQ(P.LeftSideSlope, 1.5);
    EXPECT_EQ(P.RightSideSlope, 2);
    EXPECT_EQ(P.MaxDepth, 2.5);
    EXPECT_EQ(P.DepthInc, 0.1);
    EXPECT_EQ(P.ChannelSlope, 0.001);
    ASSERT_EQ(P.FlowCount, 1);
    EXPECT_EQ(P.Discharge[1], 12.5);
    EXPECT_EQ(P.TailwaterElev[1], 51.8);
    EXPECT_EQ(P.Discharge[2], -777);
    // The point count is not part of a trapezoidal file, so it keeps its mark.
    EXPECT_EQ(P.PointCount, 77);
}

TEST(ProjectFileReader, ReadsUserDefinedProject) {
    const ReadResult Result = Read(UserDefinedText);
    const fluvix::ProjectData& P = Result.Project;
    ASSERT_EQ(Result.InputError, 0);
    EXPECT_EQ(P.Description, "Creek");
    EXPECT_EQ(P.Shape, ChannelShape::UserDefined);
    EXPECT_EQ(P.LeftRough, 0.06);
    EXPECT_EQ(P.MainRough, 0.035);
    EXPECT_EQ(P.RightRough, 0.07);
    EXPECT_EQ(P.RoughType, RoughnessType::Height);
    ASSERT_EQ(P.PointCount, 4);
    EXPECT_EQ(P.LeftBankSta, 2);
    EXPECT_EQ(P.RightBankSta, 8);
    // These plain arrays count from 0 while Station and Elevation count from 1, hence I - 1 below.
    const double Stations[] = {0, 2, 8, 10};
    const double Elevations[] = {10, 7.5, 7.25, 10.5};
    for (int I = 1; I <= 4; ++I) {
        EXPECT_EQ(P.Station[I], Stations[I - 1]) << I;
        EXPECT_EQ(P.Elevation[I], Elevations[I - 1]) << I;
    }
    EXPECT_EQ(P.Station[5], -777);
    EXPECT_EQ(P.MaxDepth, 4);
    EXPECT_EQ(P.DepthInc, 0.25);
    EXPECT_EQ(P.ChannelSlope, 0.002);
    // A count of 0 is stored like any other, but no flow is read and entry 1 keeps its mark.
    EXPECT_EQ(P.FlowCount, 0);
    EXPECT_EQ(P.Discharge[1], -777);
    EXPECT_EQ(P.MainWidth, -777);
    EXPECT_EQ(P.LeftSideSlope, -777);
}

struct Variant {
    const char* Name;
    std::string Text;
};

TEST(ProjectFileReader, AcceptsVariantLayouts) {
    // The expected values come from the same marked start, so each variant has to match in the
    // fields it sets and in those it leaves alone.
    const std::vector<double> Expected = fluvix::test::ProjectValues(Read(RectangularText).Project);
    // Together the variants show the rules: a comma or a line end closes a field, records need not
    // match lines, blank lines between records are skipped, and blanks around a field are dropped.
    // Counts and codes may be written like any number, so 2.0 is a flow count of 2 and -0 a
    // roughness type of 0.
    const Variant Variants[] = {
        {"LF line ends", "\"Mill race\",1\n0.045,0.028,0.05,0\n12,6,18\n101.55,100,101.85\n"
                         "3,0.2,0.0008,2\n25,102.36\n60,101.2\n"},
        {"CR line ends", "\"Mill race\",1\r0.045,0.028,0.05,0\r12,6,18\r101.55,100,101.85\r"
                         "3,0.2,0.0008,2\r25,102.36\r60,101.2\r"},
        {"blank lines", "\r\n\n\"Mill race\",1\r\n\r\n0.045,0.028,0.05,0\r\n\n\r12,6,18\r\n"
                        "101.55,100,101.85\r\n3,0.2,0.0008,2\r\n\r\n25,102.36\r\n60,101.2\r\n"},
        {"one line", "\"Mill race\",1,0.045,0.028,0.05,0,12,6,18,101.55,100,101.85,3,0.2,0.0008,"
                     "2,25,102.36,60,101.2"},
        {"records split", "\"Mill race\"\r\n1\r\n0.045\r\n0.028,0.05\r\n0,12,6\r\n18,101.55,100,"
                          "101.85,3,0.2,0.0008\r\n2,25\r\n102.36,60,101.2"},
        {"blanks", " \"Mill race\" \t, 1 \r\n 0.045 ,\t0.028, 0.05,0 \r\n12,6,18\r\n"
                   "101.55,100,101.85\r\n 3.0 ,0.2,0.0008, 2.0\r\n25,102.36\r\n60,101.2\r\n"},
        {"number forms", "\"Mill race\",+1\r\n.045,0.028e0,5e-2,-0\r\n12.,6,18\r\n"
                         "101.55,1e2,101.85\r\n3,.2,8E-4,+2\r\n25,102.36\r\n6e+1,101.2\r\n"},
        {"blanks after the end", RectangularText + "  \r\n\t\n\r\n"},
        {"unquoted", "Mill race,1\r\n0.045,0.028,0.05,0\r\n12,6,18\r\n"
                     "101.55,100,101.85\r\n3,0.2,0.0008,2\r\n25,102.36\r\n60,101.2\r\n"},
    };
    for (const Variant& Case : Variants) {
        const ReadResult Result = Read(Case.Text);
        EXPECT_EQ(Result.InputError, 0) << Case.Name;
        EXPECT_EQ(Result.Project.Description, "Mill race") << Case.Name;
        EXPECT_EQ(fluvix::test::ProjectValues(Result.Project), Expected) << Case.Name;
    }
}

// A description keeps its line ends and blanks; text that is not valid UTF-8
// was written in Windows-1252 and arrives as UTF-8.
TEST(ProjectFileReader, ReadsDescriptionAsUtf8OrWindows1252) {
    // Bytes that form valid UTF-8 come through unchanged. Otherwise each byte is converted by
    // itself, so E9 becomes C3 A9. The last three cases look like UTF-8 but break its rules, by an
    // overlong form, a surrogate and a missing last byte, and so have to take the Windows-1252
    // way.
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Description;
    } Cases[] = {
        {"line ends and blanks", "Line one,\r\nline two  ", "Line one,\r\nline two  "},
        {"UTF-8", "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x8a",
         "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x8a"},
        {"Latin-1", "Caf\xe9 \xff", "Caf\xc3\xa9 \xc3\xbf"},
        {"Windows-1252 punctuation", "\x93q\x94 \x80 \x96 \x81",
         "\xe2\x80\x9cq\xe2\x80\x9d \xe2\x82\xac \xe2\x80\x93 \xc2\x81"},
        {"overlong UTF-8 form", "\xc0\xaf", "\xc3\x80\xc2\xaf"},
        {"UTF-8 surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},
        {"cut UTF-8 sequence", "\xe2\x82", "\xc3\xa2\xe2\x80\x9a"},
    };
    for (const auto& Case : Cases) {
        // The quoted "Mill race" is 11 characters long, so substr(11) goes on at the comma after
        // it and the rest of the file stays the same.
        const ReadResult Result = Read("\"" + Case.Bytes + "\"" + RectangularText.substr(11));
        EXPECT_EQ(Result.InputError, 0) << Case.Name;
        EXPECT_EQ(Result.Project.Description, Case.Description) << Case.Name;
    }
    // Without quotes the first comma ends the description. The read then fails because "race" is
    // no shape, but the description is stored by that time.
    EXPECT_EQ(Read("  Mill, race,1").Project.Description, "Mill");
}

TEST(ProjectFileReader, SkipsUtf8ByteOrderMark) {
    // The mark stands before the opening quote and must not end up in the description or keep the
    // quote from being seen.
    const ReadResult Result = Read("\xEF\xBB\xBF" + RectangularText);
    EXPECT_EQ(Result.InputError, 0);
    EXPECT_EQ(Result.Project.Description, "Mill race");
    EXPECT_EQ(fluvix::test::ProjectValues(Result.Project),
              fluvix::test::ProjectValues(Read(RectangularText).Project));
}

TEST(ProjectFileReader, ZeroOrNegativePointCountsAndNoFlowsReadNoRecords) {
    // The third record declares -2 points. No point lines are read for it, so the next line has to
    // be taken as the depth record, which MaxDepth 2 shows.
    const ReadResult Result = Read("\"X\",3\r\n0.03,0.03,0.03,0\r\n-2,0,5\r\n2,0.5,0.01,0\r\n");
    EXPECT_EQ(Result.InputError, 0);
    EXPECT_EQ(Result.Project.PointCount, -2);
    EXPECT_EQ(Result.Project.RightBankSta, 5);
    EXPECT_EQ(Result.Project.Station[1], -777);
    EXPECT_EQ(Result.Project.MaxDepth, 2);
    EXPECT_EQ(Result.Project.FlowCount, 0);
    EXPECT_EQ(Result.Project.Discharge[1], -777);
}

TEST(ProjectFileReader, ReadsFullCapacity) {
    std::string Text = "\"Full\",3\r\n0.03,0.03,0.03,0\r\n160,1,160\r\n";
    for (int I = 1; I <= 160; ++I) {
        Text += std::to_string(I) + "," + std::to_string(200 - I) + "\r\n";
    }
    Text += "2,0.5,0.01,5\r\n1,11\r\n2,12\r\n3,13\r\n4,14\r\n5,15\r\n";
    const ReadResult Result = Read(Text);
    ASSERT_EQ(Result.InputError, 0);
    EXPECT_EQ(Result.Project.Station[160], 160);
    EXPECT_EQ(Result.Project.Elevation[160], 40);
    EXPECT_EQ(Result.Project.TailwaterElev[5], 15);
}

// A text that must be refused, with the name shown when it is not.
struct FailureCase {
    const char* Name;
    std::string Text;
};

std::string WithFlowRecord(const std::string& Record) {
    return "\"X\",1\r\n0.03,0.03,0.03,0\r\n1,2,3\r\n4,5,6\r\n" + Record + "\r\n1,2\r\n";
}

TEST(ProjectFileReader, FailsOnBadFields) {
    // Each text has one bad field. A comma followed at once by a line end makes an empty field, so
    // a blank line may stand between records but not after a comma. Shapes go up to 7 and
    // roughness types from 0 to 2, and 1e999 is beyond the range of a double.
    const FailureCase Cases[] = {
        {"empty file", ""},
        {"blank lines only", "\r\n\r\n"},
        {"shape 0", "\"X\",0\r\n0.03,0.03,0.03,0\r\n"},
        {"shape 8", "\"X\",8\r\n0.03,0.03,0.03,0\r\n"},
        {"shape not whole", "\"X\",1.5\r\n0.03,0.03,0.03,0\r\n"},
        {"shape empty", "\"X\",\r\n0.03,0.03,0.03,0\r\n"},
        {"rough type 3", "\"X\",1\r\n0.03,0.03,0.03,3\r\n"},
        {"rough type -1", "\"X\",1\r\n0.03,0.03,0.03,-1\r\n"},
        {"rough type not whole", "\"X\",1\r\n0.03,0.03,0.03,0.5\r\n"},
        {"roughness text", "\"X\",1\r\n0.03,n=0.03,0.03,0\r\n"},
        {"roughness with unit", "\"X\",1\r\n0.03,0.03 m,0.03,0\r\n"},
        {"empty number", "\"X\",1\r\n0.03,,0.03,0\r\n"},
        {"blank number", "\"X\",1\r\n0.03,  ,0.03,0\r\n"},
        {"quoted number", "\"X\",1\r\n0.03,\"0.03\",0.03,0\r\n"},
        {"number overflow", "\"X\",1\r\n0.03,1e999,0.03,0\r\n"},
        {"blank line inside a record", "\"X\",1\r\n0.03,\r\n\r\n0.03,0.03,0\r\n"},
        {"text after the quote", "\"Mill\" race,1\r\n0.03,0.03,0.03,0\r\n"},
        {"quote never closed", "\"Mill race,1\r\n0.03,0.03,0.03,0\r\n1,2,3\r\n"},
        {"point count 161", "\"X\",3\r\n0.03,0.03,0.03,0\r\n161,0,1\r\n"},
        {"point count beyond 16 bits", "\"X\",3\r\n0.03,0.03,0.03,0\r\n-40000,0,1\r\n"},
        {"flow count 6", WithFlowRecord("2,0.5,0.01,6")},
        {"flow count 40000", WithFlowRecord("2,0.5,0.01,40000")},
        {"flow count not whole", WithFlowRecord("2,0.5,0.01,1.5")},
        {"flow count as a word", WithFlowRecord("2,0.5,0.01,one")},
    };
    for (const FailureCase& Case : Cases) {
        EXPECT_EQ(Read(Case.Text).InputError, 1) << Case.Name;
    }
}

TEST(ProjectFileReader, KeepsFieldsReadBeforeAFailure) {
    // Fields are stored one by one as they are read, and a bad one is not stored: the description
    // is new, while the shape is still the one Marked set.
    const ReadResult BadShape = Read("\"New\",8\r\n0.03,0.03,0.03,0\r\n");
    EXPECT_EQ(BadShape.InputError, 1);
    EXPECT_EQ(BadShape.Project.Description, "New");
    EXPECT_EQ(BadShape.Project.Shape, ChannelShape::Trapezoidal);
    EXPECT_EQ(BadShape.Project.LeftRough, -777);

    // The slope comes before the flow count in the same record, so it is stored although the count
    // after it is refused.
    const ReadResult BadFlows = Read(WithFlowRecord("2,0.5,0.01,6"));
    EXPECT_EQ(BadFlows.InputError, 1);
    EXPECT_EQ(BadFlows.Project.Shape, ChannelShape::Rectangular);
    EXPECT_EQ(BadFlows.Project.RightElev, 6);
    EXPECT_EQ(BadFlows.Project.ChannelSlope, 0.01);
    EXPECT_EQ(BadFlows.Project.FlowCount, 77);
    EXPECT_EQ(BadFlows.Project.Discharge[1], -777);

    // Three points are declared and the second has a bad elevation. The count of 3 stays, as do
    // point 1 and the station of point 2, so after a failure PointCount may exceed the points that
    // were read.
    const ReadResult BadPoint =
        Read("\"X\",3\r\n0.03,0.03,0.03,0\r\n3,0,9\r\n0,5\r\n4,x\r\n9,5\r\n");
    EXPECT_EQ(BadPoint.InputError, 1);
    EXPECT_EQ(BadPoint.Project.PointCount, 3);
    EXPECT_EQ(BadPoint.Project.Elevation[1], 5);
    EXPECT_EQ(BadPoint.Project.Station[2], 4);
    EXPECT_EQ(BadPoint.Project.Elevation[2], -777);
}

// Any cut before the last field fails; a cut inside the last field leaves a
// shorter number, which the file's end may legitimately end.
TEST(ProjectFileReader, FailsCleanlyWhenCutShort) {
    for (const std::string& Text : {RectangularText, TrapezoidalText, UserDefinedText}) {
        // The first position after the last comma. A text cut there or earlier lacks the last
        // field; one character more already leaves a number, such as the 1 of 101.2.
        const std::size_t LastFieldStart = Text.rfind(',') + 1;
        for (std::size_t Length = 0; Length < Text.size(); ++Length) {
            const ReadResult Result = Read(Text.substr(0, Length));
            EXPECT_EQ(Result.InputError, Length <= LastFieldStart ? 1 : 0)
                << Text.substr(0, Length);
        }
    }
    // Cuts right after the comma before the slope: the two depths in that record are stored and
    // the slope keeps its mark.
    const ReadResult Cut = Read(RectangularText.substr(0, RectangularText.find("0.0008")));
    EXPECT_EQ(Cut.Project.MaxDepth, 3);
    EXPECT_EQ(Cut.Project.DepthInc, 0.2);
    EXPECT_EQ(Cut.Project.ChannelSlope, -777);
}

TEST(ProjectFileReader, ResetsInputErrorBeforeReading) {
    // A flag left at 1 by an earlier read must not outlive a good one, and the caller does not
    // have to clear it.
    fluvix::ProjectData Project;
    fluvix::AppState App;
    App.InputError = 1;
    std::istringstream In(RectangularText);
    fluvix::ReadProjectFile(In, Project, App);
    EXPECT_EQ(App.InputError, 0);
}

// The reason a failed read gives: the line the field starts on and the
// field's name, or what ends the read.
TEST(ProjectFileReader, FailureSaysWhereAndWhy) {
    const struct {
        std::string Text;
        std::string Reason;
    } Cases[] = {
        {"", "the file is empty"},
        {"\xEF\xBB\xBF", "the file is empty"},
        {"\r\n\r\n", "the file ends before the description"},
        {"\"Mill race,1\r\n", "line 1: the description has no closing quote"},
        {"\r\n\"Mill\" race,1\r\n",
         "line 2: the description is followed by text after its closing quote"},
        {"\"X\",9\r\n", "line 1: the shape is not a whole number from 1 to 7"},
        {"\"X\",5\r\n0.03,0.03,0.03,0\r\n2,x\r\n", "line 3: the box height is not a number"},
        {"\"X\",4\r\n0.03,0.03,0.03,0\r\n1.2\r\n", "the file ends before the invert elevation"},
        {"\"X\",1\r\n0.03,0.03 m,0.03,0\r\n", "line 2: the main channel roughness is not a number"},
        {"\"X\",1\r\n0.03,0.03,0.03,3\r\n",
         "line 2: the roughness type is not a whole number from 0 to 2"},
        {"\"X\",3\r\n0.03,0.03,0.03,0\r\n161,0,1\r\n", "line 3: more than 160 points"},
        {"\"X\",3\r\n0.03,0.03,0.03,0\r\n-40000,0,1\r\n",
         "line 3: the point count is not a whole number from -32768 to 160"},
        {"\"X\",3\r\n0.03,0.03,0.03,0\r\n3,0,9\r\n0,5\r\n4,x\r\n",
         "line 5: the elevation of point 2 is not a number"},
        {"\"X\",3\r\n0.03,0.03,0.03,0\r\n3,0,9\r\n0,5\r\n",
         "the file ends before the station of point 2"},
        {"\"Two\r\nlines\",2\r\n0.03,0.03,0.03,0\r\n1,2,3\r\n4,5,6\r\n7,\r\n",
         "line 6: the right side slope is not a number"},
        {WithFlowRecord("2,0.5,0.01,6"), "line 5: more than 5 flows"},
        {WithFlowRecord("2,0.5,0.01,-32768"),
         "line 5: the flow count is not a whole number from 0 to 5"},
        // Nothing but the units record may follow the declared flows.
        {RectangularText + "95,103\r\n", "line 8: more flow lines than the flow count of 2"},
        {RectangularText + "\r\n \r\n  95\r\n",
         "line 10: more flow lines than the flow count of 2"},
        {RectangularText + "junk,\"\r\n", "line 8: more flow lines than the flow count of 2"},
        {WithFlowRecord("2,0.5,0.01,0"), "line 6: more flow lines than the flow count of 0"},
        {RectangularText + "Units,SI\r\n95,103\r\n", "line 9: text after the unit system record"},
        {WithFlowRecord("2,0.5,0.01,2"), "the file ends before the discharge of flow 2"},
        {"\"X\",1\n0.03,0.03,0.03,0\r1,2,3\n\n\r\n4,5,6\r\n2,0.5,0.01,2\r\n1,2\r\n2,\r\n",
         "line 9: the tailwater elevation of flow 2 is not a number"},
    };
    for (const auto& Case : Cases) {
        std::istringstream In(Case.Text);
        fluvix::ProjectData Project;
        fluvix::AppState App;
        // The project and state are new for each case, so the flag checked next comes from this
        // read alone.
        EXPECT_EQ(fluvix::ReadProjectFile(In, Project, App), Case.Reason) << Case.Text;
        EXPECT_EQ(App.InputError, 1) << Case.Text;
    }
    std::istringstream Good(RectangularText);
    fluvix::ProjectData Project;
    fluvix::AppState App;
    // An empty reason is how a successful read is reported.
    EXPECT_EQ(fluvix::ReadProjectFile(Good, Project, App), "");
}

// Only a regular file of at most 1 MiB is read: a FIFO without a writer or an
// endless device must neither block nor be read without end.
TEST(ProjectFileReader, ReadsOnlyRegularFilesOfProjectSize) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const fs::path Dir = fs::temp_directory_path() / ("fluvix-reader-" + std::to_string(getpid()));
    fs::create_directories(Dir);
    const auto Write = [&](const char* Name, const std::string& Text) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is handed on.
        std::ofstream(Dir / Name, std::ios::binary) << Text;
        return Dir / Name;
    };
    // Blanks after the last record are allowed, so they can bring the file to exactly 1048576
    // bytes. That size is read; one blank more is refused.
    const std::string Padded = RectangularText + std::string(1048576 - RectangularText.size(), ' ');
    const fs::path Fifo = Dir / "fifo";
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
    // reader that just opened it would hang the test.
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    const struct {
        fs::path Path;
        std::string Reason;
    } Cases[] = {
        {Dir / "absent" / "x.fvx", "No such file or directory"},
        {Dir, "Is a directory"},
        {Fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {Write("big.fvx", Padded + " "),
         "the file is 1048577 bytes, more than the 1048576 a project file may have"},
        {Write("full.fvx", Padded), ""},
    };
    for (const auto& Case : Cases) {
        fluvix::ProjectData Project = Marked();
        fluvix::AppState App;
        EXPECT_EQ(fluvix::ReadProjectFile(Case.Path.string(), Project, App), Case.Reason)
            << Case.Path;
        EXPECT_EQ(App.InputError, Case.Reason.empty() ? 0 : 1) << Case.Path;
        // A refused path leaves the project as it was: the description is still the mark "old".
        EXPECT_EQ(Project.Description, Case.Reason.empty() ? "Mill race" : "old") << Case.Path;
    }
    // A stream does not tell its size beforehand, so this reason names the limit but not the
    // number of bytes.
    std::istringstream Endless(Padded + " ");
    fluvix::ProjectData Project;
    fluvix::AppState App;
    EXPECT_EQ(fluvix::ReadProjectFile(Endless, Project, App),
              "the file is larger than the 1048576 bytes a project file may have");
    fs::remove_all(Dir);
}

} // namespace

namespace {

TEST(ProjectFileReader, ReadsTheUnitsRecord) {
    struct Case {
        const char* Tail;
        fluvix::UnitSystem Units;
    };
    // A file without the record is in SI. The name of the system may be in small letters, and a
    // blank line before it, a blank after the comma or a missing last line end do no harm.
    const Case Cases[] = {
        {"", fluvix::UnitSystem::SI},
        {"Units,SI\r\n", fluvix::UnitSystem::SI},
        {"Units,US\r\n", fluvix::UnitSystem::US},
        {"\r\nUnits, us\n", fluvix::UnitSystem::US},
        {"Units,US", fluvix::UnitSystem::US},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Tail);
        ReadResult Result = Read(RectangularText + C.Tail);
        EXPECT_EQ(Result.InputError, 0);
        EXPECT_EQ(Result.Project.Units, C.Units);
        // The record labels the values and converts nothing, so the depth of 3 stays 3 in US units
        // too.
        EXPECT_EQ(Result.Project.MaxDepth, 3) << "values are kept as typed";
    }
}

TEST(ProjectFileReader, RefusesAnUnknownUnitSystem) {
    std::istringstream In(RectangularText + "Units,metric\r\n");
    fluvix::ProjectData Project;
    fluvix::AppState App;
    EXPECT_EQ(fluvix::ReadProjectFile(In, Project, App), "line 8: the unit system is not SI or US");
    EXPECT_EQ(App.InputError, 1);
    // The word Units with nothing after it counts as a file that ends too early, not as an unknown
    // system.
    std::istringstream Cut(RectangularText + "Units\r\n");
    EXPECT_EQ(fluvix::ReadProjectFile(Cut, Project, App), "the file ends before the unit system");
}

} // namespace
