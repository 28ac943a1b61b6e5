/*
 * Drives copy, print and print preview through the main window's menu items and toolbar buttons,
 * then checks what the scripted UI recorded. Copied tables are compared with the output of the
 * batch tool run on the same project, and copied plots by their texts and size. Printed output is
 * a flat list of drawing ops, which is split into documents before their number, orientation and
 * texts are checked. Tests that print set the outcome of the next print first, then trigger it,
 * and all of them need a calculated project before a result view can be shown.
 */
#include "shell/ShellFixture.h"

#include "model/Messages.h"

#include <QProcess>
#include <QPushButton>

#include <sstream>
#include <string>
#include <vector>

namespace fluvix::test {
namespace {

// What the batch tool prints for the project: the clipboard text, byte for byte.
// The batch tool's text with the clipboard's own line ends.
std::string CliText(const char* Command, const std::string& Project) {
    // Runs the tool as a separate process and waits up to 60 seconds. The arguments go as a list
    // with no shell between, so a path with spaces stays whole.
    QProcess Cli;
    Cli.start(FLUVIX_CLI, {Command, QString::fromStdString(Project), "--cr"});
    EXPECT_TRUE(Cli.waitForFinished(60000));
    EXPECT_EQ(Cli.exitCode(), 0) << Command;
    return Cli.readAllStandardOutput().toStdString();
}

std::vector<std::string> Projects() {
    return {"mill-race-floodplain.fvx", "natural-river-reach.fvx", "spillway-chute.fvx"};
}

// ShellTest derives from the plain test class, so the parameter has to come in through
// WithParamInterface.
class CopyText : public ShellTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CopyText, TablesReachTheClipboardAsTheBatchToolPrintsThem) {
    const std::string Path = ExamplePath(GetParam().c_str());
    CalculateExample(GetParam().c_str());
    // Copy right after the calculation copies the rating table.
    Button(CopyButton)->click();
    EXPECT_EQ(Ui.Clipboard, CliText("rating", Path));
    Item("ProfTab")->trigger();
    Item("Copy")->trigger();
    EXPECT_EQ(Ui.Clipboard, CliText("profiles", Path));
    // Lines end in a lone carriage return, the last one included; this pins the format even if the
    // tool and the window were to change together.
    EXPECT_EQ(Ui.Clipboard.find('\n'), std::string::npos);
    EXPECT_EQ(Ui.Clipboard.back(), '\r');
    Item("Summary")->trigger();
    Item("Copy")->trigger();
    EXPECT_EQ(Ui.Clipboard, CliText("summary", Path));
}

// Test names may not hold dashes or dots, so mill-race-floodplain.fvx becomes millracefloodplain.
INSTANTIATE_TEST_SUITE_P(Shell, CopyText, ::testing::ValuesIn(Projects()), [](const auto& Info) {
    std::string Name = Info.param.substr(0, Info.param.find('.'));
    std::erase(Name, '-');
    return Name;
});

TEST_F(ShellTest, PlotsReachTheClipboardAsPictures) {
    CalculateExample("mill-race-floodplain.fvx");
    Item("RatPlot")->trigger();
    Button(CopyButton)->click();
    EXPECT_TRUE(Ui.ClipboardHoldsPicture);
    EXPECT_EQ(Ui.Clipboard, "");
    EXPECT_FALSE(Ui.Picture.TextsEqual("Discharge (cms)").empty());
    const QWidget* Picture =
        Main->Result(ResultWindow::RatingPlot)->findChild<QWidget*>("Picture1");
    ASSERT_NE(Picture, nullptr);
    // The picture is copied at the size of the widget on screen, not at a fixed one.
    EXPECT_EQ(Ui.PictureWidth, Picture->width());
    EXPECT_EQ(Ui.PictureHeight, Picture->height());

    // The profile plot of the flow shown: flow 2 after its button.
    Item("ProfPlot")->trigger();
    // Button names count from 0 and flows from 1, so Push_1 selects flow 2, which is also the
    // index into ProfileType below.
    Main->Result(ResultWindow::ProfilePlot)->findChild<QPushButton*>("Push_1")->click();
    Item("Copy")->trigger();
    EXPECT_TRUE(Ui.ClipboardHoldsPicture);
    EXPECT_EQ(W->Plot.DrawnFlow, 2);
    EXPECT_FALSE(Ui.Picture.TextsEqual("Flow Description : " + W->Profiles.ProfileType[2]).empty());
}

// One printed document: its ops and the orientation it was printed in.
struct Document {
    std::vector<DrawOp> Ops;
    PageOrientation Orientation = PageOrientation::Portrait;
};

// The printed documents, split at each end of document. After the last one
// only the user scale may be set again.
std::vector<Document> Documents(const RecordingSurface& Printer) {
    std::vector<Document> Docs(1);
    PageOrientation InForce = PageOrientation::Portrait;
    for (const DrawOp& Op : Printer.Ops) {
        if (Op.Type == DrawOp::Kind::Orientation) {
            InForce = Op.Orientation;
        }
        if (Op.Type == DrawOp::Kind::EndDocument) {
            // The orientation is taken at the end mark, so the last one set counts, and it carries
            // over into a following document that sets none.
            Docs.back().Orientation = InForce;
            Docs.emplace_back();
        } else {
            Docs.back().Ops.push_back(Op);
        }
    }
    for (const DrawOp& Op : Docs.back().Ops) {
        EXPECT_EQ(Op.Type, DrawOp::Kind::Scale) << "drawing after the last document";
    }
    Docs.pop_back();
    return Docs;
}

int CountTexts(const Document& Doc, const std::string& Text) {
    int Count = 0;
    for (const DrawOp& Op : Doc.Ops) {
        // rfind from position 0 matches at the start alone, so this counts texts that begin with
        // the given words, whatever value follows them.
        Count += Op.Type == DrawOp::Kind::Text && Op.Text.rfind(Text, 0) == 0 ? 1 : 0;
    }
    return Count;
}

// Pages holds one orientation per expected document, so its length is also the expected number of
// documents.
struct PrintCase {
    const char* Name;
    const char* View;
    std::vector<PageOrientation> Pages;
};

class PrintViews : public ShellTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintViews, PrintsTheDocumentsOfTheCurrentView) {
    const PrintCase& C = GetParam();
    CalculateExample("mill-race-floodplain.fvx");
    Item(C.View)->trigger();
    Ui.AnswerNextPrint(PrintOutcome::Printed);
    Button(PrintButton)->click();
    const auto Docs = Documents(Ui.Printer);
    // Must stop the test on a mismatch, since the loop indexes Pages by document number.
    ASSERT_EQ(Docs.size(), C.Pages.size());
    for (std::size_t I = 0; I < Docs.size(); ++I) {
        EXPECT_EQ(Docs[I].Orientation, C.Pages[I]) << "document " << I;
    }
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_FALSE(Ui.Busy);
}

