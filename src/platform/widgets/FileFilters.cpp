#include "platform/widgets/FileFilters.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace fluvix {

QString QtFilter(const std::string& Filter) {
    const QStringList Parts = QString::fromStdString(Filter).split('|');
    if (Parts.size() < 2) {
        return QString::fromStdString(Filter);
    }
    QStringList Filters;
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
        QString Description = Parts[I].trimmed();
        const qsizetype Bracket = Description.lastIndexOf('(');
        if (Bracket > 0 && Description.endsWith(')')) {
            Description = Description.left(Bracket).trimmed();
        }
        QString Patterns = Parts[I + 1];
        Patterns.replace(';', ' ');
        Patterns.replace("*.*", "*");
        Filters << Description + " (" + Patterns.trimmed() + ")";
    }
    return Filters.join(";;");
}

QString WithFilterExtension(const QString& Path, const QString& ChosenFilter) {
    static const QRegularExpression OneExtension(R"(\(\*(\.[^ *?.()]+)\)$)");
    const QRegularExpressionMatch Match = OneExtension.match(ChosenFilter.trimmed());
    const QString Name = QFileInfo(Path).fileName();
    if (!Match.hasMatch() || Name.isEmpty() || Name.contains('.')) {
        return Path;
    }
    return Path + Match.captured(1);
}

} // namespace fluvix
