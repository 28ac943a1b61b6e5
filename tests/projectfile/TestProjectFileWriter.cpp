/*
 * Checks the text WriteProjectFile produces, what it refuses, and how it treats files on disk.
 * Small builders make projects that also hold values their shape does not store, so stray output
 * would show. Texts are compared byte for byte, and projects with awkward numbers are read back
 * and compared bit by bit. The ProjectFileOnDisk tests work in a folder of their own and look at
 * its entries after a save, so a file left behind is noticed as well as a damaged target.
 */
#include "projectfile/ProjectFileWriter.h"

#include "model/AppState.h"
#include "model/ProjectData.h"
#include "projectfile/ProjectFileReader.h"
#include "support/FileSizeLimit.h"
#include "support/ProjectValues.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::RoughnessType;
namespace fs = std::filesystem;

// The base that the other builders copy and alter. Its stored fields match RectangularText.
fluvix::ProjectData Rectangular() {
    fluvix::ProjectData P;
    P.Description = "Mill race";
    P.Shape = ChannelShape::Rectangular;
    P.LeftRough = 0.045;
    P.MainRough = 0.028;
    P.RightRough = 0.05;
    P.LeftWidth = 12;
    P.MainWidth = 6;
    P.RightWidth = 18;
    P.LeftElev = 101.55;
    P.MainElev = 100;
    P.RightElev = 101.85;
    P.MaxDepth = 3;
    P.DepthInc = 0.2;
    P.ChannelSlope = 0.0008;
    P.FlowCount = 2;
    P.Discharge[1] = 25;
    P.TailwaterElev[1] = 102.36;
    P.Discharge[2] = 60;
    P.TailwaterElev[2] = 101.2;
    // Values the file of this shape and flow count does not hold.
    P.Discharge[3] = 99;
    P.LeftSideSlope = 2;
    P.PointCount = 2;
    P.Station[1] = 5;
    return P;
}

const std::string RectangularText =
    "\"Mill race\",1\r\n0.045,0.028,0.05,0\r\n12,6,18\r\n"
    "101.55,100,101.85\r\n3,0.2,0.0008,2\r\n25,102.36\r\n60,101.2\r\n";

fluvix::ProjectData Trapezoidal() {
    fluvix::ProjectData P = Rectangular();
    P.Description = "Canal, lined";
    P.Shape = ChannelShape::Trapezoidal;
    P.RoughType = RoughnessType::Darcy;
    P.LeftSideSlope = 1.5;
    // Large and small values are written with an exponent of at least two digits: 1.5e20 as
    // 1.5e+20 and the slope of 1e-7 as 1e-07.
    P.RightSideSlope = 1.5e20;
    P.ChannelSlope = 1e-7;
    // Discharge[2] is still set by Rectangular, but with a count of 1 it must not be written.
    P.FlowCount = 1;
    return P;
}

fluvix::ProjectData UserDefined() {
    fluvix::ProjectData P = Rectangular();
    P.Description = "";
    P.Shape = ChannelShape::UserDefined;
    P.RoughType = RoughnessType::Height;
    P.PointCount = 3;
    // This value is written out as 0.00001, as the exponent form 1e-05 is longer by neither digits
    // nor need; 1e15 below is written as 1e+15.
    P.LeftBankSta = 0.00001;
    P.RightBankSta = 8;
    const double Points[][2] = {{0, 10}, {2, 7.5}, {-1.25, 1e15}};
    for (int I = 1; I <= 3; ++I) {
        P.Station[I] = Points[I - 1][0];
        P.Elevation[I] = Points[I - 1][1];
    }
    // Lies just past the three declared points, so a 99 in the output would mean one point too
    // many.
    P.Station[4] = 99;
    // A negative count is written as it stands and is followed by no flow lines.
    P.FlowCount = -1;
    return P;
}

