#include "support/ComputedProject.h"
#include "support/WindowPicture.h"
#include "tables/windows/GVFTabWindow.h"
#include "tables/windows/RatTabWindow.h"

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
}

} // namespace
} // namespace fluvix::test
