#pragma once

namespace fluvix {

struct ProjectData;
struct ProfileSet;
class GridControl;

// The longest row name of the results grid, whose width sets the name column's.
inline constexpr const char* ResultsNameSample = "Vel. @ U/S End (m/s)";
// The widest value of a flow column of the results grid.
inline constexpr const char* ResultsValueSample = "000.000";

// Fills the results grid: a name column and one column per flow with the
// discharge (plain), tailwater elevation, normal and critical depth
// ("0.000"); one fixed row and the fixed name column. NameWidth and
// ValueWidth are the column widths in twips.
void FillResultsGrid(const ProjectData& Project, const ProfileSet& Profiles, GridControl& Grid,
                     int NameWidth, int ValueWidth);

// Fills the profile grid: two columns per flow, the discharge ("0.00" and
// " cms") and the "X(m)" / "El.(m)" headings in the two fixed rows, then the
// station and water-surface elevation ("0.000") of every point; rows below a
// flow's last point stay empty. Every column is (grid width - 250) / 10
// twips wide, never less than 0.
void FillProfileGrid(const ProjectData& Project, const ProfileSet& Profiles, GridControl& Grid);

} // namespace fluvix