// Bytes that are not UTF-8 came from a Windows-1252 file.
fluvix::ProjectData Latin1Description() {
    fluvix::ProjectData P = Rectangular();
    // The file has to hold this description as UTF-8, with E9 written as C3 A9 and 80 as E2 82 AC.
    P.Description = "Caf\xe9 \x80";
    return P;
}

fluvix::ProjectData WithoutPoints() {
    fluvix::ProjectData P = UserDefined();
    // The point record itself is still written, with its 0 and both bank stations, and the depth
    // record comes right after it.
    P.PointCount = 0;
    return P;
}

// Returns what reached the stream and reports success through Written, so a refusal can be checked
// for both its result and its lack of output.
std::string StreamText(const fluvix::ProjectData& Project, bool& Written) {
    std::ostringstream Out;
    Written = fluvix::WriteProjectFile(Out, Project);
    return Out.str();
}

TEST(ProjectFileWriter, WritesTheRecordsOfEachShape) {
    const struct {
        fluvix::ProjectData Project;
        std::string Expected;
    } Cases[] = {
        {Rectangular(), RectangularText},
        {Trapezoidal(), "\"Canal, lined\",2\r\n0.045,0.028,0.05,1\r\n12,6,18\r\n"
                        "101.55,100,101.85\r\n1.5,1.5e+20\r\n3,0.2,1e-07,1\r\n25,102.36\r\n"},
        {UserDefined(), "\"\",3\r\n0.045,0.028,0.05,2\r\n3,0.00001,8\r\n0,10\r\n2,7.5\r\n"
                        "-1.25,1e+15\r\n3,0.2,0.0008,-1\r\n"},
        {Latin1Description(), "\"Caf\xc3\xa9 \xe2\x82\xac\"" + RectangularText.substr(11)},
        {WithoutPoints(), "\"\",3\r\n0.045,0.028,0.05,2\r\n0,0.00001,8\r\n3,0.2,0.0008,-1\r\n"},
    };
    for (const auto& Case : Cases) {
        bool Written = false;
        EXPECT_EQ(StreamText(Case.Project, Written), Case.Expected);
        EXPECT_TRUE(Written);
    }
}

TEST(ProjectFileWriter, SingleChannelShapesWriteTheirDimensionsAndInvert) {
    // Record 3c holds the dimensions, 3d the invert; nothing of the other shapes.
    const struct {
        ChannelShape Shape;
        std::string Section;
    } Cases[] = {
        {ChannelShape::Circular, "1.2\r\n50\r\n"},
        {ChannelShape::Box, "2,1.5\r\n50\r\n"},
        {ChannelShape::Triangular, "2,3\r\n50\r\n"},
        {ChannelShape::Parabolic, "6,1\r\n50\r\n"},
    };
    for (const auto& Case : Cases) {
        fluvix::ProjectData Project = fluvix::test::SingleChannel(Case.Shape);
        // These two shapes' fields are set on purpose although none of the four shapes here stores
        // them.
        Project.MainWidth = 7;
        Project.LeftSideSlope = 4;
        bool Written = false;
        const std::string Text = StreamText(Project, Written);
        ASSERT_TRUE(Written);
        const std::string Head = "\"" + Project.Description + "\"," +
                                 std::to_string(static_cast<int>(Case.Shape)) + "\r\n";
        // Head is the first record, so the next line end closes the roughness record and the
        // section starts two characters after it.
        const std::size_t Start = Text.find("\r\n", Head.size()) + 2;
        EXPECT_EQ(Text.substr(0, Head.size()), Head);
        EXPECT_EQ(Text.substr(Start, Case.Section.size()), Case.Section) << Text;

        // Read back into a fresh project, every stored value comes back; the
        // fields the file does not hold stay as they were.
        std::istringstream In(Text);
        fluvix::ProjectData Read;
        fluvix::AppState App;
        EXPECT_EQ(fluvix::ReadProjectFile(In, Read, App), "");
        // The file holds neither these two values nor the shape's name, so the project read back
        // has them zero and empty; the original is brought in line before comparing.
        Project.MainWidth = 0;
        Project.LeftSideSlope = 0;
        Project.ShapeName.clear();
        fluvix::test::ExpectSameProject(Read, Project);
    }
}

