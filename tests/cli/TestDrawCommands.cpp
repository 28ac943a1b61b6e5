// fluvix-cli's plot, print and table-text commands, run as a user runs them,
// with the printed pages read back by poppler's pdfinfo and pdftotext. The
// expected numbers come from the independently computed reports of
// tests/data/acceptance.
#include "model/Messages.h"
#include "support/MiniJson.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using fluvix::test::JsonValue;

// Status stays -1 unless the program ended normally, so a failed start, a timeout or a crash
// cannot pass for one of the exit codes the tests expect.
struct CliResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// FileSizeLimit > 0 runs the program as on a disk that fills after that
// many bytes of one file: a longer write fails (EFBIG) as it would with ENOSPC.
CliResult RunProgram(const QString& Program, const QStringList& Args, rlim_t FileSizeLimit = 0) {
    QProcess P;
    if (FileSizeLimit > 0) {
        // The modifier runs in the child process before the program is loaded, so the limit binds
        // the child and leaves the test program itself alone.
        P.setChildProcessModifier([FileSizeLimit] {
            // Passing the limit raises SIGXFSZ, which by default kills the process. Ignored, and
            // it stays ignored across exec, it lets the write return EFBIG for the program to
            // handle.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit Limit{FileSizeLimit, FileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &Limit);
        });
    }
    P.start(Program, Args);
    CliResult R;
    // Waits at most 60 seconds. A program that never started also gives false here, and Status
    // keeps its -1.
    if (P.waitForFinished(60000) && P.exitStatus() == QProcess::NormalExit) {
        R.Status = P.exitCode();
    }
    R.Out = P.readAllStandardOutput().toStdString();
    R.Err = P.readAllStandardError().toStdString();
    return R;
}

// Runs the program under test without a file size limit. The full-disk test calls RunProgram
// itself to set one.
CliResult Cli(const QStringList& Args) {
    return RunProgram(FLUVIX_CLI, Args);
}

// Reads in binary, so line ends and picture bytes arrive unchanged. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string ReadAll(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// Floodplain is built from this at start-up. Objects at namespace scope in one file are
// initialised in the order they are defined, so this one must stay first.
const QString Acceptance = QString(FLUVIX_TEST_DATA) + "/acceptance/";
// Rectangular, three flows: 25 cms Mild - Normal, 60 cms M2, 110 cms.
const QString Floodplain = Acceptance + "rect_floodplain_manning.fvx";

// Finds the expected report beside the project by swapping the file ending. ASSERT_TRUE works only
// in functions returning void, so a parse error is recorded with EXPECT_TRUE and the caller
// carries on with the Report it gets.
JsonValue Expected(const QString& Project) {
    QString Path = Project;
    Path.replace(".fvx", ".expected.json");
    JsonValue Report;
    std::string Error;
    EXPECT_TRUE(fluvix::test::ParseJson(ReadAll(Path.toStdString()), Report, Error)) << Error;
    return Report;
}

// The key must be present, because the pointer from Find is used without a check.
double Field(const JsonValue& Object, const char* Key) {
    return Object.Find(Key)->Number;
}

// Formats a number the way the program is expected to print it, so that it can be searched for as
// text: Fixed(103, 3) gives "103.000".
std::string Fixed(double Value, int Decimals) {
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.*f", Decimals, Value);
    return Text;
}

// Two-digit year, month and day in local time, as the printed header shows them. The eight
// characters and their terminator fit the buffer.
std::string Today() {
    const std::time_t Now = std::time(nullptr);
    char Text[16];
    std::strftime(Text, sizeof Text, "%y-%m-%d", std::localtime(&Now));
    return Text;
}

// The terminator is dropped, and a text that ends in one gives no extra empty line: "a\nb\n" and
// "a\nb" both give two lines. The line counts in the table test rely on this.
std::vector<std::string> Lines(const std::string& Text, char End) {
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string L; std::getline(In, L, End);) {
        Result.push_back(L);
    }
    return Result;
}

