/*
 * Supplies the program's wording as C string constants: some are whole messages, many are pieces
 * that calling code joins with numbers and names at run time. A blank at either end of a piece is
 * part of the text and sits where the next piece or number goes, so trimming one runs two words
 * together. Start, Middle and End mark the place of a piece in its sentence. Limits quoted in a
 * text are typed digits and do not follow a limit changed elsewhere. A few pieces hold the same
 * text under different names, so an edit to one leaves its twin as it was.
 */
#pragma once

// Every message text and title the program shows, in one place, so the
// windows, the batch tool and the tests compare identical bytes.
namespace fluvix::Msg {

// Being inline, each constant is one object shared by the source files that include this header.
// Each is a char pointer, so == between two of them compares addresses and + cannot join them;
// wrap one side in std::string or std::string_view first.
inline constexpr const char* AppTitle = "Fluvix";
inline constexpr const char* InputErrorTitle = "Input Error";
inline constexpr const char* FileErrorTitle = "File Error";
inline constexpr const char* WarningTitle = "Fluvix - Warning";
inline constexpr const char* CalcErrorTitle = "Calculation Error";

inline constexpr const char* ReadFileError = "Error reading from the selected file";
inline constexpr const char* WriteFileError = "Error writing to the selected file";

// Why a project file could not be read: "line N: " and a field's name before
// a reason, or a reason alone.
inline constexpr const char* ReadLinePrefix = "line ";
inline constexpr const char* ReadNotANumber = " is not a number";
// The text stops before the range, which the caller appends with its own numbers, for example "1
// to 5".
inline constexpr const char* ReadNotWhole = " is not a whole number from ";
inline constexpr const char* ReadNoClosingQuote = " has no closing quote";
inline constexpr const char* ReadTextAfterQuote = " is followed by text after its closing quote";
// Here the order is reversed: the field's name comes after the piece, as in "the file ends before
// the diameter". The Field texts therefore carry no leading blank and begin in lower case.
inline constexpr const char* ReadEndsBefore = "the file ends before ";
inline constexpr const char* ReadEmpty = "the file is empty";
// This limit and the one for flows stand inside the text. The 160 also appears in DepthTableFailed
// as the main channel's capacity, so a change of the limit touches both texts.
inline constexpr const char* ReadTooManyPoints = "more than 160 points";
inline constexpr const char* ReadTooManyFlows = "more than 5 flows";
// The declared count follows, as in "more flow lines than the flow count of 3". It differs from
// ReadTooManyFlows, which speaks of the fixed limit of 5 and not of the count the file itself
// gives.
inline constexpr const char* ReadFlowsBeyondCount = "more flow lines than the flow count of ";
inline constexpr const char* ReadAfterUnits = "text after the unit system record";
// The fields as read-error reasons name them; "of point 3", "of flow 2" follow
// the names of the repeated ones.
inline constexpr const char* FieldDescription = "the description";
// Names without a number end without a blank, since the reasons that follow them bring their own.
inline constexpr const char* FieldShape = "the shape";
inline constexpr const char* FieldLeftRough = "the left overbank roughness";
inline constexpr const char* FieldMainRough = "the main channel roughness";
inline constexpr const char* FieldRightRough = "the right overbank roughness";
inline constexpr const char* FieldRoughType = "the roughness type";
inline constexpr const char* FieldPointCount = "the point count";
inline constexpr const char* FieldLeftBank = "the left bank station";
inline constexpr const char* FieldRightBank = "the right bank station";
// A point number follows directly, hence the blank at the end: "the station of point 3 is not a
// number". The elevation, discharge and tailwater names are built the same way.
inline constexpr const char* FieldStation = "the station of point ";
inline constexpr const char* FieldElevation = "the elevation of point ";
inline constexpr const char* FieldLeftWidth = "the left overbank width";
inline constexpr const char* FieldMainWidth = "the main channel width";
inline constexpr const char* FieldRightWidth = "the right overbank width";
inline constexpr const char* FieldLeftElev = "the left overbank elevation";
inline constexpr const char* FieldMainElev = "the main channel elevation";
inline constexpr const char* FieldRightElev = "the right overbank elevation";
inline constexpr const char* FieldLeftSideSlope = "the left side slope";
inline constexpr const char* FieldRightSideSlope = "the right side slope";
inline constexpr const char* FieldDiameter = "the diameter";
inline constexpr const char* FieldBoxWidth = "the box width";
inline constexpr const char* FieldBoxHeight = "the box height";
inline constexpr const char* FieldTopWidth = "the top width";
inline constexpr const char* FieldTopWidthDepth = "the depth at the top width";
inline constexpr const char* FieldInvertElev = "the invert elevation";
inline constexpr const char* FieldMaxDepth = "the maximum depth";
inline constexpr const char* FieldDepthInc = "the depth increment";
inline constexpr const char* FieldSlope = "the channel slope";
inline constexpr const char* FieldFlowCount = "the flow count";
inline constexpr const char* FieldDischarge = "the discharge of flow ";
inline constexpr const char* FieldTailwater = "the tailwater elevation of flow ";
inline constexpr const char* FieldUnits = "the unit system";
inline constexpr const char* ReadNotUnits = " is not SI or US";
// Like ReadEmpty, this is a reason that needs no field name. A directory or a device is an example
// of what is not a regular file.
inline constexpr const char* ReadNotRegular = "not a regular file";
// Three pieces around two numbers, the file's size and then the limit: with 900 and 500 they read
// "the file is 900 bytes, more than the 500 a project file may have".
inline constexpr const char* ReadTooLargeStart = "the file is ";
inline constexpr const char* ReadTooLargeMiddle = " bytes, more than the ";
inline constexpr const char* ReadTooLargeEnd = " a project file may have";
// This pair takes only the limit, for a message that does not give the file's actual size: "the
// file is larger than the 500 bytes a project file may have".
inline constexpr const char* ReadLargerThan = "the file is larger than the ";
inline constexpr const char* ReadLargerThanEnd = " bytes a project file may have";

// Project form
inline constexpr const char* UnitsTitle = "Units";
// The constant is named after the target system, while the sentence names the present system
// first. Swapping the two questions would announce the opposite conversion.
inline constexpr const char* ConvertToUSQuestion =
    "Convert every value of the project from SI (m, cms) to US customary units (ft, cfs)?";
inline constexpr const char* ConvertToSIQuestion =
    "Convert every value of the project from US customary units (ft, cfs) to SI (m, cms)?";
inline constexpr const char* BadDescription = "Entry for Project Description is invalid";
inline constexpr const char* BadShape = "Entry for Channel Shape is invalid";
inline constexpr const char* BadMaxDepth = "Entry for Maximum Depth is not a number";
inline constexpr const char* BadDepthInc = "Entry for Depth Increment is not a number";
inline constexpr const char* BadSlope = "Entry for Channel Slope is not a number";

// Cross-section properties window
inline constexpr const char* PropErrorTitle = "Prop Error";
inline constexpr const char* PropSizingError = "Error during sizing";
inline constexpr const char* PropFillingError = "Error during filling";

// Geometry dialogs (the main channel's elevation and roughness say "Overbank"
// there; the user-defined dialog's main roughness says "Channel").
inline constexpr const char* BadLeftWidth = "Entry for Left Overbank Width is not a number";
inline constexpr const char* BadLeftElev = "Entry for Left Overbank Elevation is not a number";
inline constexpr const char* BadLeftRough = "Entry for Left Overbank Roughness is not a number";
inline constexpr const char* BadRightWidth = "Entry for Right Overbank Width is not a number";
inline constexpr const char* BadRightElev = "Entry for Right Overbank Elevation is not a number";
inline constexpr const char* BadRightRough = "Entry for Right Overbank Roughness is not a number";
inline constexpr const char* BadMainWidth = "Entry for Main Channel Width is not a number";
inline constexpr const char* BadMainOverbankElev =
    "Entry for Main Overbank Elevation is not a number";
inline constexpr const char* BadMainOverbankRough =
    "Entry for Main Overbank Roughness is not a number";
inline constexpr const char* BadLeftSideSlope = "Entry for Left Sideslope is not a number";
inline constexpr const char* BadRightSideSlope = "Entry for Right Sideslope is not a number";

// The single-channel dialogs: each dimension box, the invert and the roughness.
inline constexpr const char* BadDiameter = "Entry for Diameter is not a number";
inline constexpr const char* BadBoxWidth = "Entry for Width is not a number";
inline constexpr const char* BadBoxHeight = "Entry for Height is not a number";
inline constexpr const char* BadTopWidth = "Entry for Top Width is not a number";
inline constexpr const char* BadReferenceDepth = "Entry for Depth at Top Width is not a number";
inline constexpr const char* BadInvertElev = "Entry for Invert Elevation is not a number";
// These range texts differ from the "is not a number" texts above them: the box holds a readable
// number that the shape cannot use. Zero is refused for the dimensions, while a single side slope
// may be zero.
inline constexpr const char* DiameterNotPositive = "Entry for Diameter must be greater than zero";
inline constexpr const char* BoxWidthNotPositive = "Entry for Width must be greater than zero";
inline constexpr const char* BoxHeightNotPositive = "Entry for Height must be greater than zero";
inline constexpr const char* TopWidthNotPositive = "Entry for Top Width must be greater than zero";
inline constexpr const char* ReferenceDepthNotPositive =
    "Entry for Depth at Top Width must be greater than zero";
inline constexpr const char* LeftSideSlopeNegative =
    "Entry for Left Sideslope must not be negative";
inline constexpr const char* RightSideSlopeNegative =
    "Entry for Right Sideslope must not be negative";
// One slope of zero makes one vertical side. Zero on both sides of a section without a bottom
// width would leave two walls on the same line and no flow area.
inline constexpr const char* SideSlopesBothZero =
    "Entries for Left and Right Sideslope must not both be zero";

// Boundary dialog rows: the start, the row number after a blank (" 3"), the end.
inline constexpr const char* BadDischargeRow = "Entry for Discharge # ";
inline constexpr const char* BadTailwaterRow = "Entry for TW Elevation # ";
inline constexpr const char* RowNotANumber = " is not a number";

// User-defined geometry dialog: the grid rows as the boundary rows, then its boxes.
inline constexpr const char* BadStationRow = "Entry for Station # ";
inline constexpr const char* BadElevationRow = "Entry for Elevation # ";
inline constexpr const char* BadMainChannelRough =
    "Entry for Main Channel Roughness is not a number";
inline constexpr const char* BadLeftBank = "Entry for Left Bank Station is not a number";
inline constexpr const char* BadRightBank = "Entry for Right Bank Station is not a number";
inline constexpr const char* TooManyPoints = "The maximum number of points has been exceeded!";
// The two lines are separated by a carriage return alone.
inline constexpr const char* ImportQuestion =
    "This will replace the current data with data from the clipboard.\rDo you wish to continue?";

// Ranges the resistance laws need, checked before a calculation.
inline constexpr const char* LeftRoughNotPositive =
    "Entry for Left Overbank Roughness must be greater than 0";
// This says "Main Channel" where the geometry dialogs' BadMainOverbankRough says "Main Overbank"
// for the same value, so the two texts cannot be searched for by a common name.
inline constexpr const char* MainRoughNotPositive =
    "Entry for Main Channel Roughness must be greater than 0";
inline constexpr const char* RightRoughNotPositive =
    "Entry for Right Overbank Roughness must be greater than 0";
inline constexpr const char* SlopeNotPositive = "Entry for Channel Slope must be greater than zero";
// Zero passes this wording on purpose of the data model: an absent overbank is stored with a width
// of 0, so only values below 0 are refused.
inline constexpr const char* LeftWidthNegative =
    "Entry for Left Overbank Width must not be negative";
inline constexpr const char* MainWidthNegative =
    "Entry for Main Channel Width must not be negative";
inline constexpr const char* RightWidthNegative =
    "Entry for Right Overbank Width must not be negative";
// Equal elevations are allowed, which gives an overbank level with the channel bed.
inline constexpr const char* LeftElevBelowMain =
    "Entry for Left Overbank Elevation must not be below the Main Channel Elevation";
inline constexpr const char* RightElevBelowMain =
    "Entry for Right Overbank Elevation must not be below the Main Channel Elevation";
// A used flow row: the boundary dialog's row start, the row number after a blank, this end.
inline constexpr const char* RowNotPositive = " must be greater than 0";
inline constexpr const char* TooFewPoints =
    "Entry for User Defined Geometry must have at least 2 points";
// Then the point's number, this middle, the number of the point before it and this end.
inline constexpr const char* StationDecreasesStart = "Entry for Station of point ";
inline constexpr const char* StationDecreasesMiddle = " is less than the Station of point ";
inline constexpr const char* StationDecreasesEnd =
    ": stations must not decrease from left to right (equal stations make a vertical wall)";

// A closed conduit runs part full only: the maximum depth, each flow's
// discharge and tailwater stay below its crown. The numbers follow the starts
// ("below the crown of the conduit at 1.200 m", in the project's units), the
// row numbers as above.
inline constexpr const char* MaxDepthAtCrown =
    "Entry for Maximum Depth must be below the crown of the conduit at ";
// This and the next two pieces follow a boundary row's start and number, and end just before the
// figure they quote: "Entry for Discharge #  2 is more than the conduit carries part full; its
// capacity is 3.100 cms".
inline constexpr const char* AboveCapacity =
    " is more than the conduit carries part full; its capacity is ";
// Critical depth can lie above a conduit's top. In a box 1 m high carrying 4 m²/s per metre of
// width it is (16 / 9.81)^(1/3) = 1.18 m, so the flow is still supercritical when the water
// reaches the crown.
inline constexpr const char* SupercriticalAtCrown =
    " is still supercritical at the crown of the conduit; it has no critical depth below ";
// The figure here is an elevation, whereas MaxDepthAtCrown quotes a depth. For a conduit 1.2 m
// high with its invert at 10 m, the crown is at 11.2 here and at 1.2 there.
inline constexpr const char* TailwaterAboveCrown =
    " is above the crown of the conduit at elevation ";

// What a calculation assumed without a word. Each flow's warning begins
// "Flow N: "; the depths follow in the project's length unit.
inline constexpr const char* TailwaterBelowCriticalStart = "the tailwater depth ";
inline constexpr const char* TailwaterBelowCriticalMiddle = " lies below critical depth ";
inline constexpr const char* TailwaterBelowCriticalEnd =
    "; the profile starts at critical depth instead.";
// Either of these two starts goes with the shared middle and end, so a change to the middle alters
// both the normal depth and the tailwater warning.
inline constexpr const char* NormalAboveTableStart = "the normal depth ";
inline constexpr const char* TailwaterAboveTableStart = "the tailwater depth ";
inline constexpr const char* AboveTableMiddle = " lies above the depth table's last row, ";
inline constexpr const char* AboveTableEnd =
    "; the section plot and the rating table do not show it.";
// The depth goes after the start, then one of the three ground point names after the middle, then
// the end: "the water, 3.2 m deep, rises above the first ground point; vertical walls above the
// end points hold it."
inline constexpr const char* AboveEndPointStart = "the water, ";
inline constexpr const char* AboveEndPointMiddle = " deep, rises above the ";
inline constexpr const char* AboveFirstPoint = "first ground point";
inline constexpr const char* AboveLastPoint = "last ground point";
inline constexpr const char* AboveBothPoints = "first and the last ground point";
inline constexpr const char* AboveEndPointEnd = "; vertical walls above the end points hold it.";
// The second number is the section's height from lowest to highest point, not an elevation: "the
// normal depth 3.4 m lies above the section's highest point, 3.0 m above its lowest."
inline constexpr const char* NormalAboveSectionStart = "the normal depth ";
inline constexpr const char* NormalAboveSectionMiddle = " lies above the section's highest point, ";
inline constexpr const char* NormalAboveSectionEnd = " above its lowest.";
// The curve's name goes between the two pieces. CurveFoldsAtStation further down reports a fold
// too, but quotes the station and depth where it happens.
inline constexpr const char* CurveFoldsStart = "the stations of the ";
inline constexpr const char* CurveFoldsEnd =
    " curve do not increase everywhere: the direct step ran downstream, so the curve folds "
    "back.";
// A real hydraulic jump loses energy, so a gain means that the drawn jump could not occur as
// shown. The energy gained fills the first gap and the depth at the jump's end the second.
inline constexpr const char* JumpGainsStart = "the jump as drawn gains ";
inline constexpr const char* JumpGainsMiddle = " of energy, from normal depth to ";
inline constexpr const char* JumpGainsEnd = " where it ends.";
// This starts with a capital, so it reads as a sentence of its own and not after "Flow N: ". Where
// the discharge falls with rising depth, as in a circular pipe close to full, two depths can carry
// the same discharge.
inline constexpr const char* UniformFallsStart = "The uniform discharge falls from ";
inline constexpr const char* UniformFallsMiddle = " to ";
inline constexpr const char* UniformFallsEnd =
    " as the depth rises: the rating curve loops back there, between or within the rows of "
    "the rating table.";

// Flow splits: the first line, a line feed and a carriage return, then the
// second line followed by the water-surface elevation.
inline constexpr const char* FlowSplitWarningStart =
    "More than 10 Flow Splits found.\n\rOnly first 10 will be used for WS El. = ";

// The roughness-height law below the depth where 12 R = k: the start, a
// subsection's name, then its depth and unit or that it is so at every depth.
inline constexpr const char* NegativeVelocityStart =
    "The roughness-height law gives negative velocities where 12 R < k: in the ";
// One of these two endings follows the subsection's name: "in the left overbank below a depth of
// 0.300 m" or "in the left overbank at every depth".
inline constexpr const char* NegativeVelocityBelow = " below a depth of ";
inline constexpr const char* NegativeVelocityEverywhere = " at every depth";
inline constexpr const char* LeftOverbankName = "left overbank";
inline constexpr const char* MainChannelName = "main channel";
inline constexpr const char* RightOverbankName = "right overbank";

// Calculation failures the batch tool and the program report.
inline constexpr const char* DepthTableFailed =
    "The channel properties table could not be computed: a wetted part of the section has "
    "more points than it can hold (40 in an overbank, 160 in the main channel)";
inline constexpr const char* NotFinite =
    "The calculation gave a value that is not a finite number; check the project's entries";
// This and the two search failures after it end where the flow's number goes; no closing piece
// follows.
inline constexpr const char* NormalDepthNotFound = "No normal depth was found for flow ";
inline constexpr const char* CriticalDepthNotFound = "No critical depth was found for flow ";
inline constexpr const char* JumpSearchTooLong =
    "The hydraulic jump search ran beyond 1000 km of profile for flow ";

// Solving uniform flow for an unknown: the fixed words of its messages,
// between which the solver puts the numbers.
inline constexpr const char* SolveMainWidthShape =
    "The main channel width can be solved for only in a rectangular or trapezoidal section";
inline constexpr const char* SolveDepthNotPositive = "The depth must be greater than 0";
// The lowest point's elevation stands between the two pieces: "must be above 10.000, the section's
// lowest point". A water surface exactly at that point would be a depth of 0.
inline constexpr const char* SolveElevationNotAbove = "The water-surface elevation must be above ";
inline constexpr const char* SolveElevationDatum = ", the section's lowest point";
inline constexpr const char* SolveDepthAtCrown =
    "The depth must be below the crown of the conduit at ";
inline constexpr const char* SolveDepthNotNumber = "Enter the depth as a number";
inline constexpr const char* SolveElevationNotNumber =
    "Enter the water-surface elevation as a number";
inline constexpr const char* SolveDischargeNotNumber = "Enter the discharge as a number";
inline constexpr const char* SolveNoBank =
    "The section has no overbank, so it has no bank-full depth";
// Asked for flow 4 in a project with three flows: "The project has no flow 4 (it has 3); give a
// discharge instead". The end piece holds the closing parenthesis.
inline constexpr const char* SolveNoFlowStart = "The project has no flow ";
inline constexpr const char* SolveNoFlowCount = " (it has ";
inline constexpr const char* SolveNoFlowEnd = "); give a discharge instead";
inline constexpr const char* SolveDischargeNotPositive = "The discharge must be greater than 0";
inline constexpr const char* SolveSectionTooLarge =
    "A wetted part of the section has more points than it can hold at depth ";
// With dry overbanks the unknown has no influence on the result, so no roughness can be solved
// for. The depth goes between this piece and its end.
inline constexpr const char* SolveOverbanksDry = "No overbank is wet at depth ";
inline constexpr const char* SolveOverbanksDryEnd =
    ", so the overbank roughness does not change the discharge";
inline constexpr const char* SolveNoDischargeAt = "The section carries no discharge at depth ";
// These pieces name the unknown, its search range, the target and the depth, then one bound: "No
// main channel width from 0.1 to 100 gives 50 cms at depth 2 m: the most the section carries there
// is 30 cms". SolveAtMost suits a target above what can be reached, SolveAtLeast one below it.
inline constexpr const char* SolveNoSolutionStart = "No ";
inline constexpr const char* SolveNoSolutionFrom = " from ";
inline constexpr const char* SolveNoSolutionTo = " to ";
inline constexpr const char* SolveNoSolutionGives = " gives ";
inline constexpr const char* SolveNoSolutionAtDepth = " at depth ";
inline constexpr const char* SolveAtMost = ": the most the section carries there is ";
inline constexpr const char* SolveAtLeast = ": the least the section carries there is ";
// The solved value is valid at the depth asked for, but where discharge falls with depth a second
// depth carries the same flow. The figure between the pieces is that other depth.
inline constexpr const char* SolveOtherNormalDepth =
    "The discharge falls with depth in this section: the solved project's normal depth is ";
inline constexpr const char* SolveOtherNormalDepthEnd = ", another depth that carries it";
// The water-surface profile tool's refusals.
inline constexpr const char* ProfileNoFlow = "The project has no flow ";
// Only the opening parenthesis is in this pair, unlike the solver's texts, so the joining code has
// to add the closing one after the count.
inline constexpr const char* ProfileNoFlowHas = " (it has ";
inline constexpr const char* ProfileControlNotPositive = "The control depth must be above 0";
inline constexpr const char* ProfileControlAtCrown =
    "The control depth must be below the crown of the conduit at ";
inline constexpr const char* ProfileLengthNotPositive = "The reach length must be above 0";
// What the profile dialog says of a box that holds text other than a number above 0.
inline constexpr const char* ProfileControlNotANumber =
    "The control depth must be a number above 0";
inline constexpr const char* ProfileLengthNotANumber = "The reach length must be a number above 0";
inline constexpr const char* ProfileNeedsSlope =
    "A water-surface profile needs a channel slope above 0";
inline constexpr const char* ProfileNeedsDischarge =
    "A water-surface profile needs a discharge above 0: flow ";
// The order is control depth, curve name, end depth. The depth that the curve tends to is
// mentioned in words, and only the end depth is given as a number.
inline constexpr const char* ProfileNoCurveStart = "The control depth ";
inline constexpr const char* ProfileNoCurveMiddle = " gives no ";
inline constexpr const char* ProfileNoCurveEnd =
    " curve: it lies between the depth the curve tends to and its end depth ";
inline constexpr const char* CurveFoldsAtStation =
    "The curve's distances do not advance one way: it folds back at station ";
inline constexpr const char* CurveFoldsAtDepth = ", depth ";
// The figure of 2,000,000 is part of the text and has to be kept equal to the limit that the
// calculation applies.
inline constexpr const char* CurveUnsettled =
    "The curve did not reach its accuracy within 2,000,000 section evaluations";

// The shell: the exit question, the print failure, the file dialogs.
inline constexpr const char* QuitQuestion = "Do You Want to Quit Fluvix ?";
inline constexpr const char* QuitTitle = "Quit Fluvix";
inline constexpr const char* SaveChangesQuestion = "Save changes to the current project?";
inline constexpr const char* PrintErrorTitle = "Print Error";
inline constexpr const char* PrintFailed = "The document could not be printed.";
// Descriptions and patterns alternate between the bars, two pairs in all. A bar added or lost
// shifts every later pair, so a new file type needs both its description and its pattern.
inline constexpr const char* ProjectFilesFilter =
    "Fluvix projects (*.fvx)|*.fvx|All Files (*.*)|*.*";
inline constexpr const char* OpenDialogTitle = "Open";
inline constexpr const char* SaveDialogTitle = "Save";
inline constexpr const char* SaveAsDialogTitle = "Save As";

} // namespace fluvix::Msg
