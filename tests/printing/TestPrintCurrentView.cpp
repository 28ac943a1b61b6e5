/*
 * Runs PrintCurrentView for each result view on a recording surface and checks how the output
 * divides into print documents. PrintView stores the chosen view in a workspace built by
 * ResultsWorkspace and returns the recording. JobSteps then reduces that recording to page set-up
 * and document ends, while Documents cuts it into pages that HasText and FlowTitles search. Page
 * contents are checked by a few marker texts, just enough to tell which page was sent.
 */
#include "printing/PrintCurrentView.h"

#include "model/Workspace.h"
#include "printing/PageChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using fluvix::ResultWindow;
using fluvix::Workspace;
using fluvix::test::DrawOp;
using fluvix::test::FixedDate;
using fluvix::test::RecordingSurface;

// Flow f: f cms over a 100 m profile two points long.
std::unique_ptr<Workspace> ResultsWorkspace(int Flows) {
    auto W = std::make_unique<Workspace>();
    W->Project.MainElev = 10;
    W->Project.ShapeName = "Rectangular";
    W->Project.FlowCount = static_cast<std::int16_t>(Flows);
    W->Rating.RowCount = 2;
    // Rating rows count from 1, so this is the second and last of the two rows; row 1 keeps the
    // values the workspace was constructed with.
    W->Rating.Rows[2].Depth = 5;
    W->Rating.Rows[2].TotalQ = 5;
    // Flows count from 1 as well. With Flows at 0 the loop does not run and the workspace has no
    // profile to print, which the last test relies on.
    for (int F = 1; F <= Flows; ++F) {
        W->Project.Discharge[F] = F;
        W->Profiles.ProfileType[F] = "M1";
        W->Profiles.ProfilePoints[F] = 2;
        W->Profiles.ProfileSta(2, F) = 100;
        W->Profiles.ProfileWSElev(1, F) = 11;
        W->Profiles.ProfileWSElev(2, F) = 11.1;
    }
    return W;
}

// The page set-up and document ends, in order: "portrait", "landscape",
// "scale WxH" and "end".
std::vector<std::string> JobSteps(const RecordingSurface& S) {
    std::vector<std::string> Steps;
    for (const DrawOp& Op : S.Ops) {
        if (Op.Type == DrawOp::Kind::Orientation) {
            Steps.push_back(Op.Orientation == fluvix::PageOrientation::Portrait ? "portrait"
                                                                                : "landscape");
        } else if (Op.Type == DrawOp::Kind::Scale) {
            // A scale op carries the page extents in X1 and Y1. The casts drop the decimals that
            // std::to_string would add to a double, giving "scale 1000x2000".
            Steps.push_back("scale " + std::to_string(static_cast<int>(Op.X1)) + "x" +
                            std::to_string(static_cast<int>(Op.Y1)));
        } else if (Op.Type == DrawOp::Kind::EndDocument) {
            Steps.push_back("end");
        }
    }
    return Steps;
}

// The ops of each document, split at its end.
std::vector<std::vector<DrawOp>> Documents(const RecordingSurface& S) {
    // One empty document is open from the start, so that ops before the first end have somewhere
    // to go.
    std::vector<std::vector<DrawOp>> Docs(1);
    for (const DrawOp& Op : S.Ops) {
        if (Op.Type == DrawOp::Kind::EndDocument) {
            Docs.emplace_back();
        } else {
            Docs.back().push_back(Op);
        }
    }
    // Drops the document still open after the last end. It holds whatever followed that end, such
    // as the scale that the profile plot view sets again after its final page. An empty recording
    // gives no documents at all.
    Docs.pop_back();
    return Docs;
}

bool HasText(const std::vector<DrawOp>& Doc, const std::string& Text) {
    for (const DrawOp& Op : Doc) {
        // The whole text must match; a longer text that merely contains it does not count.
        if (Op.Type == DrawOp::Kind::Text && Op.Text == Text) {
            return true;
        }
    }
    return false;
}

// Where each flow's title stands, as "flow@y".
std::vector<std::string> FlowTitles(const std::vector<DrawOp>& Doc) {
    const std::string Prefix = "Flow Description for Q = ";
    std::vector<std::string> Found;
    for (const DrawOp& Op : Doc) {
        // rfind with position 0 can match at the start of the text alone, so this is a starts-with
        // test.
        if (Op.Type == DrawOp::Kind::Text && Op.Text.rfind(Prefix, 0) == 0) {
            // Takes three characters of the discharge, which is enough for the flows of 1 to 5 cms
            // used here: flow 2 with its title at y 1100 becomes "2.0@1100".
            Found.push_back(Op.Text.substr(Prefix.size(), 3) + "@" +
                            std::to_string(static_cast<int>(Op.Y1)));
        }
    }
    return Found;
}

RecordingSurface PrintView(Workspace& W, std::optional<ResultWindow> View) {
    // The view is part of the workspace state, hence the non-const reference; nullopt stands for
    // no view chosen.
    W.App.CurrentView = View;
    RecordingSurface S;
    fluvix::PrintCurrentView(S, W, FixedDate);
    return S;
}