// Page sizes in points, from pdfinfo.
std::vector<QSizeF> PageSizes(const QString& Pdf) {
    std::vector<QSizeF> Sizes;
    for (const std::string& L :
         Lines(RunProgram("pdfinfo", {"-f", "1", "-l", "99", Pdf}).Out, '\n')) {
        // "Page    2 size: 841.89 x 595.276 pts (A4)"
        const QString Line = QString::fromStdString(L);
        // The blank after "Page" leaves out the "Pages:" line, and " size:" leaves out the other
        // facts pdfinfo gives about a page.
        if (Line.startsWith("Page ") && Line.contains(" size:")) {
            // For the line above, the part after the colon splits into "841.89", "x", "595.276",
            // "pts" and "(A4)", so the width is word 0 and the height word 2.
            const QStringList Words = Line.section(':', 1).simplified().split(' ');
            Sizes.emplace_back(Words[0].toDouble(), Words[2].toDouble());
        }
    }
    return Sizes;
}

// The text of one page, its runs of white space made single blanks.
std::string PageText(const QString& Pdf, int Page) {
    // The same number as first and last page picks out one page, and the final "-" sends the text
    // to standard output. With single blanks, wanted texts match however far apart the layout sets
    // the words.
    const QString N = QString::number(Page);
    return QString::fromStdString(RunProgram("pdftotext", {"-f", N, "-l", N, Pdf, "-"}).Out)
        .simplified()
        .toStdString();
}

// Each test gets a temporary folder of its own, removed with the fixture, so tests cannot see each
// other's output. Out only builds a path in it and creates nothing.
class DrawCommands : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    QString Out(const QString& Name) const { return Dir.filePath(Name); }
    QTemporaryDir Dir;
};

// The number of entries in Pages is also the number of pages the document must have.
struct PrintCase {
    const char* View;
    // One entry per page: portrait or not, and texts the page must hold.
    std::vector<std::pair<bool, std::vector<std::string>>> Pages;
};

TEST_F(DrawCommands, PrintedDocumentsReadBackWithTheirTextsAndValues) {
    const JsonValue Report = Expected(Floodplain);
    const std::vector<JsonValue>& Rows = Report.Find("RatingTable")->Items;
    const std::vector<JsonValue>& Flows = Report.Find("Profiles")->Items;
    // The titles and values below index flows 0 to 2, so any other count has to stop the test
    // first.
    ASSERT_EQ(Flows.size(), 3u);
    const JsonValue& Last = Rows.back();
    const std::string Description = "Mill race with floodplains";
    const std::vector<std::string> Header = {"Fluvix v1.0 Output for Project :", Description,
                                             "Date : " + Today()};
    // Puts the header texts before a page's own, so every page listed below is checked for project
    // name and date too. The list is passed by value, which leaves Header unchanged.
    const auto With = [&](std::vector<std::string> Texts) {
        Texts.insert(Texts.begin(), Header.begin(), Header.end());
        return Texts;
    };
    // Builds a profile heading from the expected report. The first flow gives "Flow Description
    // for Q = 25.0 (cms) : Mild - Normal".
    const auto Title = [&](std::size_t I) {
        return "Flow Description for Q = " + Fixed(Field(Flows[I], "Discharge"), 1) +
               " (cms) : " + Flows[I].Find("ProfileType")->Text;
    };
    // The report holds depths while the printed table shows elevations, hence the 100 added for
    // the channel bottom: the last depth of 3 m is printed as 103.000.
    const std::vector<PrintCase> Cases = {
        {"rating-table",
         {{true, With({"INPUT VALUES :", "CHANNEL GEOMETRY :", "BOUNDARY CONDITIONS :",
                       "Channel Slope (m/m) : 0.000800", "Channel Type : Rectangular",
                       "Main Width (m) : 6.00", "Right Elev. (m) : 101.850", "TW El. (m)", "60.00",
                       "101.200"})},
          {true,
           With({"Rating Curve Table for Rectangular Channel", "Elev. (m)", "A (sq.m)", "V (m/s)",
                 "Q (cms)", "Left", "Main", "Right", "Total", Fixed(100 + Field(Last, "Depth"), 3),
                 Fixed(Field(Last, "MainVel"), 3), Fixed(Field(Last, "TotalQ"), 3)})}}},
        {"results",
         {{false, With({"Results :", "Profiles :", "Q (cms)", "TW El. (m)", "Normal Depth (m)",
                        "Critical Depth (m)", Fixed(Field(Flows[1], "NormalDepth"), 3),
                        Fixed(Field(Flows[2], "CriticalDepth"), 3),
                        Fixed(Flows[1].Find("ProfileWSElev")->Items.back().Number, 3)})}}},
        // Last depth 3 m: a depth step of 0.6 m; last discharge 47.8 cms: a
        // discharge step of 10 cms.
        {"rating-plot",
         {{false,
           With({"Elevation (m)", "Discharge (cms)", "100.000", "103.000", "10.00", "50.00"})}}},
        {"profiles",
         {{true, With({Title(0), Title(1), "Normal", "Critical"})},
          {true, With({Title(2), "Normal", "Critical"})}}},
    };
    for (const PrintCase& C : Cases) {
        SCOPED_TRACE(C.View);
        const QString Pdf = Out(QString(C.View) + ".pdf");
        const CliResult R = Cli({"print", C.View, Floodplain, "-o", Pdf});
        ASSERT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, "");
        const std::vector<QSizeF> Sizes = PageSizes(Pdf);
        // The loop below reads Sizes by the index of the expected page, so the counts must agree
        // before it starts.
        ASSERT_EQ(Sizes.size(), C.Pages.size());
        for (std::size_t P = 0; P < C.Pages.size(); ++P) {
            SCOPED_TRACE("page " + std::to_string(P + 1));
            // A page narrower than it is high is portrait, which the first member of the pair
            // states as true.
            EXPECT_EQ(Sizes[P].width() < Sizes[P].height(), C.Pages[P].first);
            const std::string Text = PageText(Pdf, static_cast<int>(P + 1));
            for (const std::string& Wanted : C.Pages[P].second) {
                // Each text is searched for on its own, so the order in which the page shows them
                // is not tested.
                EXPECT_NE(Text.find(Wanted), std::string::npos) << Wanted << "\nin: " << Text;
            }
        }
    }
}

