/*
 * Checks that the icons and guide pages built into the program are present and fit together. Icons
 * are rendered and searched for an opaque pixel, while index entries and page links are followed
 * to their page and anchor. TargetExists does that following for both, and GuidePages supplies the
 * pages, so a newly bundled page is covered without a change here. Everything is read from Qt
 * resource paths, with no window needed.
 */
#include "shell/help/HelpIndex.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString Text(const QString& Path) {
    QFile File(Path);
    // A file that cannot be opened fails the test but still returns, giving empty text.
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
    return QString::fromUtf8(File.readAll());
}

// A "page.html#anchor" target inside the guide: the page is bundled and,
// when an anchor is named, the page holds it.
bool TargetExists(const QString& Target) {
    // QUrl splits the target: "resistance-laws.html#manning" gives the page
    // :/guide/resistance-laws.html and the anchor manning, which must then appear there as
    // id="manning" or name="manning".
    const QUrl Url(Target);
    const QString Page = QStringLiteral(":/guide/") + Url.path();
    if (!QFile::exists(Page)) {
        return false;
    }
    if (!Url.hasFragment()) {
        return true;
    }
    // Escaped so that a dot or bracket in an anchor matches only itself in the expression.
    const QString Anchor = QRegularExpression::escape(Url.fragment());
    return Text(Page).contains(
        QRegularExpression(QStringLiteral("(id|name)=\"") + Anchor + QStringLiteral("\"")));
}

QStringList GuidePages() {
    return QDir(QStringLiteral(":/guide")).entryList({QStringLiteral("*.html")});
}

TEST(BundledResources, EveryPictureRendersAtToolbarSizes) {
    const char* Names[] = {"new",          "open",         "save",        "run",
                           "back",         "rating-table", "rating-plot", "profile-table",
                           "profile-plot", "copy",         "print",       "fluvix"};
    for (const char* Name : Names) {
        const QString Path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(Name));
        QSvgRenderer Renderer(Path);
        ASSERT_TRUE(Renderer.isValid()) << Name;
        for (int Side : {32, 64}) {
            QImage Image(Side, Side, QImage::Format_ARGB32);
            // Starting fully transparent means that an opaque pixel found later can only come from
            // the icon.
            Image.fill(Qt::transparent);
            QPainter Painter(&Image);
            Renderer.render(&Painter);
            // Painting has to be finished before the image's pixels are read.
            Painter.end();
            bool Drawn = false;
            for (int Y = 0; Y < Side && !Drawn; ++Y) {
                for (int X = 0; X < Side && !Drawn; ++X) {
                    // One fully opaque pixel is enough, and both loops stop at it. A valid file
                    // that draws nothing would pass the renderer's own check but fail here.
                    Drawn = qAlpha(Image.pixel(X, Y)) == 255;
                }
            }
            EXPECT_TRUE(Drawn) << Name << " at " << Side;
        }
        // Buttons and windows take the pictures as icons.
        EXPECT_FALSE(QIcon(Path).pixmap(32, 32).isNull()) << Name;
    }
}

TEST(BundledResources, EveryIndexEntryLeadsToABundledTopic) {
    const QByteArray Index = Text(QStringLiteral(":/guide/index.txt")).toUtf8();
    const auto Entries = fluvix::ParseHelpIndex(
        std::string_view(Index.constData(), static_cast<std::size_t>(Index.size())));
    // An empty index would let the loop below pass without checking a single entry.
    ASSERT_FALSE(Entries.empty());
    for (const auto& E : Entries) {
        EXPECT_TRUE(TargetExists(QString::fromStdString(E.Target)))
            << E.Keyword << " -> " << E.Target;
    }
}

TEST(BundledResources, EveryLinkOfTheGuideLeadsToABundledPage) {
    const QRegularExpression Link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& Page : GuidePages()) {
        const QString Html = Text(QStringLiteral(":/guide/") + Page);
        for (const QRegularExpressionMatch& M : Link.globalMatch(Html)) {
            QString Target = M.captured(1);
            if (Target.startsWith(u'#')) {
                // A link within the page names no file, so its own page is put in front: "#top" in
                // flow.html is checked as flow.html#top.
                Target.prepend(Page);
            }
            EXPECT_TRUE(TargetExists(Target))
                << Page.toStdString() << " -> " << Target.toStdString();
        }
    }
}

TEST(BundledResources, ContentsLinksEveryPage) {
    const QString Contents = Text(QStringLiteral(":/guide/contents.html"));
    for (const QString& Page : GuidePages()) {
        if (Page != QLatin1String("contents.html")) {
            // The closing quote is left out of the search, so a link to an anchor on the page
            // counts too.
            EXPECT_TRUE(Contents.contains(QStringLiteral("href=\"") + Page)) << Page.toStdString();
        }
    }
}

} // namespace
