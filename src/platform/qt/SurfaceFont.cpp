/*
 * Builds a font from an ordered list of families, in which earlier names are preferred.
 */
#include "platform/qt/SurfaceFont.h"

#include <QStringList>

namespace fluvix {

QFont SurfaceFont(const std::string& Name, double Points, bool Bold) {
    const QString Asked = QString::fromStdString(Name);
    QStringList Families;
    // These two names stay off the list even where such fonts are installed, so the substitutes
    // serve them there too.
    if (Asked.compare("Arial", Qt::CaseInsensitive) != 0 &&
        Asked.compare("MS Sans Serif", Qt::CaseInsensitive) != 0) {
        Families << Asked;
    }
    Families << "Liberation Sans"
             << "Arimo"
             << "DejaVu Sans";
    QFont Font;
    Font.setFamilies(Families);
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(Points);
    Font.setBold(Bold);
    return Font;
}

} // namespace fluvix