TEST_F(DrawCommands, PicturesHaveTheRequestedSize) {
    struct Case {
        const char* View;
        QStringList Extra;
        const char* File;
        QSize Pixels;
        // A pixel on the bottom axis, away from the data.
        QPoint AxisPixel;
    };
    // The axis lies at about 80% of the picture's height, and the pixel is taken halfway across:
    // 480 * 0.8 = 384, tested at 383, and 2000 * 0.8 = 1600. The first case gives no --size and so
    // pins the default of 1000 by 1000.
    const std::vector<Case> Cases = {
        {"section", {}, "section.png", {1000, 1000}, {500, 800}},
        {"rating", {"--size", "640x480"}, "rating.png", {640, 480}, {320, 383}},
        {"profile",
         {"--flow", "2", "--size", "2000x2000"},
         "profile.png",
         {2000, 2000},
         {1000, 1600}},
        {"profile", {"--size", "800x600"}, "profile.svg", {800, 600}, {}},
        {"rating", {"--size", "1000x750"}, "rating.pdf", {1000, 750}, {}},
        // The largest side allowed.
        {"rating", {"--size", "8000x1000"}, "wide.png", {8000, 1000}, {4000, 800}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.File);
        const QString File = Out(C.File);
        const CliResult R = Cli(QStringList{"plot", C.View, Floodplain, "-o", File} + C.Extra);
        ASSERT_EQ(R.Status, 0) << R.Err;
        if (File.endsWith(".png")) {
            const QImage Image(File);
            // A picture that cannot be read loads as a null image of size 0 by 0, so this also
            // shows that the file is a readable PNG.
            EXPECT_EQ(Image.size(), C.Pixels);
            // Lightness runs from 0 to 255, so a value under 128 is the dark half: a line and not
            // the paper.
            EXPECT_LT(Image.pixelColor(C.AxisPixel).lightness(), 128) << "an axis is drawn";
        } else if (File.endsWith(".svg")) {
            const std::string Svg = ReadAll(File.toStdString());
            // The numbers are those of the single SVG case, 800x600. A second SVG size would need
            // them taken from C.Pixels, and the same holds for the PDF sizes below.
            EXPECT_NE(Svg.find("viewBox=\"0 0 800 600\""), std::string::npos);
        } else {
            // 96 pixels an inch, 72 points.
            const std::vector<QSizeF> Sizes = PageSizes(File);
            ASSERT_EQ(Sizes.size(), 1u);
            // 1000 pixels * 72 / 96 = 750 points, and 750 pixels give 562.5.
            EXPECT_NEAR(Sizes[0].width(), 750, 0.5);
            EXPECT_NEAR(Sizes[0].height(), 562.5, 0.5);
            EXPECT_NE(PageText(File, 1).find("Discharge (cms)"), std::string::npos);
        }
    }
}

