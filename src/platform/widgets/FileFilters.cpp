/*
 * Turns filter strings into Qt's form and settles which filter and extension an export gets.
 * QtFilter writes the patterns in brackets; the other functions read them back from there, and
 * ResolveExportTarget uses them to match or complete a path.
 */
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
    // A description left over without a pattern is dropped. Brackets already in a description are
    // cut, so "Projects (*.fvx)|*.fvx" does not show its pattern twice.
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

namespace {

QStringList FilterPatterns(const QString& Entry) {
    const qsizetype Open = Entry.lastIndexOf('(');
    const qsizetype Close = Entry.lastIndexOf(')');
    if (Open < 0 || Close < Open) {
        return {};
    }
    return Entry.mid(Open + 1, Close - Open - 1).split(' ', Qt::SkipEmptyParts);
}

QString PatternExtension(const QString& Pattern) {
    return Pattern.startsWith("*.") && Pattern.size() > 2 ? Pattern.mid(2) : QString();
}

} // namespace

QString FilterExtension(const QString& Filter) {
    static const QRegularExpression OneExtension(R"(\(\*\.([^ *?.()]+)\)$)");
    const QRegularExpressionMatch Match = OneExtension.match(Filter.trimmed());
    return Match.hasMatch() ? Match.captured(1) : QString();
}

ExportTarget ResolveExportTarget(const QString& Path, const QStringList& Filters, int Chosen) {
    const QString Suffix = QFileInfo(Path).suffix();
    // A path without a suffix must skip the search: PatternExtension returns an empty string for
    // "*", which would count as a match.
    for (qsizetype I = 0; I < Filters.size() && !Suffix.isEmpty(); ++I) {
        for (const QString& Pattern : FilterPatterns(Filters[I])) {
            if (PatternExtension(Pattern).compare(Suffix, Qt::CaseInsensitive) == 0) {
                return {Path.toStdString(), static_cast<int>(I)};
            }
        }
    }
    // "plot.v2" under "PNG (*.png)" becomes "plot.v2.png". If Chosen is out of range, value()
    // gives an empty filter and the path stays as it is.
    const QString Extension = FilterExtension(Filters.value(Chosen));
    return {(Extension.isEmpty() ? Path : Path + '.' + Extension).toStdString(), Chosen};
}

} // namespace fluvix
