/*
 * Binds the water-surface profile tool to Python: fluvix.profile calculates the project, steps the
 * profile of one flow from it and returns a SurfaceProfile. Both calculations run in one stretch
 * with the interpreter lock released, and their failures are kept as values until the lock is back
 * and an exception can be raised. The scalar results are plain attributes, while the station
 * values are turned into NumPy arrays by a table that pairs each attribute with its field.
 */
#include "python/PySurfaceProfile.h"

#include "insight/WaterSurfaceJson.h"
#include "python/ProjectRuns.h"
#include "python/PyErrors.h"
#include "python/PyProject.h"
#include "watersurface/WaterSurfaceProfile.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace fluvix {
namespace {

// The station columns as Python attributes, with the JSON's names for their help.
struct StationColumn {
    const char* Attribute;
    // Used in the property's help text only; lookups from Python go by Attribute.
    const char* Name;
    // Points to the field within a station, so one getter can serve every column.
    double ProfileStation::*Value;
};
// BindSurfaceProfile makes one property per row, so a new row is enough to expose another double
// of ProfileStation.
constexpr StationColumn StationColumns[] = {
    {"station", "Station", &ProfileStation::Station},
    {"depth", "Depth", &ProfileStation::Depth},
    {"ws_elev", "WSElev", &ProfileStation::WSElev},
    {"velocity", "Velocity", &ProfileStation::Velocity},
    {"specific_energy", "SpecificEnergy", &ProfileStation::SpecificEnergy},
    {"friction_slope", "FrictionSlope", &ProfileStation::FrictionSlope},
    {"energy_elev", "EnergyElev", &ProfileStation::EnergyElev},
};

// Gathers one field of all stations into a new array. Each read of the attribute builds another
// one, so writing to an array leaves the profile unchanged; a caller that reads it in a loop
// should keep it.
py::array_t<double> Column(const WaterSurfaceProfile& P, double ProfileStation::*Value) {
    py::array_t<double> Values(static_cast<py::ssize_t>(P.Stations.size()));
    // Checks the dimension once and then leaves out bounds checks, so the loop must stay within
    // the size the array was made with.
    auto Out = Values.mutable_unchecked<1>();
    for (std::size_t I = 0; I < P.Stations.size(); ++I) {
        Out(static_cast<py::ssize_t>(I)) = P.Stations[I].*Value;
    }
    return Values;
}

// Reduces the project or path to a ProjectSource while the lock is held, then calculates, and last
// turns a failure into an exception.
WaterSurfaceProfile Compute(py::handle Item, int Flow, std::optional<double> ControlDepth,
                            std::optional<double> Length) {
    ProjectSource Source;
    if (py::isinstance<PyProject>(Item)) {
        // The leading flag tells whether the source is a path; here the project data is given
        // instead and the path stays empty.
        Source = {false, "", ToProjectData(Item.cast<const PyProject&>())};
    } else {
        Source = {true, PathText(Item), {}};
    }
    ResultRecord Record;
    ProfileOutcome Outcome;
    {
        // From here to the end of the block only C++ data may be used, since other Python threads
        // may be running.
        py::gil_scoped_release Unlocked;
        // The project is calculated first, so it is refused as calculate() refuses it.
        Record = CalculateSources({Source}, 1).front();
        // The profile needs a calculated project. After a failure here Outcome keeps its defaults,
        // and the check of Record below must therefore come first.
        if (Record.Outcome.Ok) {
            Outcome = ComputeWaterSurfaceProfile(Record.Project, {Flow, ControlDepth, Length});
        }
    }
    if (!Record.Outcome.Ok) {
        RaiseOutcome(Record.Outcome, Record.Path);
    }
    // An empty error text means success. A refusal is wrapped as a Calculation failure, so that it
    // goes through the same raising path as a failed calculation.
    if (!Outcome.Error.empty()) {
        RaiseOutcome(CalcOutcome::Failure(CalcFailureKind::Calculation, Outcome.Error),
                     Record.Path);
    }
    return Outcome.Profile;
}

} // namespace

void BindSurfaceProfile(py::module_& M) {
    py::class_<WaterSurfaceProfile> Class(
        M, "SurfaceProfile", R"(A water-surface profile of one flow, as fluvix.profile() gives it.

flow, discharge, type ("M1" ... "S3"), upstream (True for M1, M2, S1,
computed upstream from a downstream control), normal_depth, critical_depth,
control_depth, end_depth, length; the NumPy arrays of the 51 stations:
station, depth, ws_elev, velocity, specific_energy, friction_slope,
energy_elev. to_json() is what fluvix-cli profile --json prints.)");
    Class.def_readonly("flow", &WaterSurfaceProfile::Flow)
        .def_readonly("discharge", &WaterSurfaceProfile::Discharge)
        .def_readonly("type", &WaterSurfaceProfile::Type)
        .def_readonly("upstream", &WaterSurfaceProfile::Upstream)
        .def_readonly("normal_depth", &WaterSurfaceProfile::NormalDepth)
        .def_readonly("critical_depth", &WaterSurfaceProfile::CriticalDepth)
        .def_readonly("control_depth", &WaterSurfaceProfile::ControlDepth)
        .def_readonly("end_depth", &WaterSurfaceProfile::EndDepth)
        .def_readonly("length", &WaterSurfaceProfile::Length);
    for (const StationColumn& C : StationColumns) {
        // Copied so that the getter holds the member pointer itself and no reference to the loop
        // variable.
        const auto Value = C.Value;
        Class.def_property_readonly(
            C.Attribute, [Value](const WaterSurfaceProfile& P) { return Column(P, Value); },
            (std::string("The ") + C.Name + " of every station, a NumPy array.").c_str());
    }
    // The line feed is added here, as WaterSurfaceJson gives the object alone. The repr reads, for
    // example, "<fluvix.SurfaceProfile flow 1 M1, 51 stations>".
    Class
        .def(
            "to_json", [](const WaterSurfaceProfile& P) { return WaterSurfaceJson(P) + '\n'; },
            "The profile as one JSON object, byte for byte what fluvix-cli profile --json "
            "prints, ending in a line feed.")
        .def("__repr__", [](const WaterSurfaceProfile& P) {
            return "<fluvix.SurfaceProfile flow " + std::to_string(P.Flow) + " " + P.Type + ", " +
                   std::to_string(P.Stations.size()) + " stations>";
        });

    // None for control_depth or length arrives as an empty optional and is passed on as such; the
    // defaults are settled by the profile calculation, not here.
    M.def("profile", &Compute, py::arg("project"), py::arg("flow") = 1,
          py::arg("control_depth") = py::none(), py::arg("length") = py::none(),
          R"(The water-surface profile of one flow of a Project, or of the project file
at a path, as fluvix-cli profile computes it: the curve (M1, M2, M3, S1, S2,
S3) from control_depth above the datum (default the flow's tailwater depth)
to its end depth, or over length if that is shorter, at 51 stations, to
1e-6 relative in length and 1e-5 in depth of the direct step's limit. In the
project's units. Returns a SurfaceProfile. Raises ProjectError or
CalculationError as calculate() does, and CalculationError for a profile
that is refused: a flow the project has not, a control depth or length at or
below 0, a control with no curve to its end depth, a curve that folds back.)");
}

} // namespace fluvix
