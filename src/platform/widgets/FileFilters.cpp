#include "platform/widgets/FileFilters.h"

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

QString FilterExtension(const QString& Filter) {
    static const QRegularExpression OneExtension(R"(\(\*\.([^ *?.()]+)\)$)");
    const QRegularExpressionMatch Match = OneExtension.match(Filter.trimmed());
    return Match.hasMatch() ? Match.captured(1) : QString();
}

} // namespace fluvix
