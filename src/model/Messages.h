#pragma once

// Every message text and title the program shows, in one place, so the
// windows, the batch tool and the tests compare identical bytes.
namespace fluvix::Msg {

inline constexpr const char* AppTitle = "Fluvix";
inline constexpr const char* InputErrorTitle = "Input Error";
inline constexpr const char* FileErrorTitle = "File Error";
inline constexpr const char* WarningTitle = "Fluvix - Warning";
inline constexpr const char* CalcErrorTitle = "Calculation Error";

inline constexpr const char* ReadFileError = "Error reading from the selected file";
inline constexpr const char* WriteFileError = "Error writing to the selected file";

// Project form
inline constexpr const char* BadDescription = "Entry for Project Description is invalid";
inline constexpr const char* BadShape = "Entry for Channel Shape is invalid";
inline constexpr const char* BadMaxDepth = "Entry for Maximum Depth is not a number";
inline constexpr const char* BadDepthInc = "Entry for Depth Increment is not a number";
inline constexpr const char* BadSlope = "Entry for Channel Slope is not a number";

// Ranges the resistance laws need, checked before a calculation.
inline constexpr const char* LeftRoughNotPositive =
    "Entry for Left Overbank Roughness must be greater than 0";
inline constexpr const char* MainRoughNotPositive =
    "Entry for Main Channel Roughness must be greater than 0";
inline constexpr const char* RightRoughNotPositive =
    "Entry for Right Overbank Roughness must be greater than 0";
inline constexpr const char* SlopeNegative = "Entry for Channel Slope must not be negative";
inline constexpr const char* TooFewPoints =
    "Entry for User Defined Geometry must have at least 2 points";

// Flow splits: the first line, a line feed and a carriage return, then the
// second line followed by the water-surface elevation.
inline constexpr const char* FlowSplitWarningStart =
    "More than 10 Flow Splits found.\n\rOnly first 10 will be used for WS El. = ";

// Calculation failures the batch tool and the program report.
inline constexpr const char* DepthTableFailed =
    "The channel properties table could not be computed: a wetted part of the section has "
    "more points than it can hold (40 in an overbank, 160 in the main channel)";
inline constexpr const char* NotFinite =
    "The calculation gave a value that is not a finite number; check the project's entries";
inline constexpr const char* NormalDepthNotFound = "No normal depth was found for flow ";
inline constexpr const char* CriticalDepthNotFound = "No critical depth was found for flow ";
inline constexpr const char* JumpSearchTooLong =
    "The hydraulic jump search ran beyond 1000 km of profile for flow ";

} // namespace fluvix::Msg
