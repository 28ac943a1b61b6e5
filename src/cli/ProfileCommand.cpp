/*
 * Calculates a project, computes the water-surface profile of one flow from it and prints that in
 * the chosen format. The text is built whole before anything is written, so a refused request
 * leaves Out untouched.
 */
#include "cli/ProfileCommand.h"

#include "cli/CalculatedProject.h"
#include "insight/WaterSurfaceJson.h"
#include "model/Workspace.h"
#include "tables/WaterSurfaceCsv.h"
#include "tables/WaterSurfaceText.h"
#include "watersurface/WaterSurfaceProfile.h"

namespace fluvix {

int RunProfileCommand(const std::string& Path, const CliArgs& Args, std::ostream& Out,
                      std::ostream& Err) {
    const auto W = CalculatedProject(Path, "fluvix-cli", Err);
    if (!W) {
        return 1;
    }
    // Without a flow given, flow 1 is used; the depth and length are passed on still optional.
    const ProfileRequest Request{Args.Flow.value_or(1), Args.ControlDepth, Args.Length};
    const ProfileOutcome Outcome = ComputeWaterSurfaceProfile(W->Project, Request);
    if (!Outcome.Error.empty()) {
        Err << "fluvix-cli: " << Path << ": " << Outcome.Error << '\n';
        return 1;
    }
    // JSON wins when both Json and Csv are set.
    const std::string Text = Args.Json  ? WaterSurfaceJson(Outcome.Profile) + '\n'
                             : Args.Csv ? WaterSurfaceCsv(Outcome.Profile)
                                        : WaterSurfaceText(Outcome.Profile, W->Project.Units);
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    // Flushing first lets a write error held back by buffering show in the returned status.
    Out.flush();
    return Out ? 0 : 1;
}

} // namespace fluvix