TEST(PrintCurrentView, RatingTableViewSendsTheInputReportThenTheTable) {
    auto W = ResultsWorkspace(1);
    const RecordingSurface S = PrintView(*W, ResultWindow::RatingTable);
    // Orientation and scale are set anew for the second document, unlike the profile plot view,
    // which sets the orientation once for all its pages.
    EXPECT_EQ(JobSteps(S), (std::vector<std::string>{"portrait", "scale 1000x1000", "end",
                                                     "portrait", "scale 1000x1000", "end"}));
    const auto Docs = Documents(S);
    // An assertion rather than an expectation, because the lines below index both documents.
    ASSERT_EQ(Docs.size(), 2u);
    EXPECT_TRUE(HasText(Docs[0], "INPUT VALUES :"));
    EXPECT_FALSE(HasText(Docs[0], "Rating Curve Table for Rectangular Channel"));
    EXPECT_TRUE(HasText(Docs[1], "Rating Curve Table for Rectangular Channel"));
}

struct SinglePageCase {
    ResultWindow View;
    // A text that must stand on the page of this view; it also names the case when a check fails.
    const char* Marker;
};

TEST(PrintCurrentView, PlotAndProfileTableViewsSendOneLandscapePage) {
    const SinglePageCase Cases[] = {{ResultWindow::RatingPlot, "Discharge (cms)"},
                                    {ResultWindow::ProfileTable, "Profiles :"}};
    for (const SinglePageCase& Case : Cases) {
        // Two flows, to show that these views still send a single page whatever the flow count.
        auto W = ResultsWorkspace(2);
        const RecordingSurface S = PrintView(*W, Case.View);
        EXPECT_EQ(JobSteps(S), (std::vector<std::string>{"landscape", "scale 1000x1000", "end"}))
            << Case.Marker;
        const auto Docs = Documents(S);
        ASSERT_EQ(Docs.size(), 1u);
        EXPECT_TRUE(HasText(Docs[0], Case.Marker)) << Case.Marker;
    }
}

struct ProfilePagesCase {
    int Flows;
    // One inner list for each expected page, holding its flow titles in printing order in the
    // "flow@y" form.
    std::vector<std::vector<std::string>> Pages;
};

// Odd flows in the upper half (title at y 100), even ones in the lower half
// (y 1100); each page is a document of its own.
TEST(PrintCurrentView, ProfilePlotViewPrintsTwoFlowsAPage) {
    const ProfilePagesCase Cases[] = {
        {1, {{"1.0@100"}}},
        {2, {{"1.0@100", "2.0@1100"}}},
        {3, {{"1.0@100", "2.0@1100"}, {"3.0@100"}}},
        {5, {{"1.0@100", "2.0@1100"}, {"3.0@100", "4.0@1100"}, {"5.0@100"}}},
    };
    for (const ProfilePagesCase& Case : Cases) {
        auto W = ResultsWorkspace(Case.Flows);
        const RecordingSurface S = PrintView(*W, ResultWindow::ProfilePlot);
        std::vector<std::string> Steps = {"portrait", "scale 1000x2000"};
        for (std::size_t Page = 0; Page < Case.Pages.size(); ++Page) {
            // Each page adds its end and a fresh scale, the last page included. Three flows make
            // two pages, so the steps are portrait, scale, end, scale, end, scale.
            Steps.insert(Steps.end(), {"end", "scale 1000x2000"});
        }
        EXPECT_EQ(JobSteps(S), Steps) << Case.Flows << " flows";
        const auto Docs = Documents(S);
        ASSERT_EQ(Docs.size(), Case.Pages.size()) << Case.Flows << " flows";
        for (std::size_t Page = 0; Page < Docs.size(); ++Page) {
            // Comparing whole lists also catches a flow printed twice, on the wrong page or in the
            // wrong half. With three flows, page 2 must hold "3.0@100" and nothing in its lower
            // half.
            EXPECT_EQ(FlowTitles(Docs[Page]), Case.Pages[Page])
                << Case.Flows << " flows, page " << Page + 1;
            EXPECT_TRUE(HasText(Docs[Page], "Fluvix v1.0 Output for Project :"));
        }
    }
}

TEST(PrintCurrentView, NothingIsSentWithoutAView) {
    auto W = ResultsWorkspace(2);
    // No ops means that not even a page set-up or a document end reaches the surface.
    EXPECT_TRUE(PrintView(*W, std::nullopt).Ops.empty());
}

TEST(PrintCurrentView, ProfilePlotViewWithoutFlowsSendsNothing) {
    auto W = ResultsWorkspace(0);
    // The page set-up has to be withheld too; the portrait and scale steps that precede the first
    // page would already make the recording non-empty.
    EXPECT_TRUE(PrintView(*W, ResultWindow::ProfilePlot).Ops.empty());
}

} // namespace