TEST_F(DrawCommands, ClicksOnTheRatingAndProfilePlotsOpenTheSectionWithWater) {
    const JsonValue Report = Expected(Floodplain);
    // Depth at 40 cms, interpolated in the rating table.
    const std::vector<JsonValue>& Rows = Report.Find("RatingTable")->Items;
    double Depth = 0;
    for (std::size_t I = 1; I < Rows.size(); ++I) {
        const double Q0 = Field(Rows[I - 1], "TotalQ"), Q1 = Field(Rows[I], "TotalQ");
        // Picks the first pair of neighbouring rows whose discharges enclose 40 and interpolates
        // linearly between them. Rows at 38 and 42 cms, for example, would give the mean of their
        // two depths.
        if (Q0 <= 40 && 40 <= Q1) {
            const double D0 = Field(Rows[I - 1], "Depth"), D1 = Field(Rows[I], "Depth");
            Depth = D0 + (40 - Q0) / (Q1 - Q0) * (D1 - D0);
            break;
        }
    }
    // Depth is still 0 if no pair of rows enclosed 40 cms, and the label below would then be
    // meaningless.
    ASSERT_GT(Depth, 0);
    // Station 300 is the fourth point of flow 2's profile.
    const double WSAt300 = Report.Find("Profiles")->Items[1].Find("ProfileWSElev")->Items[3].Number;

    struct Case {
        QStringList Args;
        std::string Label;
    };
    // The label shows an elevation with two decimals, so the interpolated depth is added to the
    // channel bottom at 100. The profile's value is an elevation already.
    const std::vector<Case> Cases = {
        {{"--at-q", "40"}, "WS Elev = " + Fixed(100 + Depth, 2) + " at Q: 40.0"},
        {{"--at-station", "300", "--flow", "2"}, "WS Elev = " + Fixed(WSAt300, 2) + " at STA: 300"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Label);
        // Both cases write to the same name, so the second run also has to replace the first one's
        // file.
        const QString Pdf = Out("section.pdf");
        const CliResult R = Cli(QStringList{"plot", "section", Floodplain, "-o", Pdf} + C.Args);
        ASSERT_EQ(R.Status, 0) << R.Err;
        const std::string Text = PageText(Pdf, 1);
        EXPECT_NE(Text.find(C.Label), std::string::npos) << Text;
        EXPECT_NE(Text.find("Main Channel"), std::string::npos) << Text;
    }
}

