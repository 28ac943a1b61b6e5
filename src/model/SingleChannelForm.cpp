/*
 * Moves a single-channel shape's dimensions, invert and roughness between the project and its
 * dialog. Both directions walk the same ShapeDimensions table, so box and field stay paired by
 * position. Confirming works on a copy and reports failure through InputError.
 */
#include "model/SingleChannelForm.h"

#include "model/FormReading.h"
#include "model/GeometryDialogForm.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ShapeDimensions.h"

namespace fluvix {

void FillSingleChannelDialog(ChannelShape Shape, const ProjectData& Project,
                             SingleChannelFields& Form) {
    Form.RoughLabel = RoughLabelText(Project.RoughType);
    // Counts the boxes along with the table rows; a circle uses the first box and leaves the
    // second as it was.
    int Box = 0;
    for (const ShapeDimension& Dimension : ShapeDimensions(Shape)) {
        Form.TDimension[Box++] = NumberBoxText(Project.*Dimension.Field);
    }
    Form.TInvertElev = NumberBoxText(Project.InvertElev);
    Form.TMainRough = NumberBoxText(Project.MainRough);
}

bool ConfirmSingleChannelDialog(ChannelShape Shape, const SingleChannelFields& Form,
                                ProjectData& Project, AppState& App) {
    // Clears an earlier failure first, so that what is set afterwards belongs to this attempt.
    App.InputError = 0;
    App.ErrorMessage.clear();
    return ReadIntoProject(Project, App, [&](ProjectData& Copy) {
        int Box = 0;
        for (const ShapeDimension& Dimension : ShapeDimensions(Shape)) {
            if (!ReadNumberBox(Form.TDimension[Box++], Copy.*Dimension.Field, App,
                               Dimension.NotANumber)) {
                return;
            }
        }
        if (!ReadNumberBox(Form.TInvertElev, Copy.InvertElev, App, Msg::BadInvertElev) ||
            !ReadNumberBox(Form.TMainRough, Copy.MainRough, App, Msg::BadMainChannelRough)) {
            return;
        }
        // Must come before the check, which looks up the dimensions by Copy.Shape and would
        // otherwise test those of the previous shape.
        Copy.Shape = Shape;
        if (const auto Problem = CheckShapeDimensions(Copy)) {
            FailEntry(App, *Problem);
        }
    });
}

} // namespace fluvix
