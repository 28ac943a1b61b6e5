#pragma once

#include <QString>

#include <string>

namespace fluvix {

// "Description|pattern|Description|pattern" as a Qt filter list, the
// patterns in brackets after the description; "*.*" means every file,
// with or without an extension.
QString QtFilter(const std::string& Filter);

// Path with the extension of the chosen filter ("Fluvix projects (*.fvx)"
// adds ".fvx") when its file name has none and the filter names exactly one
// extension; otherwise Path as it is.
QString WithFilterExtension(const QString& Path, const QString& ChosenFilter);

} // namespace fluvix