TEST_F(DrawCommands, TableTextsEndLinesInLineFeedsOrInTheClipboardsCarriageReturns) {
    const JsonValue Report = Expected(Floodplain);
    // The table has as many rows as the flow with the most points, so its last line holds that
    // flow's last station. On a tie the strict comparison keeps the first such flow.
    std::size_t MostPoints = 0;
    double LongestReach = 0;
    for (const JsonValue& Flow : Report.Find("Profiles")->Items) {
        const std::vector<JsonValue>& Stations = Flow.Find("ProfileSta")->Items;
        if (Stations.size() > MostPoints) {
            MostPoints = Stations.size();
            LongestReach = Stations.back().Number;
        }
    }
    struct Case {
        const char* Command;
        std::size_t LineCount;
        std::string LastLineHolds;
    };
    const std::vector<JsonValue>& Rows = Report.Find("RatingTable")->Items;
    // LineCount is the number of data rows plus the fixed lines of each table, 3 for rating and 6
    // for profiles. A rating table of 16 rows would make 19 lines.
    for (const Case& C :
         std::vector<Case>{{"rating", 3 + Rows.size(), Fixed(Field(Rows.back(), "TotalQ"), 3)},
                           {"profiles", 6 + MostPoints, Fixed(LongestReach, 2)}}) {
        SCOPED_TRACE(C.Command);
        const CliResult Default = Cli({C.Command, Floodplain});
        const CliResult Lf = Cli({C.Command, Floodplain, "--lf"});
        const CliResult Cr = Cli({C.Command, Floodplain, "--cr"});
        ASSERT_EQ(Default.Status, 0) << Default.Err;
        ASSERT_EQ(Lf.Status, 0) << Lf.Err;
        ASSERT_EQ(Cr.Status, 0) << Cr.Err;
        EXPECT_EQ(Default.Out.find('\r'), std::string::npos);
        EXPECT_EQ(Cr.Out.find('\n'), std::string::npos);
        // --lf only names the default, so the two outputs must be equal byte for byte.
        EXPECT_EQ(Lf.Out, Default.Out);
        // Carriage returns are turned into line feeds one for one, so a pair of both at a line end
        // would show up as a difference.
        std::string Converted = Cr.Out;
        std::replace(Converted.begin(), Converted.end(), '\r', '\n');
        EXPECT_EQ(Default.Out, Converted);
        const std::vector<std::string> Got = Lines(Default.Out, '\n');
        ASSERT_EQ(Got.size(), C.LineCount);
        EXPECT_NE(Got.back().find(C.LastLineHolds), std::string::npos) << Got.back();
    }
    // The two options contradict each other, so giving both is a usage error with status 2 and
    // neither one wins.
    const CliResult Both = Cli({"rating", Floodplain, "--cr", "--lf"});
    EXPECT_EQ(Both.Status, 2);
    EXPECT_NE(Both.Err.find("--cr and --lf exclude each other"), std::string::npos) << Both.Err;
}

TEST_F(DrawCommands, ErrorsSayWhatIsWrongAndWriteNothing) {
    const QString NoFlows = Out("no-flows.fvx");
    {
        // The inner block closes the file at its end, which puts the text on disk before the
        // program reads it. The last value of the final line is the flow count, 0.
        QFile File(NoFlows);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("\"no flows\",1\n0.045,0.028,0.05,0\n12,6,18\n101.55,100,101.85\n"
                   "3,0.2,0.0008,0\n");
    }
    const QString Png = Out("plot.png");
    struct Case {
        QStringList Args;
        int Status;
        std::string Says;
    };
    // Status 2 marks a command line that is wrong in itself, status 1 one that is well formed but
    // fails on the project or the output file. Discharge 49 has a message of its own: it is above
    // the table's last 47.8 cms, yet the plot's axis runs on to 50, while 1e6 is off the plot
    // altogether.
    const std::vector<Case> Cases = {
        {{"plot", "graph", Floodplain, "-o", Png}, 2, "unknown view 'graph'"},
        {{"print", "rating", Floodplain, "-o", Out("x.pdf")}, 2, "unknown view 'rating'"},
        {{"plot", "rating", Floodplain}, 2, "no output file"},
        {{"plot", "rating", Floodplain, "-o", Out("plot.gif")}, 2, ".png, .svg or .pdf"},
        {{"print", "results", Floodplain, "-o", Png}, 2, ".pdf"},
        {{"plot", "rating", Floodplain, "-o", Png, "--size", "0x100"}, 2, "--size"},
        {{"plot", "rating", Floodplain, "-o", Png, "--size", "8001x100"}, 2, "each 1 to 8000"},
        {{"plot", "rating", Floodplain, "-o", Png, "--size", "100x8001"}, 2, "each 1 to 8000"},
        {{"plot", "rating", Floodplain, "-o", Png, "--flow", "2"}, 2, "--flow"},
        {{"plot", "profile", Floodplain, "-o", Png, "--at-q", "5"}, 2, "--at-q"},
        {{"rating", Floodplain, "--json"}, 2, "does not apply"},
        {{"plot", "profile", Floodplain, "-o", Png, "--flow", "4"}, 1, "no flow 4"},
        {{"plot", "section", Floodplain, "-o", Png, "--at-q", "1e6"}, 1, "not on the rating plot"},
        {{"plot", "section", Floodplain, "-o", Png, "--at-q", "49"},
         1,
         "fluvix-cli: Q: 49.0 is above the table (47.8 cms at 103.00 m)\n"},
        {{"plot", "section", Floodplain, "-o", Png, "--at-station", "5000"}, 1, "not inside"},
        {{"plot", "rating", Floodplain, "-o", Out("missing/plot.png")}, 1, "cannot write"},
        {{"plot", "rating", Out("missing.fvx"), "-o", Png}, 1, fluvix::Msg::ReadFileError},
        {{"print", "profiles", NoFlows, "-o", Out("x.pdf")}, 1, "no flows"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Args.join(' ').toStdString());
        const CliResult R = Cli(C.Args);
        EXPECT_EQ(R.Status, C.Status);
        EXPECT_EQ(R.Out, "");
        EXPECT_NE(R.Err.find(C.Says), std::string::npos) << R.Err;
        // Checked after each case: the folder may hold only the project written above, so neither
        // a picture nor a left-over partial file goes unnoticed.
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"no-flows.fvx"});
    }
}

