#pragma once

#include <QString>

#include <string>

namespace fluvix {

// "Description|pattern|Description|pattern" as a Qt filter list, the
// patterns in brackets after the description; "*.*" means every file,
// with or without an extension.
QString QtFilter(const std::string& Filter);

// The one extension a filter names, without its dot ("fvx" of "Fluvix
// projects (*.fvx)"); empty for a filter of several or of every file.
QString FilterExtension(const QString& Filter);

} // namespace fluvix