TEST(ProjectFileWriter, RefusesWhatCouldNotBeReadBack) {
    // Six good projects, each then given one thing that cannot be stored. The description is one
    // because the reader takes the first inner quote as the closing one and fails on the text
    // after it.
    std::vector<fluvix::ProjectData> Refused(6, Rectangular());
    Refused[0].Description = "The \"old\" race";
    Refused[1].Shape = static_cast<ChannelShape>(0);
    Refused[2].Shape = static_cast<ChannelShape>(8);
    Refused[3].RoughType = static_cast<RoughnessType>(3);
    Refused[4].FlowCount = fluvix::MaxFlows + 1;
    // The point count matters for this shape alone, so the shape has to change for the count to be
    // refused.
    Refused[5].Shape = ChannelShape::UserDefined;
    Refused[5].PointCount = fluvix::MaxPoints + 1;
    for (const fluvix::ProjectData& Project : Refused) {
        bool Written = true;
        // Nothing may reach the stream, so the checks have to come before the first byte is
        // written.
        EXPECT_EQ(StreamText(Project, Written), "") << Project.Description;
        EXPECT_FALSE(Written);
    }
}

// Values whose shortest text is long, has an exponent or lies at the edges of the range.
const double Awkward[] = {0.1 + 0.2,
                          1e-7,
                          123456.789e10,
                          -1.0 / 3,
                          4.9e-324,
                          DBL_MAX,
                          -DBL_MIN,
                          1e15,
                          9.99999999999999e14,
                          0.0005,
                          9.999999999999999e-6,
                          6.02214076e23,
                          101.55,
                          2.0 / 3 * 1e-300,
                          -7e22};

// A project of the given shape whose written fields all hold awkward values
// and whose other fields are left at zero, as a read into a new project leaves them.
fluvix::ProjectData AwkwardProject(ChannelShape Shape) {
    std::size_t Next = 0;
    // Deals out the 15 values in turn and starts over at the end: LeftRough gets 0.1 + 0.2 and
    // ChannelSlope, the sixth, DBL_MAX. Since 15 is odd, a value that falls on a station in one
    // round falls on an elevation in the next.
    auto Value = [&Next] { return Awkward[Next++ % std::size(Awkward)]; };
    fluvix::ProjectData P;
    P.Description = "Awkward, \xc3\xa9 values";
    P.Shape = Shape;
    P.RoughType = RoughnessType::Darcy;
    for (double* Field :
         {&P.LeftRough, &P.MainRough, &P.RightRough, &P.MaxDepth, &P.DepthInc, &P.ChannelSlope}) {
        *Field = Value();
    }
    if (Shape == ChannelShape::UserDefined) {
        // The full 160 points take 320 values, more than 21 rounds of the list.
        P.PointCount = fluvix::MaxPoints;
        P.LeftBankSta = Value();
        P.RightBankSta = Value();
        for (int I = 1; I <= P.PointCount; ++I) {
            P.Station[I] = Value();
            P.Elevation[I] = Value();
        }
    } else {
        for (double* Field :
             {&P.LeftWidth, &P.MainWidth, &P.RightWidth, &P.LeftElev, &P.MainElev, &P.RightElev}) {
            *Field = Value();
        }
    }
    if (Shape == ChannelShape::Trapezoidal) {
        P.LeftSideSlope = Value();
        P.RightSideSlope = Value();
    }
    P.FlowCount = fluvix::MaxFlows;
    for (int I = 1; I <= P.FlowCount; ++I) {
        P.Discharge[I] = Value();
        P.TailwaterElev[I] = Value();
    }
    return P;
}

