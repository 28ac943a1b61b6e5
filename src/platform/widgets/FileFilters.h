#pragma once

#include "platform/UiServices.h"

#include <QString>
#include <QStringList>

#include <string>

namespace fluvix {

// "Description|pattern|Description|pattern" as a Qt filter list, the
// patterns in brackets after the description; "*.*" means every file,
// with or without an extension.
QString QtFilter(const std::string& Filter);

// The one extension a filter names, without its dot ("fvx" of "Fluvix
// projects (*.fvx)"); empty for a filter of several or of every file.
QString FilterExtension(const QString& Filter);

// Where an export chosen as Path under filter Chosen of Filters goes: a path
// whose extension one of the filters names is saved under that filter; any
// other gets the chosen filter's extension.
ExportTarget ResolveExportTarget(const QString& Path, const QStringList& Filters, int Chosen);

} // namespace fluvix
