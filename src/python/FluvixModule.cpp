/*
 * Exposes the engine to Python as the module fluvix. Python arguments are first turned into
 * ProjectSource values under the GIL, CalculateSources then works on those plain C++ values with
 * the GIL released, and the records become Python results or errors once it is held again. The
 * module initialiser registers the errors, classes and functions.
 */
#include "python/ProjectRuns.h"
#include "python/PyErrors.h"
#include "python/PyProject.h"
#include "python/PyResult.h"
#include "python/PySolve.h"
#include "python/PySurfaceProfile.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace py = pybind11;

namespace fluvix {
namespace {

// A Project's data, or the path of a project file; read with the GIL held.
ProjectSource SourceOf(py::handle Item) {
    // A Project is copied into plain data here, so later changes to the Python object cannot
    // affect a calculation that runs without the GIL. Anything else is taken as a path, and that
    // file is opened only during the calculation.
    if (py::isinstance<PyProject>(Item)) {
        return {false, "", ToProjectData(Item.cast<const PyProject&>())};
    }
    return {true, PathText(Item), {}};
}

py::object ResultOf(ResultRecord&& Record) {
    PyResult R;
    R.Record = std::move(Record);
    return py::cast(std::move(R));
}

py::object Calculate(py::handle Item) {
    const ProjectSource Source = SourceOf(Item);
    ResultRecord Record;
    {
        // The scope ends before the outcome is examined, because raising an error or building a
        // result needs the GIL.
        py::gil_scoped_release Unlocked;
        // One source gives exactly one record, so front() is valid, and with one job the work
        // stays on the calling thread.
        Record = CalculateSources({Source}, 1).front();
    }
    if (!Record.Outcome.Ok) {
        RaiseOutcome(Record.Outcome, Record.Path);
    }
    return ResultOf(std::move(Record));
}

py::list CalculateMany(py::iterable Items, std::optional<int> Jobs, const std::string& Errors) {
    // Both options are checked before the iterable is touched, so a wrong argument does not
    // consume a generator.
    if (Errors != "raise" && Errors != "return") {
        throw py::value_error("errors must be \"raise\" or \"return\", not \"" + Errors + "\"");
    }
    if (Jobs && *Jobs < 1) {
        throw py::value_error("jobs must be at least 1");
    }
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
    // CalculateSources also limits the threads to the number of sources: 8 jobs for 3 projects
    // start 3 threads.
    const int Threads =
        Jobs ? *Jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<ProjectSource> Sources;
    // Iterating can run Python code, so the whole iterable is collected before the GIL is
    // released.
    for (py::handle Item : Items) {
        Sources.push_back(SourceOf(Item));
    }
    std::vector<ResultRecord> Records;
    {
        py::gil_scoped_release Unlocked;
        Records = CalculateSources(Sources, Threads);
    }
    py::list Results;
    // Records stand in the order of the sources, whichever thread finished first. With "raise",
    // the error is therefore that of the earliest failed item, and it comes only after every
    // project has been computed.
    for (ResultRecord& Record : Records) {
        if (Record.Outcome.Ok) {
            Results.append(ResultOf(std::move(Record)));
        } else if (Errors == "return") {
            Results.append(OutcomeError(Record.Outcome, Record.Path));
        } else {
            RaiseOutcome(Record.Outcome, Record.Path);
        }
    }
    return Results;
}

} // namespace
} // namespace fluvix

PYBIND11_MODULE(fluvix, M) {
    using namespace fluvix;
    M.doc() = R"(The Fluvix engine: the hydraulics of prismatic open channels.

read_project(path) reads a project file into a Project; calculate(project)
computes it as fluvix-cli calc does and gives a Result; calculate_many(items)
computes many on all cores; profile(project, ...) gives the water-surface
profile of one flow from any control depth; solve(project, unknown, depth=...)
solves uniform flow for a discharge, slope, roughness or width. Failures raise
ProjectError (a file that cannot be read or written), CalculationError (an
entry to correct or a calculation that failed) or SolveError (no solution),
with the program's messages.)";
    M.attr("__version__") = FLUVIX_VERSION;
    // NumPy is imported and pybind11's hold on it made here, under the import
    // lock: made on a first use instead, two threads that meet there wait on
    // each other for ever (one for the GIL, the other for the half-made hold).
    static_cast<void>(py::array_t<double>(0));
    BindErrors(M);
    BindProject(M);
    BindResult(M);
    BindSurfaceProfile(M);
    BindSolve(M);
    M.def("calculate", &Calculate, py::arg("project"),
          R"(Calculates a Project, or the project file at a path, with the same steps as
fluvix-cli calc: the depth table, the rating curve and every profile. Returns
a Result. Raises ProjectError for a file that cannot be read and
CalculationError for an entry to correct or a failed calculation. The GIL is
released while it computes.)");
    // The default None for jobs arrives as an empty optional, which selects the number of cores.
    M.def("calculate_many", &CalculateMany, py::arg("projects_or_paths"),
          py::arg("jobs") = py::none(), py::arg("errors") = "raise",
          R"(Calculates every Project or project file path of the iterable and returns
their Results in the same order.

jobs     threads to compute on, each with a workspace of its own; default
         the number of cores
errors   "raise" (default) raises the error of the first project, in order,
         that failed; "return" puts that ProjectError or CalculationError in
         the list in place of its Result

The GIL is released while the projects are computed, so other Python threads
run meanwhile.)");
}