// All of a project's values as bit patterns, so that equal means bit-identical.
std::vector<std::uint64_t> Bits(const fluvix::ProjectData& P) {
    const std::vector<double> All = fluvix::test::ProjectValues(P);
    std::vector<std::uint64_t> Result;
    for (const double Value : All) {
        Result.push_back(std::bit_cast<std::uint64_t>(Value));
    }
    return Result;
}

TEST(ProjectFileWriter, ReadsBackBitIdentical) {
    for (const ChannelShape Shape :
         {ChannelShape::Rectangular, ChannelShape::Trapezoidal, ChannelShape::UserDefined}) {
        const fluvix::ProjectData Original = AwkwardProject(Shape);
        // One stream serves both ways: the reader starts at the beginning of what was just
        // written.
        std::stringstream File;
        ASSERT_TRUE(fluvix::WriteProjectFile(File, Original));
        fluvix::ProjectData Read;
        fluvix::AppState App;
        fluvix::ReadProjectFile(File, Read, App);
        EXPECT_EQ(App.InputError, 0);
        EXPECT_EQ(Read.Description, Original.Description);
        EXPECT_EQ(Bits(Read), Bits(Original)) << static_cast<int>(Shape);
    }
}

// Gives each test an empty folder and the path of a project file in it that does not exist yet.
class ProjectFileOnDisk : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep tests that run side by side apart.
        Folder = fs::temp_directory_path() /
                 ("fluvix-writer-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, as old files would show up in Entries.
        fs::remove_all(Folder);
        fs::create_directory(Folder);
        Target = (Folder / "race.prj").string();
    }
    void TearDown() override { fs::remove_all(Folder); }

    // Lists names in the order the system gives them, which is not fixed, so the result suits
    // comparisons with no more than one entry.
    std::vector<std::string> Entries() const {
        std::vector<std::string> Names;
        for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
            Names.push_back(Entry.path().filename().string());
        }
        return Names;
    }

    // Opened as binary so that the CR LF line ends can be compared as they are. A file that cannot
    // be opened gives an empty text.
    static std::string Contents(const std::string& Path) {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }

    static void Put(const std::string& Path, const std::string& Text) {
        // The unnamed stream closes at the end of the statement, so the file is complete when Put
        // returns.
        std::ofstream(Path, std::ios::binary) << Text;
    }

    fs::path Folder;
    std::string Target;
};

// What the folder holds when a save has left nothing beside the target.
const std::vector<std::string> OnlyTarget = {"race.prj"};

TEST_F(ProjectFileOnDisk, WritesNewFileThatReadsBack) {
    const fluvix::ProjectData Original = AwkwardProject(ChannelShape::UserDefined);
    ASSERT_TRUE(fluvix::WriteProjectFile(Target, Original));
    EXPECT_EQ(Entries(), OnlyTarget);

    fluvix::ProjectData Read;
    fluvix::AppState App;
    fluvix::ReadProjectFile(Target, Read, App);
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(Bits(Read), Bits(Original));
}

