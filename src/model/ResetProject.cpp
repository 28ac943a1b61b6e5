/*
 * Returns the project and the application state to their starting values by assigning field by
 * field. The objects are not replaced, so a field without an assignment here survives the reset.
 */
#include "model/ResetProject.h"

namespace fluvix {

void ResetProject(ProjectData& Project, AppState& App) {
    Project.Description.clear();
    App.XSPlotSource = SectionSource::Project;
    // Shape and ShapeName change together, as in ReadProjectForm, so that the stored name matches
    // the shape.
    Project.Shape = ChannelShape::Rectangular;
    Project.ShapeName = ShapeTitle(ChannelShape::Rectangular);
    Project.LeftRough = Project.MainRough = Project.RightRough = 0;
    Project.LeftWidth = Project.MainWidth = Project.RightWidth = 0;
    Project.LeftElev = Project.MainElev = Project.RightElev = 0;
    Project.RoughType = RoughnessType::Manning;
    Project.LeftBankSta = Project.RightBankSta = 0;
    Project.LeftSideSlope = Project.RightSideSlope = 0;
    Project.Diameter = Project.BoxWidth = Project.BoxHeight = 0;
    Project.TriangleLeftSlope = Project.TriangleRightSlope = 0;
    Project.ParabolaTopWidth = Project.ParabolaDepth = Project.InvertElev = 0;
    // Clears up to MaxFlows, not FlowCount, so a larger flow count entered later finds zeros
    // instead of old flows.
    for (int I = 1; I <= MaxFlows; ++I) {
        Project.Discharge[I] = 0;
        Project.TailwaterElev[I] = 0;
    }
    Project.ChannelSlope = 0;
    Project.Units = UnitSystem::SI;
    Project.FlowCount = 0;
    Project.PointCount = 0;
    for (int I = 1; I <= 40; ++I) {
        Project.Station[I] = 0;
        Project.Elevation[I] = 0;
    }
    App.ResultsMode = 0;
    App.RatTabOpen = App.RatPlotOpen = App.ProfTabOpen = App.ProfPlotOpen = 0;
    // The flow arrays are indexed from 1, so the first flow is 1.
    App.PlotFlow = 1;
    App.InputError = 0;
    App.FileName.clear();
    App.RectGeometryEntered = App.TrapGeometryEntered = 0;
}

} // namespace fluvix
