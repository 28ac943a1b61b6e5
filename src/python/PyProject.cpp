/*
 * Presents a project to Python as an object whose single values live in a ProjectData and whose
 * points and flows live in four Python lists. Two tables of member pointers drive the number
 * attributes, the pickled state and the check for finite values, so these agree on names and
 * fields. Python code may leave the lists unequal, too long or holding something other than
 * numbers. ToProjectData checks them and copies them into the 1-based arrays, and convert, write
 * and datum_elev go through it. Reading runs the other way: OpenProject fills a Workspace, and
 * FromProjectData makes the lists from its project.
 */
#include "python/PyProject.h"

#include "calculation/OpenProject.h"
#include "model/ProjectUnits.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileWriter.h"
#include "python/PyErrors.h"

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace fluvix {
namespace {

// Ties a Python attribute name to a member of ProjectData and its help text. The member pointer
// lets one loop read or write whichever field an entry names, as in P.Data.*F.Field.
struct NumberField {
    const char* Name;
    double ProjectData::*Field;
    const char* Doc;
};

// The real-valued fields in the order the project file stores them.
const NumberField NumberFields[] = {
    {"left_rough", &ProjectData::LeftRough,
     "Left overbank roughness: Manning n, Darcy f or height k in m, as rough_type says."},
    {"main_rough", &ProjectData::MainRough, "Main channel roughness (see left_rough)."},
    {"right_rough", &ProjectData::RightRough, "Right overbank roughness (see left_rough)."},
    {"left_bank_sta", &ProjectData::LeftBankSta,
     "Station of the left bank, m (user-defined sections)."},
    {"right_bank_sta", &ProjectData::RightBankSta,
     "Station of the right bank, m (user-defined sections)."},
    {"left_width", &ProjectData::LeftWidth,
     "Left overbank width, m (rectangular and trapezoidal sections)."},
    {"main_width", &ProjectData::MainWidth,
     "Main channel (bottom) width, m (rectangular and trapezoidal sections)."},
    {"right_width", &ProjectData::RightWidth,
     "Right overbank width, m (rectangular and trapezoidal sections)."},
    {"left_elev", &ProjectData::LeftElev,
     "Left overbank elevation, m (rectangular and trapezoidal sections)."},
    {"main_elev", &ProjectData::MainElev,
     "Main channel bed elevation, m (rectangular and trapezoidal sections)."},
    {"right_elev", &ProjectData::RightElev,
     "Right overbank elevation, m (rectangular and trapezoidal sections)."},
    {"left_side_slope", &ProjectData::LeftSideSlope,
     "Left side slope of the main channel, horizontal per 1 vertical (trapezoidal sections)."},
    {"right_side_slope", &ProjectData::RightSideSlope,
     "Right side slope of the main channel, horizontal per 1 vertical (trapezoidal sections)."},
    {"max_depth", &ProjectData::MaxDepth, "Maximum depth of the depth table and rating curve, m."},
    {"depth_inc", &ProjectData::DepthInc,
     "Depth increment of the depth table and rating curve, m."},
    {"channel_slope", &ProjectData::ChannelSlope, "Longitudinal bed slope, m/m."},
};
// Sizes and checks the pickled state. Adding, removing or moving an entry of NumberFields shifts
// every later position there, so states already pickled would be refused or land in the wrong
// attributes.
constexpr std::size_t NumberFieldCount = std::size(NumberFields);

// The fields of the single-channel shapes, which a project's state (its
// pickle) holds after the unit system, so that older states still load.
const NumberField ShapeFields[] = {
    {"diameter", &ProjectData::Diameter, "Diameter of a circular pipe, m."},
    {"box_width", &ProjectData::BoxWidth, "Width of a box culvert, m."},
    {"box_height", &ProjectData::BoxHeight, "Height of a box culvert up to its roof, m."},
    {"triangle_left_slope", &ProjectData::TriangleLeftSlope,
     "Left side slope of a triangular section, horizontal per 1 vertical."},
    {"triangle_right_slope", &ProjectData::TriangleRightSlope,
     "Right side slope of a triangular section, horizontal per 1 vertical."},
    {"parabola_top_width", &ProjectData::ParabolaTopWidth,
     "Top width of a parabolic section at parabola_depth, m."},
    {"parabola_depth", &ProjectData::ParabolaDepth,
     "The depth at which a parabolic section is parabola_top_width wide, m."},
    {"invert_elev", &ProjectData::InvertElev,
     "Invert elevation of a circular, box, triangular or parabolic section: its datum, m."},
};
// The full state length depends on this count, and FromState accepts only three lengths. After a
// field is added here, states of the present full length are refused unless FromState is taught
// that length too.
constexpr std::size_t ShapeFieldCount = std::size(ShapeFields);

// The value of a real number (a float, an int, a NumPy scalar); text and
// anything else without __float__ raise TypeError, naming the field.
double RealValue(py::handle Item, const char* What) {
    const double Value = PyFloat_AsDouble(Item.ptr());
    // PyFloat_AsDouble returns -1.0 on failure, but -1.0 is also an ordinary value, so only a
    // pending Python error tells the two apart. That error is cleared and replaced by a TypeError
    // naming the field, whatever __float__ itself raised. NaN and infinities pass.
    if (Value == -1.0 && PyErr_Occurred()) {
        PyErr_Clear();
        throw py::type_error(
            std::string(What) + " must hold real numbers, not " +
            py::str(py::type::handle_of(Item).attr("__name__")).cast<std::string>());
    }
    return Value;
}

// A list of floats from any iterable of real numbers.
py::list Numbers(py::handle Values, const char* What) {
    // The list is always a new one, so a project never shares the sequence assigned to it. A bad
    // item raises before the setter stores anything, which leaves the old list in place.
    py::list Out;
    for (py::handle Item : Values) {
        Out.append(RealValue(Item, What));
    }
    return Out;
}

// The numbers of one of the project's lists, read by index with its length
// taken afresh each time: an item's __float__ may lengthen or shorten this
// list or another, and nothing is checked or copied until all are read.
std::vector<double> ListValues(const py::list& List, const char* What) {
    std::vector<double> Values;
    for (Py_ssize_t I = 0; I < PyList_GET_SIZE(List.ptr()); ++I) {
        // Held while it converts, in case it takes itself out of the list.
        const auto Item = py::reinterpret_borrow<py::object>(PyList_GET_ITEM(List.ptr(), I));
        Values.push_back(RealValue(Item, What));
    }
    return Values;
}

// Copies Values into Array[1..]; returns the count, which the caller checked.
template <int Capacity>
std::int16_t FillArray(Array1<double, Capacity>& Array, const std::vector<double>& Values) {
    int I = 0;
    for (const double Value : Values) {
        Array[++I] = Value;
    }
    return static_cast<std::int16_t>(I);
}

// Lengths are compared first, so the capacity test on First covers Second as well. Unit is a
// singular noun that the second message makes plural: 3 stations and 2 elevations give "station
// has 3 values and elevation 2; every point needs both".
void CheckPair(const std::vector<double>& First, const std::vector<double>& Second,
               const char* FirstName, const char* SecondName, std::size_t Capacity,
               const char* Unit) {
    if (First.size() != Second.size()) {
        throw py::value_error(std::string(FirstName) + " has " + std::to_string(First.size()) +
                              " values and " + SecondName + " " + std::to_string(Second.size()) +
                              "; every " + Unit + " needs both");
    }
    if (First.size() > Capacity) {
        throw py::value_error("a project holds at most " + std::to_string(Capacity) + " " + Unit +
                              "s, not " + std::to_string(First.size()));
    }
}

// A whole number (an int or an enumeration value); 2.5 or "2" raise TypeError.
long WholeNumber(py::handle Value, const char* What) {
    PyObject* Index = PyNumber_Index(Value.ptr());
    if (Index == nullptr) {
        PyErr_Clear();
        throw py::type_error(
            std::string(What) + " must be a whole number, not " +
            py::str(py::type::handle_of(Value).attr("__name__")).cast<std::string>());
    }
    // A number too large for a long makes PyLong_AsLong set an OverflowError, which is passed on
    // below. Index is released before that check, so the throw cannot leak it.
    const long Number = PyLong_AsLong(Index);
    Py_DECREF(Index);
    if (PyErr_Occurred()) {
        throw py::error_already_set();
    }
    return Number;
}

ChannelShape ShapeOf(py::handle Value) {
    const long Shape = WholeNumber(Value, "shape");
    // The range is tested on the long, before the cast, because the cast would accept any number
    // and later code would meet a shape that does not exist.
    if (Shape < 1 || Shape > ShapeCount) {
        throw py::value_error("shape must be 1 to 7 (a ChannelShape), not " +
                              std::to_string(Shape));
    }
    return static_cast<ChannelShape>(Shape);
}

UnitSystem UnitsOf(py::handle Value) {
    // Only a str is looked up. Any other type ends as an empty Units, just like an unknown name,
    // so units = 1 raises the same ValueError, with the value's repr in it.
    const std::optional<UnitSystem> Units =
        py::isinstance<py::str>(Value) ? UnitSystemNamed(Value.cast<std::string>()) : std::nullopt;
    if (!Units) {
        throw py::value_error("units must be \"SI\" or \"US\", not " +
                              py::repr(Value).cast<std::string>());
    }
    return *Units;
}

RoughnessType RoughTypeOf(py::handle Value) {
    const long Type = WholeNumber(Value, "rough_type");
    // Roughness types count from 0, unlike shapes, so 0 is valid here and 3 is refused.
    if (Type < 0 || Type > 2) {
        throw py::value_error("rough_type must be 0, 1 or 2 (a RoughnessType), not " +
                              std::to_string(Type));
    }
    return static_cast<RoughnessType>(Type);
}

// ResetProject works on an AppState as well as the project; the one made here serves only that
// call and is dropped.
PyProject NewProject() {
    ProjectData Data;
    AppState App;
    ResetProject(Data, App);
    return FromProjectData(Data);
}

// A new list with the same items (py::list of a list would share it).
py::list CopiedList(const py::list& List) {
    return List.attr("copy")();
}

// Copying a PyProject copies only references to its four lists, so each is replaced by a list of
// its own. Without that, an append to the copy would also change the original.
PyProject CopyOf(const PyProject& P) {
    PyProject Copy = P;
    Copy.Station = CopiedList(P.Station);
    Copy.Elevation = CopiedList(P.Elevation);
    Copy.Discharge = CopiedList(P.Discharge);
    Copy.TailwaterElev = CopiedList(P.TailwaterElev);
    return Copy;
}

// The flat tuple that pickle stores and __eq__ compares: 3 leading fields, 16 numbers, 4 lists,
// the unit system and 8 shape fields, 32 entries in all. The enumerations go in as plain ints,
// which the setters take back through their range checks.
py::tuple State(const PyProject& P) {
    py::tuple S(3 + NumberFieldCount + 4 + 1 + ShapeFieldCount);
    std::size_t I = 0;
    S[I++] = P.Data.Description;
    S[I++] = static_cast<int>(P.Data.Shape);
    S[I++] = static_cast<int>(P.Data.RoughType);
    for (const NumberField& F : NumberFields) {
        S[I++] = P.Data.*F.Field;
    }
    // The lists are copied so that a state already taken does not change when the project is
    // edited afterwards.
    for (const py::list* L : {&P.Station, &P.Elevation, &P.Discharge, &P.TailwaterElev}) {
        S[I++] = CopiedList(*L);
    }
    S[I++] = UnitSystemName(P.Data.Units);
    for (const NumberField& F : ShapeFields) {
        S[I++] = P.Data.*F.Field;
    }
    return S;
}

// The attributes of a Project's state, in the order State gives them.
std::vector<const char*> StateFields() {
    std::vector<const char*> Names{"description", "shape", "rough_type"};
    for (const NumberField& F : NumberFields) {
        Names.push_back(F.Name);
    }
    for (const char* List : {"station", "elevation", "discharge", "tailwater_elev"}) {
        Names.push_back(List);
    }
    Names.push_back("units");
    for (const NumberField& F : ShapeFields) {
        Names.push_back(F.Name);
    }
    return Names;
}

// A pickled Project is made as Project(**fields) makes one, each value set
// through its attribute's checks. A state without the unit system is of a
// project pickled before it had one: SI; one without the shape fields, of a
// project before the single-channel shapes.
PyProject FromState(const py::tuple& S) {
    const std::vector<const char*> Names = StateFields();
    // The accepted lengths are 23 (up to the lists), 24 (with units) and 32 (everything). Fields
    // that a shorter state lacks keep the values NewProject gave them, since the loop below runs
    // to the end of S, not of Names.
    const std::size_t Base = 3 + NumberFieldCount + 4;
    if (S.size() != Base && S.size() != Base + 1 && S.size() != Names.size()) {
        throw py::value_error("not the state of a fluvix.Project");
    }
    // Wrapped as a Python object because the checks sit in the property setters, which run only
    // when an attribute is assigned through Python.
    py::object P = py::cast(NewProject());
    for (std::size_t I = 0; I < S.size(); ++I) {
        P.attr(Names[I]) = S[I];
    }
    return CopyOf(P.cast<const PyProject&>());
}

// The first field, or list item as field[index], that holds NaN or an
// infinity, which a project file cannot hold; empty when there is none.
std::string NonFiniteField(const PyProject& P) {
    // Every field counts, even one the current shape does not use: a NaN left in diameter is
    // reported for a rectangular section too. Both tables are searched before the lists.
    for (const std::span<const NumberField> Fields :
         {std::span<const NumberField>(NumberFields), std::span<const NumberField>(ShapeFields)}) {
        for (const NumberField& F : Fields) {
            if (!std::isfinite(P.Data.*F.Field)) {
                return F.Name;
            }
        }
    }
    const std::pair<const char*, const py::list*> Lists[] = {{"station", &P.Station},
                                                             {"elevation", &P.Elevation},
                                                             {"discharge", &P.Discharge},
                                                             {"tailwater_elev", &P.TailwaterElev}};
    for (const auto& [Name, List] : Lists) {
        const std::vector<double> Values = ListValues(*List, Name);
        for (std::size_t I = 0; I < Values.size(); ++I) {
            if (!std::isfinite(Values[I])) {
                // The index is the Python one, counted from 0, so an infinity in the second
                // discharge gives discharge[1] although the project's array holds it at 2.
                return std::string(Name) + "[" + std::to_string(I) + "]";
            }
        }
    }
    return {};
}

// Which runs from 0 to 3 and is used as an index without a check. The order must match the table
// of list names in BindProject. The reference lets a caller replace the project's list by
// assignment.
py::list& ListField(PyProject& P, int Which) {
    py::list* Lists[] = {&P.Station, &P.Elevation, &P.Discharge, &P.TailwaterElev};
    return *Lists[Which];
}

} // namespace

ProjectData ToProjectData(const PyProject& P) {
    const std::vector<double> Station = ListValues(P.Station, "station");
    const std::vector<double> Elevation = ListValues(P.Elevation, "elevation");
    const std::vector<double> Discharge = ListValues(P.Discharge, "discharge");
    const std::vector<double> TailwaterElev = ListValues(P.TailwaterElev, "tailwater_elev");
    // The checks look at the vectors, not at the Python lists, so the lengths tested are exactly
    // those FillArray copies, and the fixed arrays cannot be overrun.
    CheckPair(Station, Elevation, "station", "elevation", MaxPoints, "point");
    CheckPair(Discharge, TailwaterElev, "discharge", "tailwater_elev", MaxFlows, "flow");
    ProjectData Data = P.Data;
    // P.Data may still carry the arrays it was made with. They are cleared first, so a project
    // read with 10 points and cut to 3 keeps nothing of entries 4 to 10.
    Data.Station = {};
    Data.Elevation = {};
    Data.Discharge = {};
    Data.TailwaterElev = {};
    // The counts come from Station and Discharge alone, because CheckPair has already made sure
    // that their partners are equally long.
    Data.PointCount = FillArray(Data.Station, Station);
    FillArray(Data.Elevation, Elevation);
    Data.FlowCount = FillArray(Data.Discharge, Discharge);
    FillArray(Data.TailwaterElev, TailwaterElev);
    return Data;
}

PyProject FromProjectData(const ProjectData& Data) {
    PyProject P;
    // Data brings its own arrays and counts along, but from here on the lists decide:
    // ToProjectData rebuilds both from them.
    P.Data = Data;
    // The arrays start at 1, so Station[1] becomes item 0 of the list. A count of 0 leaves the
    // lists empty.
    for (int I = 1; I <= Data.PointCount; ++I) {
        P.Station.append(Data.Station[I]);
        P.Elevation.append(Data.Elevation[I]);
    }
    for (int I = 1; I <= Data.FlowCount; ++I) {
        P.Discharge.append(Data.Discharge[I]);
        P.TailwaterElev.append(Data.TailwaterElev[I]);
    }
    return P;
}

std::string PathText(py::handle Path) {
    // The bytes the file system takes, as open() has them: a str is encoded
    // as the file system encodes names, so non-UTF-8 names come through.
    const py::bytes Bytes = py::module_::import("os").attr("fsencode")(Path);
    std::string Text = Bytes;
    if (Text.find('\0') != std::string::npos) {
        throw py::value_error("embedded null byte");
    }
    return Text;
}

py::str PathName(const std::string& Path) {
    return py::module_::import("os").attr("fsdecode")(py::bytes(Path));
}

void BindProject(py::module_& M) {
    // The enumerations are registered before the class so that pybind11 knows their Python names
    // when it writes the signatures of the properties that return them.
    py::enum_<ChannelShape>(M, "ChannelShape", py::arithmetic(), "The shape of the cross-section.")
        .value("Rectangular", ChannelShape::Rectangular)
        .value("Trapezoidal", ChannelShape::Trapezoidal)
        .value("UserDefined", ChannelShape::UserDefined)
        .value("Circular", ChannelShape::Circular)
        .value("Box", ChannelShape::Box)
        .value("Triangular", ChannelShape::Triangular)
        .value("Parabolic", ChannelShape::Parabolic);
    py::enum_<RoughnessType>(M, "RoughnessType", py::arithmetic(),
                             "What the three roughness values mean.")
        .value("Manning", RoughnessType::Manning)
        .value("Darcy", RoughnessType::Darcy)
        .value("Height", RoughnessType::Height);

    py::class_<PyProject> Class(M, "Project", R"(Every input of one project.

Project() is a new, empty project; keyword arguments set attributes, as in
Project(description="Mill race", shape=ChannelShape.Trapezoidal).
fluvix.read_project(path) reads one from a project file. The points are the
lists station and elevation (m, or ft in a US project), the flows the lists
discharge (cms, or cfs) and tailwater_elev (m, or ft); edit them in place or assign new sequences. Fields a
shape does not use keep their values, but the project file stores only those
of its shape.)");
    const py::object PropertyType = py::module_::import("builtins").attr("property");
    Class.def(py::init([PropertyType](const py::kwargs& Fields) {
                  // The new project is wrapped as a Python object so that each keyword is assigned
                  // through its property, with the same checks as p.shape = 4. The finished value
                  // is then copied out as the object under construction.
                  py::object P = py::cast(NewProject());
                  for (const auto& [Name, Value] : Fields) {
                      const std::string Key = Name.cast<std::string>();
                      const py::object Class = P.attr("__class__");
                      // hasattr alone would let a method such as copy pass for a field, so the
                      // attribute must also be a property. It is looked up on the class, since the
                      // instance would give the property's value. A read-only property such as
                      // point_count passes this test, and the assignment below then raises
                      // AttributeError.
                      if (!py::hasattr(Class, Key.c_str()) ||
                          !py::isinstance(Class.attr(Key.c_str()), PropertyType)) {
                          throw py::type_error("Project() has no field '" + Key + "'");
                      }
                      P.attr(Key.c_str()) = Value;
                  }
                  return CopyOf(P.cast<const PyProject&>());
              }),
              "A new, empty project with the given fields set.");
    // The text is taken as it is, a double quote included; write is the method that refuses one.
    Class.def_property(
        "description", [](const PyProject& P) { return P.Data.Description; },
        [](PyProject& P, std::string Text) { P.Data.Description = std::move(Text); },
        "Project description, one line.");
    // The setter takes a bare handle because pybind11 would not convert a plain int to a
    // ChannelShape parameter; this way ShapeOf sees both.
    Class.def_property(
        "shape", [](const PyProject& P) { return P.Data.Shape; },
        [](PyProject& P, py::handle V) { P.Data.Shape = ShapeOf(V); },
        "Section shape: a ChannelShape (or 1 to 7).");
    Class.def_property_readonly(
        "shape_name", [](const PyProject& P) { return ShapeTitle(P.Data.Shape); },
        "The title of the shape: \"Rectangular\", \"Trapezoidal\", \"User Defined\", "
        "\"Circular\", \"Box\", \"Triangular\" or \"Parabolic\".");
    Class.def_property(
        "units", [](const PyProject& P) { return UnitSystemName(P.Data.Units); },
        [](PyProject& P, py::handle V) { P.Data.Units = UnitsOf(V); },
        "The units of every value: \"SI\" (m, cms) or \"US\" (ft, cfs, and a roughness "
        "height k in ft). Setting it relabels the values as they are; convert() converts "
        "them. Results are in the project's units.");
    Class.def(
        "convert",
        [](PyProject& P, py::handle To) {
            // The converted project is worked out apart from P. Lists that do not fit together or
            // an unknown unit name raise here, before anything in P has changed.
            PyProject Converted = FromProjectData(ProjectInUnits(ToProjectData(P), UnitsOf(To)));
            P.Data = Converted.Data;
            // The lists keep their identity, so a name bound to one sees the new values.
            for (int I = 0; I < 4; ++I) {
                py::list& List = ListField(P, I);
                List.attr("__setitem__")(py::slice(0, py::len(List), 1), ListField(Converted, I));
            }
        },
        py::arg("units"),
        R"(Converts every stored value into units ("SI" or "US") in place, as
fluvix-cli convert does: stations, elevations, widths, depths, discharges,
tailwaters and a roughness height k; n, f and the slopes keep their numbers.)");
    Class.def_property(
        "rough_type", [](const PyProject& P) { return P.Data.RoughType; },
        [](PyProject& P, py::handle V) { P.Data.RoughType = RoughTypeOf(V); },
        "What the roughness values mean: a RoughnessType (or 0, 1, 2).");
    // The parameter is generic because the two tables are arrays of different lengths.
    const auto DefineNumbers = [&Class](const auto& Fields) {
        for (const NumberField& F : Fields) {
            // The member pointer is captured by value, as the accessors are called long after this
            // loop has ended.
            const auto Field = F.Field;
            // The double parameter makes pybind11 refuse text. NaN and infinities get through the
            // setter, and write refuses them later.
            Class.def_property(
                F.Name, [Field](const PyProject& P) { return P.Data.*Field; },
                [Field](PyProject& P, double V) { P.Data.*Field = V; }, F.Doc);
        }
    };
    DefineNumbers(NumberFields);
    DefineNumbers(ShapeFields);
    // In the order of ListField: the index of the loop below picks the name and help text here and
    // the list there.
    const struct {
        const char* Name;
        const char* Doc;
    } Lists[] = {
        {"station", "Stations of the user-defined points, m; as long as elevation."},
        {"elevation", "Elevations of the user-defined points, m; as long as station."},
        {"discharge", "Discharge of each flow, cms; as long as tailwater_elev."},
        {"tailwater_elev", "Tailwater elevation of each flow, m; as long as discharge."},
    };
    for (int I = 0; I < 4; ++I) {
        // Points to a string literal, so the setter can keep it after the local table is gone.
        const char* Name = Lists[I].Name;
        // The getter hands out the list object itself, so p.station.append(1.5) edits the project.
        // Items put in that way are not checked until ToProjectData reads them, whereas an
        // assigned sequence is converted to floats at once.
        Class.def_property(
            Name, [I](PyProject& P) { return ListField(P, I); },
            [I, Name](PyProject& P, py::handle V) { ListField(P, I) = Numbers(V, Name); },
            Lists[I].Doc);
    }
    // Taken from the list, because the count inside Data does not follow edits made to the list.
    Class.def_property_readonly(
        "point_count", [](const PyProject& P) { return P.Station.size(); },
        "Number of user-defined points: the length of station.");
    Class.def_property_readonly(
        "flow_count", [](const PyProject& P) { return P.Discharge.size(); },
        "Number of flows: the length of discharge.");
    // Needs lists that pass ToProjectData, so reading this attribute raises ValueError while
    // station and elevation differ in length, whatever the shape.
    Class.def_property_readonly(
        "datum_elev", [](const PyProject& P) { return DatumElev(ToProjectData(P)); },
        "The elevation depths are measured from: the lowest point of a user-defined section, "
        "the invert of a circular, box, triangular or parabolic one, the main channel bed "
        "otherwise.");
    Class.def(
        "write",
        [](const PyProject& P, py::handle Path) {
            const std::string File = PathText(Path);
            // Everything that can refuse the project comes before WriteProjectFile, so a refusal
            // leaves a file at the path untouched. Lists that do not fit raise ValueError or
            // TypeError here; a quote or a number that is not finite raises ProjectError below.
            const ProjectData Data = ToProjectData(P);
            if (Data.Description.find('"') != std::string::npos) {
                RaiseWriteError(File, "the description holds a double quote");
            }
            if (const std::string Field = NonFiniteField(P); !Field.empty()) {
                RaiseWriteError(File, Field + " is not a finite number");
            }
            if (std::string Error; !WriteProjectFile(File, Data, Error)) {
                RaiseWriteError(File, Error);
            }
        },
        py::arg("path"),
        R"(Writes the project file at path, replacing a file there only once the new
one is complete; a device or FIFO there is written into, never replaced.
Raises ProjectError when it cannot be written, its reason that of the file
system ("No space left on device") or the field that holds NaN or an
infinity ("discharge[1] is not a finite number"), which a project file
cannot hold.)");
    Class.def("copy", &CopyOf, "A copy with lists of its own.");
    Class.def("__copy__", &CopyOf);
    // copy.deepcopy passes its memo dictionary as the second argument, so the method has to accept
    // one.
    Class.def("__deepcopy__", [](const PyProject& P, py::handle) { return CopyOf(P); });
    Class.def(py::pickle(&State, &FromState));
    Class.def(
        "__eq__",
        [](const PyProject& A, py::handle B) {
            // Python's own equality decides, so a list item 2 equals 2.0. Any other type gives
            // False, not an error. A NaN in a number field makes a project unequal even to itself,
            // because State makes a new float for each side.
            return py::isinstance<PyProject>(B) &&
                   State(A).equal(State(B.cast<const PyProject&>()));
        },
        "Projects are equal when every field and list is.");
    // Projects can change and compare by value, so a hash could go stale inside a set or dict.
    // With None here, hash() raises TypeError.
    Class.attr("__hash__") = py::none();
    Class.def("__repr__", [](const PyProject& P) {
        return "<fluvix.Project " + py::repr(py::str(P.Data.Description)).cast<std::string>() +
               ", " + ShapeTitle(P.Data.Shape) + ", " + std::to_string(P.Station.size()) +
               " points, " + std::to_string(P.Discharge.size()) + " flows>";
    });

    M.def(
        "read_project",
        [](py::handle Path) {
            const std::string File = PathText(Path);
            // Needed only until the project is copied out below; the unique_ptr also frees it when
            // RaiseOutcome throws.
            auto W = std::make_unique<Workspace>();
            const CalcOutcome Outcome = OpenProject(*W, File);
            if (!Outcome.Ok) {
                RaiseOutcome(Outcome, File);
            }
            return FromProjectData(W->Project);
        },
        py::arg("path"),
        R"(Reads the project file at path (str or os.PathLike) into a Project.

Raises ProjectError with the program's message and the reason, as in
"river.fvx: Error reading from the selected file: line 7: the discharge of
flow 2 is not a number".)");
}

} // namespace fluvix