TEST_F(ProjectFileOnDisk, ReplacesExistingFileKeepingItsPermissions) {
    Put(Target, "old content");
    // Sets mode 0640 explicitly, so that the check after the save does not depend on the defaults
    // of the system it runs on.
    fs::permissions(Target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(fluvix::WriteProjectFile(Target, Rectangular()));
    EXPECT_EQ(Contents(Target), RectangularText);
    EXPECT_EQ(fs::status(Target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), OnlyTarget);
}

TEST_F(ProjectFileOnDisk, RefusedProjectLeavesExistingFileUnchanged) {
    Put(Target, "old content");
    fluvix::ProjectData Project = Rectangular();
    // The quotes make the writer refuse the project, and by then it must not have emptied or
    // replaced the target.
    Project.Description = "\"quoted\"";
    EXPECT_FALSE(fluvix::WriteProjectFile(Target, Project));
    EXPECT_EQ(Contents(Target), "old content");
    EXPECT_EQ(Entries(), OnlyTarget);
}

// The write itself fails part way.
TEST_F(ProjectFileOnDisk, FailedWriteLeavesExistingFileUnchanged) {
    Put(Target, "old content");
    bool Written = true;
    {
        // The first record takes 15 bytes, so a limit of 16 stops the output in the second one.
        // The block confines the limit to this write.
        const fluvix::test::FileSizeLimit Full(16);
        Written = fluvix::WriteProjectFile(Target, Rectangular());
    }

    EXPECT_FALSE(Written);
    EXPECT_EQ(Contents(Target), "old content");
    EXPECT_EQ(Entries(), OnlyTarget);
}

// Saving through a link (also a link to a link, and one whose file is not
// there yet) writes the file it points to and keeps the link.
TEST_F(ProjectFileOnDisk, WritesThroughSymbolicLinks) {
    fs::create_directory(Folder / "real");
    Put((Folder / "real" / "kept.prj").string(), "old content");
    // A relative link is resolved from the folder it lies in, not from the working directory, so
    // the writer has to do the same to find real/kept.prj. The second link is absolute and leads
    // to the first.
    fs::create_symlink("real/kept.prj", Folder / "one.prj");
    fs::create_symlink(Folder / "one.prj", Folder / "two.prj");
    fs::create_symlink("real/new.prj", Folder / "dangling.prj");
    for (const char* Link : {"one.prj", "two.prj", "dangling.prj"}) {
        SCOPED_TRACE(Link);
        ASSERT_TRUE(fluvix::WriteProjectFile((Folder / Link).string(), Rectangular()));
        EXPECT_TRUE(fs::is_symlink(Folder / Link));
    }
    EXPECT_EQ(Contents((Folder / "real" / "kept.prj").string()), RectangularText);
    EXPECT_EQ(Contents((Folder / "real" / "new.prj").string()), RectangularText);
    // The link must still hold its relative text, not a resolved path.
    EXPECT_EQ(fs::read_symlink(Folder / "one.prj"), "real/kept.prj");
}

TEST_F(ProjectFileOnDisk, FailsOnPathThatCannotBeAFile) {
    // A missing parent folder makes the save fail; it is not created, as the empty folder shows.
    EXPECT_FALSE(
        fluvix::WriteProjectFile((Folder / "missing" / "race.prj").string(), Rectangular()));
    EXPECT_TRUE(Entries().empty());

    // A folder now stands where the file should go. The save has to fail and leave the folder and
    // its content in place.
    fs::create_directory(Target);
    Put(Target + "/inside.txt", "kept");
    EXPECT_FALSE(fluvix::WriteProjectFile(Target, Rectangular()));
    EXPECT_TRUE(fs::is_directory(Target));
    EXPECT_EQ(Contents(Target + "/inside.txt"), "kept");
    EXPECT_EQ(Entries(), OnlyTarget);
}

} // namespace

namespace {

TEST(ProjectFileWriter, WritesTheUnitsRecordOfAUSProjectOnly) {
    fluvix::ProjectData Project = Rectangular();
    std::stringstream SI;
    ASSERT_TRUE(fluvix::WriteProjectFile(SI, Project));
    EXPECT_EQ(SI.str().find("Units"), std::string::npos);

    Project.Units = fluvix::UnitSystem::US;
    std::stringstream US;
    ASSERT_TRUE(fluvix::WriteProjectFile(US, Project));
    // The two texts differ by the closing record alone, so the values are written as they stand,
    // without conversion.
    EXPECT_EQ(US.str(), SI.str() + "Units,US\r\n");
    fluvix::ProjectData Read;
    fluvix::AppState App;
    fluvix::ReadProjectFile(US, Read, App);
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(Read.Units, fluvix::UnitSystem::US);
    EXPECT_EQ(Read.MaxDepth, Project.MaxDepth);

    // 7 is no unit system, so the project is refused rather than written without the record.
    Project.Units = static_cast<fluvix::UnitSystem>(7);
    std::stringstream Bad;
    EXPECT_FALSE(fluvix::WriteProjectFile(Bad, Project));
}

} // namespace