// The op as text, so that two op lists compare in one expectation.
std::string Describe(const DrawOp& Op) {
    std::ostringstream Out;
    Out << static_cast<int>(Op.Type) << ' ' << Op.X1 << ' ' << Op.Y1 << ' ' << Op.X2 << ' ' << Op.Y2
        << ' ' << Op.Text << ' ' << Op.Width << ' ' << static_cast<int>(Op.Style) << ' '
        << static_cast<int>(Op.Colour) << ' ' << Op.FontName << ' ' << Op.FontPoints << ' '
        << Op.Bold << ' ' << static_cast<int>(Op.Orientation);
    return Out.str();
}

std::vector<std::string> Described(const RecordingSurface& S) {
    std::vector<std::string> Ops;
    for (const DrawOp& Op : S.Ops) {
        Ops.push_back(Describe(Op));
    }
    return Ops;
}

// Previews and then prints the same view in one session, and expects both surfaces to have
// recorded the same ops in the same order.
TEST_P(PrintViews, PreviewShowsThePagesPrintSends) {
    const PrintCase& C = GetParam();
    CalculateExample("mill-race-floodplain.fvx");
    Item(C.View)->trigger();
    Item("PrintPreview")->trigger();
    EXPECT_EQ(Ui.PreviewRequests, 1);
    EXPECT_EQ(Ui.PrintRequests, 0);
    Ui.AnswerNextPrint(PrintOutcome::Printed);
    Item("Print")->trigger();
    // Without this, two empty recordings would compare equal and pass.
    EXPECT_FALSE(Ui.Printer.Ops.empty());
    EXPECT_EQ(Described(Ui.Preview), Described(Ui.Printer));
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_FALSE(Ui.Busy);
}

