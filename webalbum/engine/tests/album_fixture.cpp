#include "album_fixture.h"

#include <webalbum/page_kinds.h>
#include <webalbum/template_list.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pagorna::test {

QString ShippedTemplate(const QString& name)
{
    return CTemplateList::TemplateFolder() + name + QStringLiteral(".hpt");
}

QStringList ShippedTemplates()
{
    return {"pvgroup01", "pvgroup02", "pvlist001", "pvlist002"};
}

QString MakeTemplate(const QString& name, int kind, const QString& text, QSize thumbnailBox)
{
    TemplateFile file;
    QByteArray header = file.header.ToBytes();
    header.replace(8, name.toUtf8().size(), name.toUtf8());
    file.header = TemplateHeader::FromBytes(header);
    file.header.words[kWordKind] = uint32_t(kind);
    file.header.words[kWordThumbWidth] = uint32_t(thumbnailBox.width());
    file.header.words[kWordThumbHeight] = uint32_t(thumbnailBox.height());
    file.header.words[kWordTitleHeight] = 70;
    file.preview = QByteArray("BM");
    file.text = text;
    return support::WriteFile(QStringLiteral("templates/%1.hpt").arg(name), file.ToBytes());
}

void BuildGroups(Album& album)
{
    // As the settings leave them: every named kind on.
    for (PageGroup& group : album.groups)
        group.enabled = true;
    BuildPageKinds(album);
    album.groups[kGroupPlace].enabled = false;
}

Album MakeAlbum(const QString& templatePath, const QStringList& pictures, const QString& target)
{
    Album album;
    TemplateFile file;
    EXPECT_EQ(TemplateFile::Read(templatePath, file), S_OK) << templatePath.toStdString();
    AlbumSettings& s = album.settings;
    s.templateFile = templatePath;
    s.templateName = file.header.Name();
    s.templateKind = int(file.header[kWordKind]);
    s.thumbBoxWidth = int(file.header[kWordThumbWidth]);
    s.thumbBoxHeight = int(file.header[kWordThumbHeight]);
    s.titleFrameHeight = int(file.header[kWordTitleHeight]);
    s.backgroundColour = file.header[kWordBackgroundColor];
    s.imageSize = 2;
    const QSize box = ImageBoxFor(s.imageSize, {});
    s.imageBoxWidth = box.width();
    s.imageBoxHeight = box.height();
    s.dateSelect = 0;
    s.linkType = 1;
    s.title = QStringLiteral("Summer trip");
    s.subTitle = QStringLiteral("By the sea");
    s.targetFolder = target;
    for (int i = 0; i < pictures.size(); ++i) {
        PictureRecord picture;
        picture.path = pictures[i];
        picture.title = QFileInfo(pictures[i]).completeBaseName();
        picture.comment = QStringLiteral("Comment %1").arg(i + 1);
        picture.sequence = i + 1;
        picture.info.date = QStringLiteral("2004/6/%1").arg(i % 3 + 1);
        picture.info.keywords = i % 2 ? QStringLiteral("|sea|") : QStringLiteral("|sky|sea|");
        album.pictures.push_back(picture);
    }
    BuildGroups(album);
    return album;
}

QStringList MakePictures(const QString& folder, int count, QSize size)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << support::SavePicture(QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i + 1, 3, 10, QChar(u'0')),
                                      support::PhotoLikePicture(size, i));
    return paths;
}

namespace {

QStringList Pages(const QString& site)
{
    QStringList pages;
    QDirIterator it(site, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << it.next();
    pages.sort();
    return pages;
}

QString ReadPage(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

} // namespace

QStringList BrokenLinks(const QString& site)
{
    static const QRegularExpression links(QStringLiteral(R"re((?:href|src|background)\s*=\s*"([^"]*)")re"));
    const QString root = QFileInfo(site).canonicalFilePath();
    QStringList broken;
    for (const QString& page : Pages(site)) {
        const QString text = ReadPage(page);
        for (auto match = links.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (target.startsWith(QLatin1String("javascript:")))
                continue;
            const QString file = QFileInfo(QFileInfo(page).dir().filePath(target)).canonicalFilePath();
            if (file.isEmpty() || !file.startsWith(root + u'/'))
                broken << QStringLiteral("%1 -> %2").arg(QDir(site).relativeFilePath(page), target);
        }
    }
    return broken;
}

QStringList LeftTokens(const QString& site)
{
    static const QRegularExpression tokens(QStringLiteral("(0D|<>)[A-Z]{4}"));
    QStringList left;
    for (const QString& page : Pages(site))
        for (auto match = tokens.globalMatch(ReadPage(page)); match.hasNext();)
            left << QDir(site).relativeFilePath(page) + QStringLiteral(": ") + match.next().captured(0);
    return left;
}

namespace {

QByteArray RunChromium(QStringList arguments)
{
    arguments.prepend(QStringLiteral("--user-data-dir=") + support::TestPath(QStringLiteral("chromium-profile")));
    arguments.prepend(QStringLiteral("--disable-gpu"));
    arguments.prepend(QStringLiteral("--headless"));
    // The sandbox cannot start for root; the pages here are the test's own.
    if (geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox"));
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"), arguments);
    EXPECT_TRUE(chromium.waitForFinished(90'000)) << "chromium did not finish";
    return chromium.readAllStandardOutput();
}

} // namespace

QString ChromiumDom(const QString& page)
{
    return ChromiumDom(QUrl::fromLocalFile(page));
}

QString ChromiumDom(const QUrl& page)
{
    return QString::fromUtf8(RunChromium({"--dump-dom", "--virtual-time-budget=2000", page.toString()}));
}

QImage ChromiumScreenshot(const QString& page, QSize window)
{
    const QString shot = support::TestPath(QStringLiteral("screenshot-%1.png").arg(QFileInfo(page).fileName()));
    QFile::remove(shot);
    RunChromium({QStringLiteral("--screenshot=") + shot,
                 QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()), "--hide-scrollbars",
                 "--virtual-time-budget=2000", QUrl::fromLocalFile(page).toString()});
    return QImage(shot);
}

} // namespace pagorna::test