TEST_F(DrawCommands, AnExistingFileIsReplacedOnlyByAFinishedOne) {
    const QString Png = Out("plot.png");
    {
        QFile File(Png);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("old");
    }
    // The project has three flows, so flow 9 is refused, and the file already there must keep its
    // content.
    const CliResult Failed = Cli({"plot", "profile", Floodplain, "-o", Png, "--flow", "9"});
    EXPECT_EQ(Failed.Status, 1);
    EXPECT_EQ(ReadAll(Png.toStdString()), "old");

    const CliResult Done = Cli({"plot", "profile", Floodplain, "-o", Png});
    ASSERT_EQ(Done.Status, 0) << Done.Err;
    // With no --size given, the new picture has the default size. Being readable as an image also
    // shows that the old text is gone.
    EXPECT_EQ(QImage(Png).size(), QSize(1000, 1000));
    // The finished file must be the only one, with no intermediate file left beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"plot.png"});
}

TEST_F(DrawCommands, AFullDiskFailsAndLeavesTheOldFile) {
    const QString Png = Out("plot.png");
    const QString Pdf = Out("results.pdf");
    // Both targets start with known content, so the checks at the end can tell an untouched file
    // from a cut or emptied one.
    for (const QString& Path : {Png, Pdf}) {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("old");
    }
    const QStringList Commands[] = {{"plot", "rating", Floodplain, "-o", Png},
                                    {"print", "results", Floodplain, "-o", Pdf}};
    for (const QStringList& Args : Commands) {
        SCOPED_TRACE(Args.join(' ').toStdString());
        // 2000 bytes must stay below the size of both outputs. If a picture or page ever fitted,
        // the write would succeed and the test would no longer reach the failure.
        const CliResult R = RunProgram(FLUVIX_CLI, Args, 2000);
        EXPECT_EQ(R.Status, 1);
        EXPECT_NE(R.Err.find("cannot write"), std::string::npos) << R.Err;
        // This is the system's text for EFBIG, so the message has to carry the reason the write
        // gave and not just that it failed.
        EXPECT_NE(R.Err.find("File too large"), std::string::npos) << R.Err;
    }
    EXPECT_EQ(ReadAll(Png.toStdString()), "old");
    EXPECT_EQ(ReadAll(Pdf.toStdString()), "old");
    // entryList sorts by name, so the expected list has to be in that order.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), (QStringList{"plot.png", "results.pdf"}));
}