// Each view here runs through both PrintViews tests, so a new row adds a print check and a preview
// check.
INSTANTIATE_TEST_SUITE_P(
    Shell, PrintViews,
    ::testing::Values(
        PrintCase{"RatingTable", "RatTab", {PageOrientation::Portrait, PageOrientation::Portrait}},
        PrintCase{"RatingPlot", "RatPlot", {PageOrientation::Landscape}},
        PrintCase{"ProfileTable", "ProfTab", {PageOrientation::Landscape}},
        PrintCase{
            "ProfilePlot", "ProfPlot", {PageOrientation::Portrait, PageOrientation::Portrait}},
        PrintCase{"Summary", "Summary", {PageOrientation::Portrait}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Prints straight after the calculation, when the rating table is the view shown. The slope line
// belongs to the input report, so finding it in the first document alone proves the order.
TEST_F(ShellTest, RatingTablePrintsTheInputReportFirst) {
    CalculateExample("mill-race-floodplain.fvx");
    Ui.AnswerNextPrint(PrintOutcome::Printed);
    Item("Print")->trigger();
    const auto Docs = Documents(Ui.Printer);
    ASSERT_EQ(Docs.size(), 2u);
    EXPECT_EQ(CountTexts(Docs[0], "Channel Slope (m/m) :"), 1);
    EXPECT_EQ(CountTexts(Docs[1], "Channel Slope (m/m) :"), 0);
}

TEST_F(ShellTest, ProfilePlotsPrintTwoFlowsAPage) {
    CalculateExample("mill-race-floodplain.fvx");
    // Three flows at two a page give two documents, flows 1 and 2 and then flow 3; another count
    // would make the numbers below wrong.
    ASSERT_EQ(W->Project.FlowCount, 3);
    Item("ProfPlot")->trigger();
    Ui.AnswerNextPrint(PrintOutcome::Printed);
    Item("Print")->trigger();
    const auto Docs = Documents(Ui.Printer);
    ASSERT_EQ(Docs.size(), 2u);
    // Each flow's plot has its legend; the second page holds only flow 3's.
    EXPECT_EQ(CountTexts(Docs[0], "Normal"), 2);
    EXPECT_EQ(CountTexts(Docs[1], "Normal"), 1);
}

TEST_F(ShellTest, PreviewIsOfferedOnlyInResultsModeAndOnThePrintButton) {
    EXPECT_FALSE(Item("PrintPreview")->isEnabled());
    CalculateExample("mill-race-floodplain.fvx");
    EXPECT_TRUE(Item("PrintPreview")->isEnabled());
    EXPECT_TRUE(Button(PrintButton)->actions().contains(Item("PrintPreview")));
    // With this policy Qt builds the right-click menu from the button's own actions, so both this
    // and the line above are needed for the item to appear there.
    EXPECT_EQ(Button(PrintButton)->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(ShellTest, CancelledPrintPrintsNothingAndAFailedOneIsReported) {
    CalculateExample("mill-race-floodplain.fvx");
    Ui.AnswerNextPrint(PrintOutcome::Cancelled);
    Item("Print")->trigger();
    EXPECT_TRUE(Ui.Printer.Ops.empty());
    EXPECT_TRUE(Ui.Messages.empty());

    // The cancelled print came first and left no message, so the single message counted below can
    // come from the failed one alone.
    Ui.AnswerNextPrint(PrintOutcome::Failed);
    Item("Print")->trigger();
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Title, "Print Error");
    EXPECT_EQ(Ui.Messages[0].Text, Msg::PrintFailed);
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
}

} // namespace
} // namespace fluvix::test
