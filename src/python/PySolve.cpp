/*
 * Binds uniform-flow solving to Python: fluvix.solve checks its arguments, obtains the project's
 * data, runs the solver and hands back a SolveResult or raises. The request is checked before the
 * project is touched, so a malformed call raises ValueError even when the path names no readable
 * file. The solver runs with the interpreter lock released, on plain C++ data only; errors are
 * raised after the lock is held again. SolveResult reads its attributes straight from the
 * SolveAnswer it wraps.
 */
#include "python/PySolve.h"

#include "calculation/OpenProject.h"
#include "insight/SolveJson.h"
#include "model/Workspace.h"
#include "python/PyErrors.h"
#include "python/PyProject.h"
#include "solve/SolveUniformFlow.h"

#include <pybind11/stl.h>

#include <memory>
#include <optional>
#include <string>

namespace py = pybind11;

namespace fluvix {
namespace {

// Takes a Project object or a path. Both branches handle Python objects, so the interpreter lock
// must be held here.
ProjectData ProjectOf(py::handle Item) {
    if (py::isinstance<PyProject>(Item)) {
        return ToProjectData(Item.cast<const PyProject&>());
    }
    const std::string Path = PathText(Item);
    const auto W = std::make_unique<Workspace>();
    // RaiseOutcome is relied on not to return: the line after it would hand out the project of a
    // failed opening.
    if (const CalcOutcome Opened = OpenProject(*W, Path); !Opened.Ok) {
        RaiseOutcome(Opened, Path);
    }
    // Copies the project out, because the workspace is destroyed on return.
    return W->Project;
}

// The request, checked for its form as fluvix-cli solve checks its options.
SolveRequest RequestOf(const std::string& Unknown, std::optional<double> Depth,
                       std::optional<double> Elevation, bool Bankfull, int Flow,
                       std::optional<double> Discharge) {
    // Looked up first, since the discharge check below dereferences the result.
    const auto For = SolveForNamed(Unknown);
    if (!For) {
        throw py::value_error("unknown must be one of " + std::string(SolveForNames()) +
                              ", not \"" + Unknown + "\"");
    }
    // Counts the ways the depth was given, by presence and not by value: depth=0.0 counts as
    // given. depth=1.2 with bankfull=True makes 2 and is refused, as is 0 when none is given.
    if ((Depth ? 1 : 0) + (Elevation ? 1 : 0) + (Bankfull ? 1 : 0) != 1) {
        throw py::value_error("give one of depth, elevation and bankfull=True");
    }
    if (*For == SolveFor::Discharge && Discharge) {
        throw py::value_error("solving for the discharge takes no discharge");
    }
    return RequestAt(*For, Depth, Elevation, Bankfull, Flow, Discharge);
}

SolveAnswer Solve(py::handle Project, const std::string& Unknown, std::optional<double> Depth,
                  std::optional<double> Elevation, int Flow, std::optional<double> Discharge,
                  bool Bankfull) {
    const SolveRequest Request = RequestOf(Unknown, Depth, Elevation, Bankfull, Flow, Discharge);
    const ProjectData Data = ProjectOf(Project);
    // Declared outside the block so that the answer or the error outlives the unlocked stretch.
    SolveOutcome Outcome;
    {
        // Lets other Python threads run during the solve. Nothing inside the block may touch a
        // Python object; the lock is taken back at the closing brace, before any raise.
        py::gil_scoped_release Unlocked;
        Outcome = SolveUniformFlow(Data, Request);
    }
    if (!Outcome.Answer) {
        RaiseSolveError(Outcome.Error);
    }
    // The explicit move is needed: the answer is part of a local, not the local itself, so a plain
    // return would copy it.
    return std::move(*Outcome.Answer);
}

} // namespace

void BindSolve(py::module_& M) {
    py::class_<SolveAnswer> Class(M, "SolveResult", R"(The answer of fluvix.solve: the fields of
fluvix-cli solve --json in the project's units, and the solved project.)");
    // The trailing underscore is there because "for" is a Python keyword.
    Class.def_property_readonly(
        "for_", [](const SolveAnswer& A) { return SolveForName(A.For); },
        "The unknown solved for (\"slope\", ...); JSON For.");
    Class.def_property_readonly(
        "value", &SolveAnswer::Value,
        "The solved discharge, slope, roughness factor or value: the first solution.");
    Class.def_readonly("depth", &SolveAnswer::Depth, "The chosen depth above the datum.");
    Class.def_readonly("discharge", &SolveAnswer::Discharge, "The discharge carried there.");
    Class.def_readonly("solutions", &SolveAnswer::Solutions,
                       "Every value that carries the discharge at the depth, ascending.");
    Class.def_readonly("normal_depth", &SolveAnswer::NormalDepth,
                       "The solved project's normal depth at the discharge, or None.");
    Class.def_readonly("warnings", &SolveAnswer::Warnings);
    // One read-only property for each pair of Python name and project field; a further field of
    // the same type needs just another pair.
    for (const auto& [Name, Field] : {std::pair{"left_rough", &ProjectData::LeftRough},
                                      std::pair{"main_rough", &ProjectData::MainRough},
                                      std::pair{"right_rough", &ProjectData::RightRough},
                                      std::pair{"channel_slope", &ProjectData::ChannelSlope},
                                      std::pair{"main_width", &ProjectData::MainWidth}}) {
        // The init capture copies the member pointer into the getter, which outlives the loop's
        // pair.
        Class.def_property_readonly(
            Name, [Field = Field](const SolveAnswer& A) { return A.Project.*Field; },
            "The solved project's value.");
    }
    Class.def_property_readonly(
        "project", [](const SolveAnswer& A) { return FromProjectData(A.Project); },
        "A copy of the project with the unknown solved (for the discharge, as the flow's).");
    Class.def("to_json", &SolveJson, "Exactly what fluvix-cli solve --json prints.");
    // The number goes through Python's own repr, so 0.5 shows as value=0.5 and not as 0.500000.
    Class.def("__repr__", [](const SolveAnswer& A) {
        return std::string("fluvix.SolveResult(for_=\"") + SolveForName(A.For) +
               "\", value=" + py::repr(py::float_(A.Value())).cast<std::string>() + ")";
    });

    // The names are matched to Solve's parameters by position, with bankfull last. RequestOf takes
    // bankfull before flow, and bool and int convert silently, so check both orders when changing
    // either.
    M.def("solve", &Solve, py::arg("project"), py::arg("unknown"), py::arg("depth") = py::none(),
          py::arg("elevation") = py::none(), py::arg("flow") = 1, py::arg("discharge") = py::none(),
          py::arg("bankfull") = false,
          R"(Solves uniform flow in a Project, or the project file at a path, for one
unknown, as fluvix-cli solve does: the value at which the section carries the
discharge of flow (default 1), or the discharge given, at the chosen depth.

unknown    "discharge", "slope", "roughness" (one factor on all three values),
           "main-roughness", "overbank-roughness" or "main-width"
depth      the depth above the datum; or elevation, the water surface's;
           or bankfull=True, the depth of the lower bank
flow       the flow whose discharge is carried, or, solving for the
           discharge, that the solved project gets it in
discharge  the discharge to carry instead of the flow's

Returns a SolveResult. Raises SolveError with the program's message when
there is no solution or the request does not fit the project, ValueError for
a request of the wrong form, ProjectError for a file that cannot be read.)");
}

} // namespace fluvix
