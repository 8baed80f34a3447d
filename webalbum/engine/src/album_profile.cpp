#include <webalbum/album_profile.h>

#include <cmlib/profile.h>
#include <platform/replacing_file.h>

#include <QFile>

namespace pagorna {

namespace {

const QString kMain = QStringLiteral("Pagorna");
const QString kOnOff = QStringLiteral("Pagorna\\OnOff");
const QString kSize = QStringLiteral("Pagorna\\Big or Small");
const QString kCgi = QStringLiteral("Pagorna\\CGI");
const QString kSetting = QStringLiteral("Pagorna\\Setting");

QString KindValue(int kind)
{
    return QStringLiteral("%1").arg(kind + 1, 3, 10, QChar(u'0'));
}

int Read(const QString& section, const char* name, int fallback)
{
    return int(CMGetProfileInt(section, QLatin1String(name), fallback));
}

void Write(const QString& section, const char* name, int value)
{
    CMWriteProfileInt(section, QLatin1String(name), value);
}

} // namespace

ProfileStart ReadAlbumProfile(Album& album, QSize screen)
{
    // The scripts' switches and the perl path hold for one run only.
    CMWriteProfileString(kCgi, QStringLiteral("command"), QStringLiteral("/usr/bin/perl"));
    for (const char* name : {"001", "001-2", "002", "003"})
        Write(kCgi, name, 0);

    AlbumSettings& s = album.settings;
    album.groups[0].bEnabled = Read(kOnOff, "001", 1) != 0;
    s.nMapSelect = Read(kOnOff, "004Select", 0);
    if (Read(kMain, "GPS", 2) != 2 && s.nMapSelect >= 2)
        s.nMapSelect = 0;
    s.nDateSelect = Read(kOnOff, "002Select", 3);
    s.nImageSize = Read(kSize, "001", DefaultImageSize(screen));
    if (s.nImageSize == 6 && Read(kMain, "HighMAT", 2) != 1)
        s.nImageSize = 4;
    s.nRatio = std::clamp(Read(kSize, "Ratio", s.nRatio), 1, 100);
    album.perlPath = CMGetProfileString(kCgi, QStringLiteral("command"), QStringLiteral("/usr/local/bin/perl"));
    album.cgiBits = (Read(kCgi, "001", 0) == 1 ? kCgiCounter : 0) |
                    (Read(kCgi, "002", 0) == 1 ? kCgiPictureCounter : 0) |
                    (Read(kCgi, "003", 0) == 1 ? kCgiComment : 0);
    s.nCounterStyle = Read(kCgi, "001-2", 0);
    s.strBgImage = CMGetProfileString(kSetting, QStringLiteral("bgImage"));
    s.nBgMode = Read(kSetting, "bgon/off", 0);
    s.nLinkType = Read(kSetting, "Link Type", 0);
    s.bFlatLayout = Read(kMain, "HighMATStructOn/Off", 0) == 1;
    s.dPreviewScale = PreviewScaleFor(screen.width());
    for (int n = 1; n < kGroupSlots; ++n)
        album.groups[size_t(n)].bEnabled = album.groups[size_t(n)].strName != QStringLiteral(" ");

    ProfileStart start;
    start.templateName = CMGetProfileString(kSetting, QStringLiteral("Template"));
    start.savedBackground = int32_t(CMGetProfileInt(kSetting, QStringLiteral("bgcolor"), -1));
    return start;
}

void WriteAlbumProfile(const Album& album, int startMode)
{
    const AlbumSettings& s = album.settings;
    Write(kMain, "Start", startMode);
    if (!album.groups[0].strName.isEmpty())
        Write(kOnOff, "001", album.groups[0].bEnabled);
    for (int n = 1; n < kGroupSlots; ++n) {
        const PageGroup& group = album.groups[size_t(n)];
        if (group.strName.isEmpty() || group.astrItems.isEmpty())
            continue;
        CMWriteProfileInt(kOnOff, KindValue(n), group.bEnabled);
        if (n == kGroupDate)
            Write(kOnOff, "002Select", s.nDateSelect);
        if (n == kGroupPlace)
            Write(kOnOff, "004Select", s.nMapSelect);
    }
    Write(kSize, "001", s.nImageSize);
    Write(kSize, "Ratio", s.nRatio);
    CMWriteProfileString(kCgi, QStringLiteral("command"), album.perlPath);
    Write(kCgi, "001", (album.cgiBits & kCgiCounter) ? 1 : 0);
    Write(kCgi, "001-2", s.nCounterStyle);
    Write(kCgi, "002", (album.cgiBits & kCgiPictureCounter) ? 1 : 0);
    Write(kCgi, "003", (album.cgiBits & kCgiComment) ? 1 : 0);
    if (!s.strTemplateName.isEmpty())
        CMWriteProfileString(kSetting, QStringLiteral("Template"), s.strTemplateName);
    Write(kSetting, "bgon/off", s.nBgMode);
    Write(kSetting, "bgcolor", int32_t(s.crBackground));
    CMWriteProfileString(kSetting, QStringLiteral("bgImage"), s.strBgImage);
    Write(kSetting, "Link Type", s.nLinkType);
}

uint32_t ApplyTemplate(Album& album, const TemplateRecord& chosen, int64_t savedBackground, const QString& workFolder)
{
    AlbumSettings& s = album.settings;
    const TemplateHeader& h = chosen.header;
    s.strTemplateDir = chosen.strPath;
    s.strTemplateName = chosen.strName;
    s.nTplValueA = int(h[kWordThumbWidth]);
    s.nTplValueB = int(h[kWordThumbHeight]);
    s.nTemplateKind = int(h[kWordKind]);
    s.nTplValueD = int(h[kWordTitleHeight]);
    const QSize box = ImageBoxFor(s.nImageSize, QSize(int(h[kWordPictureWidth]), int(h[kWordPictureHeight])));
    s.nImageBoxWidth = box.width();
    s.nImageBoxHeight = box.height();
    const uint32_t own = h[kWordBackgroundColor] & 0xFFFFFF;
    s.crBackground = savedBackground < 0 ? own : uint32_t(savedBackground);

    if (!s.strBgTempFile.isEmpty())
        QFile::remove(s.strBgTempFile);
    s.strBgTempFile.clear();
    TemplateFile file;
    if (h[kWordHasBackground] == 1 && SUCCEEDED(TemplateFile::Read(chosen.strPath, file)) &&
        !file.background.isEmpty()) {
        const QString written = workFolder + QStringLiteral("/~hptbgimg") + file.header.BackgroundExtension();
        if (SUCCEEDED(platform::WriteWholeFile(written, file.background)))
            s.strBgTempFile = written;
    }
    return own;
}

} // namespace pagorna
