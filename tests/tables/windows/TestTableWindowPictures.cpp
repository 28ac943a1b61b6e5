/*
 * Lays out, fills and hands to WritePicture three table windows at one client size; it compares
 * nothing itself, so the pictures are there to be looked at.
 */
#include "support/ComputedProject.h"
#include "support/WindowPicture.h"
#include "tables/windows/GVFTabWindow.h"
#include "tables/windows/RatTabWindow.h"
#include "tables/windows/SummaryWindow.h"

#include <gtest/gtest.h>

namespace fluvix::test {
namespace {

TEST(TableWindowPictures, WritesEachWindowToAPicture) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    const QSize Client(1000, 680);

    RatTabWindow RatTab(W);
    RatTab.LayoutIn(Client);
    RatTab.Fill();
    WritePicture(RatTab);

    GVFTabWindow GVFTab(W);
    GVFTab.LayoutIn(Client);
    GVFTab.Fill();
    WritePicture(GVFTab);

    // A steep project, so that the summary shows its jumps.
    Workspace Steep = ComputedProject("steep_chute_jump");
    SummaryWindow Summary(Steep);
    // As with the other windows, the layout precedes the fill, so that the grids are filled at
    // their final size.
    Summary.LayoutIn(Client);
    Summary.Fill();
    WritePicture(Summary);
}

} // namespace
} // namespace fluvix::test
