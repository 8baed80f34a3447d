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
    album.groups[0].enabled = Read(kOnOff, "001", 1) != 0;
    s.mapSelect = Read(kOnOff, "004Select", 0);
    if (Read(kMain, "GPS", kGpsPlaceDetails) != kGpsPlaceDetails && s.mapSelect >= kPlaceCity)
        s.mapSelect = kPlaceMap;
    s.dateSelect = Read(kOnOff, "002Select", 3);
    s.imageSize = Read(kSize, "001", DefaultImageSize(screen));
    if (s.imageSize == kImageHighMat && Read(kMain, "HighMAT", kHighMatNotOffered) != kHighMatOffered)
        s.imageSize = kImageFor1600;
    s.quality = std::clamp(Read(kSize, "Ratio", s.quality), 1, 100);
    album.perlPath = CMGetProfileString(kCgi, QStringLiteral("command"), QStringLiteral("/usr/local/bin/perl"));
    album.cgiBits = (Read(kCgi, "001", 0) == 1 ? kCgiCounter : 0) |
                    (Read(kCgi, "002", 0) == 1 ? kCgiPictureCounter : 0) |
                    (Read(kCgi, "003", 0) == 1 ? kCgiComment : 0);
    s.counterStyle = Read(kCgi, "001-2", 0);
    s.backgroundImage = CMGetProfileString(kSetting, QStringLiteral("bgImage"));
    s.backgroundMode = Read(kSetting, "bgon/off", 0);
    s.linkType = Read(kSetting, "Link Type", 0);
    s.flatLayout = Read(kMain, "HighMATStructOn/Off", 0) == 1;
    s.previewScale = PreviewScaleFor(screen.width());
    for (int n = 1; n < kGroupSlots; ++n)
        album.groups[size_t(n)].enabled = album.groups[size_t(n)].name != QStringLiteral(" ");

    ProfileStart start;
    start.templateName = CMGetProfileString(kSetting, QStringLiteral("Template"));
    start.savedBackground = int32_t(CMGetProfileInt(kSetting, QStringLiteral("bgcolor"), -1));
    return start;
}

void WriteAlbumProfile(const Album& album, int startMode)
{
    const AlbumSettings& s = album.settings;
    Write(kMain, "Start", startMode);
    if (!album.groups[0].name.isEmpty())
        Write(kOnOff, "001", album.groups[0].enabled);
    for (int n = 1; n < kGroupSlots; ++n) {
        const PageGroup& group = album.groups[size_t(n)];
        if (group.name.isEmpty() || group.items.isEmpty())
            continue;
        CMWriteProfileInt(kOnOff, KindValue(n), group.enabled);
        if (n == kGroupDate)
            Write(kOnOff, "002Select", s.dateSelect);
        if (n == kGroupPlace)
            Write(kOnOff, "004Select", s.mapSelect);
    }
    Write(kSize, "001", s.imageSize);
    Write(kSize, "Ratio", s.quality);
    CMWriteProfileString(kCgi, QStringLiteral("command"), album.perlPath);
    Write(kCgi, "001", (album.cgiBits & kCgiCounter) ? 1 : 0);
    Write(kCgi, "001-2", s.counterStyle);
    Write(kCgi, "002", (album.cgiBits & kCgiPictureCounter) ? 1 : 0);
    Write(kCgi, "003", (album.cgiBits & kCgiComment) ? 1 : 0);
    if (!s.templateName.isEmpty())
        CMWriteProfileString(kSetting, QStringLiteral("Template"), s.templateName);
    Write(kSetting, "bgon/off", s.backgroundMode);
    Write(kSetting, "bgcolor", int32_t(s.backgroundColour));
    CMWriteProfileString(kSetting, QStringLiteral("bgImage"), s.backgroundImage);
    Write(kSetting, "Link Type", s.linkType);
}

uint32_t ApplyTemplate(Album& album, const TemplateRecord& chosen, int64_t savedBackground, const QString& workFolder)
{
    AlbumSettings& s = album.settings;
    const TemplateHeader& h = chosen.header;
    s.templateFile = chosen.path;
    s.templateName = chosen.name;
    s.thumbBoxWidth = int(h[kWordThumbWidth]);
    s.thumbBoxHeight = int(h[kWordThumbHeight]);
    s.templateKind = int(h[kWordKind]);
    s.titleFrameHeight = int(h[kWordTitleHeight]);
    const QSize box = ImageBoxFor(s.imageSize, QSize(int(h[kWordPictureWidth]), int(h[kWordPictureHeight])));
    s.imageBoxWidth = box.width();
    s.imageBoxHeight = box.height();
    const uint32_t own = h[kWordBackgroundColor] & 0xFFFFFF;
    s.backgroundColour = savedBackground < 0 ? own : uint32_t(savedBackground);

    if (!s.backgroundTempFile.isEmpty())
        QFile::remove(s.backgroundTempFile);
    s.backgroundTempFile.clear();
    TemplateFile file;
    if (h[kWordHasBackground] == 1 && SUCCEEDED(TemplateFile::Read(chosen.path, file)) && !file.background.isEmpty()) {
        const QString written = workFolder + QStringLiteral("/~hptbgimg") + file.header.BackgroundExtension();
        if (SUCCEEDED(platform::WriteWholeFile(written, file.background)))
            s.backgroundTempFile = written;
    }
    return own;
}

} // namespace pagorna