// A link is written through, and a name that is not UTF-8 is kept byte for byte.
TEST_F(DrawCommands, OutputPathsAreTakenAsGiven) {
    const std::string Folder = Dir.path().toStdString();
    const std::string Real = Folder + "/real.svg";
    {
        std::ofstream Old(Real);
        Old << "old";
    }
    // The target is relative and is resolved from the link's own folder, not from the folder the
    // test runs in.
    ASSERT_EQ(symlink("real.svg", (Folder + "/link.svg").c_str()), 0);
    const CliResult Linked = Cli({"plot", "rating", Floodplain, "-o", Out("link.svg")});
    ASSERT_EQ(Linked.Status, 0) << Linked.Err;
    // Reading the target and not the link shows that the new picture went into the file the link
    // points to.
    EXPECT_EQ(ReadAll(Real).rfind("<?xml", 0), 0u);
    // readlink adds no terminator. The zeroed buffer and the size reduced by one leave a zero at
    // the end for the comparison below.
    char Target[64] = {};
    EXPECT_GT(readlink((Folder + "/link.svg").c_str(), Target, sizeof Target - 1), 0);
    // The link must still be a link with its old target, and not have been replaced by an ordinary
    // file.
    EXPECT_STREQ(Target, "real.svg");

    // QProcess passes arguments as UTF-8, so this one goes through posix_spawn.
    const std::string Latin1Name = Folder + "/out_lat\xe9.png";
    // From here to the end of the test this name hides the Cli function, so calls to that function
    // have to come before it.
    const std::string Cli = FLUVIX_CLI;
    const std::string Project = Floodplain.toStdString();
    std::vector<std::string> Words = {Cli, "plot", "rating", Project, "-o", Latin1Name};
    std::vector<char*> Argv;
    // The loop takes references because Argv keeps pointers into the strings themselves. Words
    // must not be changed or grow until the child has been started.
    for (std::string& Word : Words) {
        Argv.push_back(Word.data());
    }
    // The argument list has no length of its own; the null pointer marks its end.
    Argv.push_back(nullptr);
    pid_t Child = 0;
    ASSERT_EQ(posix_spawn(&Child, Cli.c_str(), nullptr, nullptr, Argv.data(), environ), 0);
    int Status = -1;
    // Waits for the child to end, which must come before its output is read, and collects the
    // status decoded below.
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    // A PNG file starts with one byte that is not text, followed by the letters PNG, so the
    // comparison skips the first byte.
    EXPECT_EQ(ReadAll(Latin1Name).substr(1, 3), "PNG");
    unlink(Latin1Name.c_str()); // the temporary folder's clean-up reads names as UTF-8
}

// fluvix-cli runs fluvix-draw from its own folder, else from PATH, under
// fluvix-cli's name; without either it says so.
TEST_F(DrawCommands, TheDrawingProgramIsFoundBesideThenOnPath) {
    // The copied program sits in a folder with nothing beside it, so the search has to go on to
    // PATH.
    const QString Alone = Out("alone");
    ASSERT_TRUE(QDir().mkpath(Alone));
    const QString Copy = Alone + "/fluvix-cli";
    ASSERT_TRUE(QFile::copy(FLUVIX_CLI, Copy));
    const QString DrawFolder = QFileInfo(FLUVIX_DRAW).absolutePath();
    struct Case {
        QString Path;
        int Status;
        std::string Says;
    };
    // Flow 9 makes the run fail after the drawing program has been found, so the message tells the
    // two cases apart and no picture is written. The second folder is never created, so PATH leads
    // nowhere.
    const std::vector<Case> Cases = {
        {DrawFolder, 1, "fluvix-cli: the project has no flow 9 (it has 3)"},
        {Out("nowhere"), 1,
         "fluvix-cli: cannot run fluvix-draw, which draws and prints, from beside fluvix-cli or "
         "from PATH: No such file or directory"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Path.toStdString());
        QProcess P;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // Replaces PATH for the child alone. The copy itself is started by its full path and does
        // not depend on it.
        Env.insert("PATH", C.Path);
        P.setProcessEnvironment(Env);
        P.start(Copy, {"plot", "profile", Floodplain, "-o", Out("p.png"), "--flow", "9"});
        ASSERT_TRUE(P.waitForFinished(60000));
        EXPECT_EQ(P.exitCode(), C.Status);
        // Compared whole, so the message must appear once, under fluvix-cli's name, with nothing
        // added by the drawing program.
        EXPECT_EQ(P.readAllStandardError().toStdString(), C.Says + "\n");
    }
}

} // namespace
