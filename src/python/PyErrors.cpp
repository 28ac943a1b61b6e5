/*
 * Creates the module's three Python exception types in BindErrors and turns failed outcomes into
 * instances of them. The types sit in file-level pointers that the other functions read, so
 * BindErrors must run before any of these can raise. A failure that concerns a file is built by
 * ProjectError, which attaches path and reason. The Raise functions make the finished instance
 * Python's current error and throw it through the C++ frames to pybind11.
 */
#include "python/PyErrors.h"

#include "model/Messages.h"
#include "python/PyProject.h"

namespace py = pybind11;

namespace fluvix {
namespace {

// Owned by the module, which lives as long as the interpreter.
PyObject* ProjectErrorType = nullptr;
PyObject* CalculationErrorType = nullptr;
PyObject* SolveErrorType = nullptr;

// The path is joined as a Python str from PathName, because a name that is not UTF-8 would fail
// the plain conversion of a std::string. Path a.fvx, message M and reason R give "a.fvx: M: R"; an
// empty reason gives "a.fvx: M".
py::object ProjectError(const std::string& Path, const char* Message, const std::string& Reason) {
    std::string Text = std::string(": ") + Message;
    if (!Reason.empty()) {
        Text += ": " + Reason;
    }
    const py::str Name = PathName(Path);
    py::object Error = py::handle(ProjectErrorType)(Name + py::str(Text));
    Error.attr("path") = Name;
    Error.attr("reason") = Reason;
    return Error;
}

// Reads the type off the instance itself, so one routine serves all three exceptions.
[[noreturn]] void Raise(const py::object& Error) {
    PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(Error.ptr())), Error.ptr());
    throw py::error_already_set();
}

} // namespace

void BindErrors(py::module_& M) {
    ProjectErrorType = PyErr_NewExceptionWithDoc(
        "fluvix.ProjectError",
        "A project file could not be read or written. str() is the program's message with "
        "the path and the reason; the attributes path and reason hold these.",
        nullptr, nullptr);
    CalculationErrorType = PyErr_NewExceptionWithDoc(
        "fluvix.CalculationError",
        "A project was refused or could not be calculated: an entry to correct (title "
        "\"Input Error\") or a calculation that failed on valid entries (title \"Calculation "
        "Error\"). str() is the program's message; the attribute title names the kind.",
        nullptr, nullptr);
    SolveErrorType = PyErr_NewExceptionWithDoc(
        "fluvix.SolveError",
        "No value of the unknown carries the discharge at the depth, or the request does not "
        "fit the project (a depth not above 0, a flow it has not). str() is the program's "
        "message.",
        nullptr, nullptr);
    if (ProjectErrorType == nullptr || CalculationErrorType == nullptr ||
        SolveErrorType == nullptr) {
        // A null type means Python already has an error set, which this throw passes on.
        throw py::error_already_set();
    }
    M.add_object("ProjectError", py::handle(ProjectErrorType));
    M.add_object("CalculationError", py::handle(CalculationErrorType));
    M.add_object("SolveError", py::handle(SolveErrorType));
}

py::object OutcomeError(const CalcOutcome& Outcome, const std::string& Path) {
    if (Outcome.Kind == CalcFailureKind::File) {
        return ProjectError(Path, Outcome.Message.c_str(), Outcome.Detail);
    }
    py::object Error = py::handle(CalculationErrorType)(Outcome.Message);
    Error.attr("title") = Outcome.Title();
    return Error;
}

void RaiseOutcome(const CalcOutcome& Outcome, const std::string& Path) {
    Raise(OutcomeError(Outcome, Path));
}

void RaiseSolveError(const std::string& Message) {
    Raise(py::handle(SolveErrorType)(Message));
}

void RaiseWriteError(const std::string& Path, const std::string& Reason) {
    Raise(ProjectError(Path, Msg::WriteFileError, Reason));
}

} // namespace fluvix
