/*
 * Presents one calculated project to Python, built around its ResultRecord. The rating table, the
 * profiles and the summary become Python objects on first access and are then kept, while a report
 * is calculated again at each call. Calculations run with the interpreter lock released, so those
 * stretches work on C++ data alone, and Python objects are read before them or made after them.
 * Unpickling calculates as well: FromState takes the path and the project from the state and runs
 * CalculateSources.
 */
#include "python/PyResult.h"

#include "insight/JsonReport.h"
#include "python/ProjectRuns.h"
#include "python/PyErrors.h"
#include "python/PyProject.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

namespace py = pybind11;

namespace fluvix {
namespace {

// Given only a count and a pointer, array_t copies the values, so the array does not depend on the
// record's lifetime.
py::array_t<double> Array(const std::vector<double>& Values) {
    return py::array_t<double>(static_cast<py::ssize_t>(Values.size()), Values.data());
}

// Made afresh at each call rather than kept: a report is several times larger
// than the results, and a batch that writes them one by one stays small.
std::string Report(const PyResult& R, bool WithSummary) {
    // The lock is taken back when this goes out of scope, after the text is complete, so pybind11
    // makes the Python str with the lock held.
    py::gil_scoped_release Unlocked;
    return RecalculatedReport(R.Record, WithSummary);
}

py::dict RatingOf(const ResultRecord& Record) {
    py::dict Rating;
    // Entry C of the RatingColumns table names column C of the record, so the record must hold at
    // least as many columns, in the same order.
    for (std::size_t C = 0; C < RatingColumns.size(); ++C) {
        Rating[RatingColumns[C].Name] = Array(Record.RatingColumns[C]);
    }
    return Rating;
}

py::list ProfilesOf(const ResultRecord& Record) {
    py::list Profiles;
    for (const ProfileRecord& P : Record.Profiles) {
        py::dict D;
        D["flow"] = P.Flow;
        D["discharge"] = P.Discharge;
        D["tailwater_elev"] = P.TailwaterElev;
        D["profile_type"] = P.ProfileType;
        D["normal_depth"] = P.NormalDepth;
        D["critical_depth"] = P.CriticalDepth;
        D["station"] = Array(P.Station);
        D["ws_elev"] = Array(P.WSElev);
        Profiles.append(D);
    }
    return Profiles;
}

py::tuple State(const PyResult& R) {
    const ResultRecord& Record = R.Record;
    py::list Profiles;
    for (const ProfileRecord& P : Record.Profiles) {
        Profiles.append(py::make_tuple(P.Flow, P.Discharge, P.TailwaterElev, P.ProfileType,
                                       P.NormalDepth, P.CriticalDepth, P.Station, P.WSElev));
    }
    // The project goes in as a fluvix.Project and so follows that class's own pickling. The last
    // three entries are not read back; they only count towards the length of 5 that FromState
    // checks.
    return py::make_tuple(PathName(Record.Path), py::cast(FromProjectData(Record.Project)),
                          Record.RatingColumns, Profiles, Record.Warnings);
}

// A pickled Result is its project calculated again, through the checks of
// calculate: nothing of the state but the path and the project is trusted.
PyResult FromState(const py::tuple& S) {
    if (S.size() != 5 || !py::isinstance<PyProject>(S[1])) {
        throw py::type_error("not the state of a fluvix.Result");
    }
    // All Python objects are read here, while the lock is still held, and ToProjectData checks the
    // lists. With FromFile false the calculation uses the data, and the path only names it.
    const ProjectSource Source{false, PathText(S[0]), ToProjectData(S[1].cast<const PyProject&>())};
    PyResult R;
    {
        py::gil_scoped_release Unlocked;
        // One source gives one record, so front() has an element to return.
        R.Record = CalculateSources({Source}, 1).front();
    }
    // Stands outside the block above because making a Python exception needs the lock.
    if (!R.Record.Outcome.Ok) {
        RaiseOutcome(R.Record.Outcome, R.Record.Path);
    }
    return R;
}

} // namespace

void BindResult(py::module_& M) {
    py::class_<PyResult>(M, "Result", R"(The results of one calculated project.

rating      dict of NumPy arrays, one per rating-table column, keyed by the
            names of the JSON report: Depth, MainArea, ... TotalQ
profiles    list with a dict per flow: flow, discharge, tailwater_elev,
            profile_type, normal_depth, critical_depth, and the NumPy arrays
            station and ws_elev of the profile's points
warnings    list of the warnings the calculation raised
summary     dict of the hydraulic summary: the Summary of calc --json --summary
to_json()   the report exactly as fluvix-cli calc --json writes it
            (summary=True: as calc --json --summary writes it))")
        .def_property_readonly(
            "rating",
            [](PyResult& R) {
                // Later accesses return the same dict, so a change a caller makes to it is still
                // there next time.
                if (!R.Rating) {
                    R.Rating = RatingOf(R.Record);
                }
                return R.Rating;
            },
            "The rating table: a dict of NumPy arrays keyed by the JSON column names.")
        .def_property_readonly(
            "profiles",
            [](PyResult& R) {
                if (!R.Profiles) {
                    R.Profiles = ProfilesOf(R.Record);
                }
                return R.Profiles;
            },
            "The water-surface profile of every flow, a dict each.")
        .def_property_readonly(
            "warnings", [](const PyResult& R) { return R.Record.Warnings; },
            "The distinct warnings of the calculation, in the order first met.")
        .def_property_readonly(
            "summary",
            [](PyResult& R) {
                if (!R.Summary) {
                    // Only the text is made without the lock; json.loads runs after the inner
                    // block has taken it back. If the calculation throws, Summary stays unset and
                    // the next access tries again.
                    std::string Text;
                    {
                        py::gil_scoped_release Unlocked;
                        Text = RecalculatedSummary(R.Record);
                    }
                    R.Summary = py::module_::import("json").attr("loads")(Text);
                }
                return R.Summary;
            },
            "The hydraulic summary (critical depths, derived quantities, the check of each "
            "curve, the jump) as the Summary object of the JSON report.")
        .def_property_readonly(
            "path", [](const PyResult& R) { return PathName(R.Record.Path); },
            "The project file's path; empty for a project given as a Project.")
        .def_property_readonly(
            "project", [](const PyResult& R) { return FromProjectData(R.Record.Project); },
            "A copy of the project as it was calculated.")
        .def("to_json", &Report, py::arg("summary") = false,
             R"(The JSON report, byte for byte what fluvix-cli calc --json prints,
ending in a line feed; with summary=True what calc --json --summary prints,
the hydraulic summary as its last key. Each call calculates the project
again, without the interpreter lock.)")
        .def(py::pickle(&State, &FromState))
        .def("__repr__", [](const PyResult& R) {
            // The row count is the length of the first column. A record without columns shows 0,
            // since front() must not be called on an empty container.
            return "<fluvix.Result " +
                   py::repr(py::str(R.Record.Project.Description)).cast<std::string>() + ", " +
                   std::to_string(
                       R.Record.RatingColumns.empty() ? 0 : R.Record.RatingColumns.front().size()) +
                   " rating rows, " + std::to_string(R.Record.Profiles.size()) + " profiles>";
        });
}

} // namespace fluvix
