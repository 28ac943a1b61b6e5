/*
 * Checks the CSV output, first the CsvWriter itself with its quoting, separators and number form,
 * then the rating and profile tables as whole texts. Both table tests share one hand-filled
 * workspace of two rating rows and two flows. Unlike the copied tables, the CSV keeps full
 * precision and ends its rows with a line feed.
 */
#include "tables/CsvWriter.h"
#include "tables/ProfileTableCsv.h"
#include "tables/RatingTableCsv.h"

#include "model/Workspace.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

namespace {

using fluvix::CsvWriter;

TEST(CsvWriter, QuotesOnlyFieldsThatNeedIt) {
    // A comma, a quote, a line feed or a lone carriage return brings quotes round the field, and a
    // quote inside is doubled. Spaces and hyphens do not, and an empty field stays empty.
    const struct {
        const char* Field;
        const char* Row;
    } Cases[] = {
        {"S1 - Jump - S2", "S1 - Jump - S2\n"}, {"a,b", "\"a,b\"\n"},
        {"say \"hi\"", "\"say \"\"hi\"\"\"\n"}, {"two\nlines", "\"two\nlines\"\n"},
        {"cr\ralone", "\"cr\ralone\"\n"},       {"", "\n"},
    };
    for (const auto& C : Cases) {
        CsvWriter Csv;
        Csv.Text(C.Field);
        Csv.EndRow();
        EXPECT_EQ(Csv.Str(), C.Row) << C.Field;
    }
}

TEST(CsvWriter, NumbersRoundTripWithAPointWhateverTheLocale) {
    // A locale with a decimal comma, where one is installed, must not leak in.
    const std::string Before = std::setlocale(LC_ALL, nullptr);
    // Where the locale is not installed this call returns null and changes nothing, so the test
    // still runs, under the locale already set.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    CsvWriter Csv;
    Csv.Number(0.1);
    Csv.Number(-2.5e-7);
    Csv.Number(1234567.125);
    Csv.Number(1e300);
    Csv.Whole(3);
    Csv.EndRow();
    // The second row shows that EndRow starts afresh: its first number has no comma before it.
    Csv.Number(0);
    Csv.EndRow();
    // The locale belongs to the whole process, so it is put back before the check and later tests
    // do not inherit it.
    std::setlocale(LC_ALL, Before.c_str());
    EXPECT_EQ(Csv.Str(), "0.1,-2.5e-07,1234567.125,1e+300,3\n0\n");
}

std::unique_ptr<fluvix::Workspace> TwoRowTwoFlowWorkspace() {
    auto W = std::make_unique<fluvix::Workspace>();
    W->Project.MainElev = 100;
    W->Rating.RowCount = 2;
    fluvix::RatingRow& Row = W->Rating.Rows[2];
    Row.Depth = 0.1;
    // A third has no finite decimal form, so the sixteen digits expected show that nothing is
    // rounded to table precision.
    Row.LeftArea = 1.0 / 3;
    Row.MainQ = 6.1725;
    Row.RightTop = 9;
    Row.TotalQ = 6.5;
    W->Project.FlowCount = 2;
    W->Project.Discharge[1] = 10;
    W->Project.TailwaterElev[1] = 101.25;
    W->Project.Discharge[2] = 20;
    W->Project.TailwaterElev[2] = 102;
    fluvix::ProfileSet& S = W->Profiles;
    S.ProfileType[1] = "M1";
    S.NormalDepth[1] = 0.75;
    S.CriticalDepth[1] = 0.5;
    S.ProfilePoints[1] = 2;
    S.ProfileSta(1, 1) = 0;
    S.ProfileWSElev(1, 1) = 101.25;
    S.ProfileSta(2, 1) = 12.5;
    S.ProfileWSElev(2, 1) = 101.3;
    S.ProfileType[2] = "S1 - Jump - S2";
    S.NormalDepth[2] = 0.4;
    S.CriticalDepth[2] = 0.6;
    S.ProfilePoints[2] = 1;
    S.ProfileSta(1, 2) = 3;
    S.ProfileWSElev(1, 2) = 102;
    return W;
}

TEST(RatingTableCsv, HeaderOfReportNamesAndFullPrecisionRows) {
    const auto W = TwoRowTwoFlowWorkspace();
    EXPECT_EQ(fluvix::RatingTableCsv(W->Project, W->Rating),
              "Depth,WSElev,LeftArea,LeftPerim,LeftTop,LeftVel,LeftQ,MainArea,MainPerim,"
              "MainTop,MainVel,MainQ,RightArea,RightPerim,RightTop,RightVel,RightQ,TotalQ\n"
              "0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
              "0.1,100.1,0.3333333333333333,0,0,0,0,0,0,0,0,6.1725,0,0,9,0,0,6.5\n");
}

// The values of a flow are repeated on each of its points: two points and one point give three
// rows.
TEST(ProfileTableCsv, OneRowPerPointOfEveryFlow) {
    const auto W = TwoRowTwoFlowWorkspace();
    EXPECT_EQ(fluvix::ProfileTableCsv(W->Project, W->Profiles),
              "Flow,Discharge,TailwaterElev,ProfileType,NormalDepth,CriticalDepth,ProfileSta,"
              "ProfileWSElev\n"
              "1,10,101.25,M1,0.75,0.5,0,101.25\n"
              "1,10,101.25,M1,0.75,0.5,12.5,101.3\n"
              "2,20,102,S1 - Jump - S2,0.4,0.6,3,102\n");
}

} // namespace
