#include "card_layout.h"

#include <cmlib/profile.h>
#include <cmlibex/cards.h>
#include <platform/volumes.h>

#include <QFile>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cardvane {
namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool AllOf(QStringView text, bool (*test)(QChar))
{
    return std::all_of(text.begin(), text.end(), test);
}

} // namespace

uint32_t TreeType()
{
    return CMGetProfileInt(QStringLiteral("Cardvane\\Settings"), QStringLiteral("TreeType"), 0);
}

std::optional<QList<CardEntry>> ListCardFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    const int descriptor = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    DIR* directory = ::fdopendir(descriptor);
    if (!directory) {
        ::close(descriptor);
        return std::nullopt;
    }
    QList<CardEntry> entries;
    while (const dirent* entry = ::readdir(directory)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        CardEntry found;
        found.name = QFile::decodeName(name);
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat facts
            {
            };
            if (::fstatat(descriptor, name, &facts, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISDIR(facts.st_mode) ? DT_DIR : S_ISREG(facts.st_mode) ? DT_REG : DT_LNK;
        }
        found.folder = type == DT_DIR;
        found.file = type == DT_REG;
        entries.append(std::move(found));
    }
    ::closedir(directory);
    std::sort(entries.begin(), entries.end(), [](const CardEntry& a, const CardEntry& b) { return a.name < b.name; });
    return entries;
}

QString FindChildFolder(const QString& folder, const QString& name)
{
    const std::optional<QList<CardEntry>> entries = ListCardFolder(folder);
    if (!entries)
        return {};
    for (const CardEntry& entry : *entries) {
        if (entry.folder && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry.name;
    }
    return {};
}

bool IsNameCharacter(QChar c)
{
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_');
}

bool IsDcfFolderName(QStringView name)
{
    return name.size() == 8 && name[0] >= u'1' && name[0] <= u'9' && IsDigit(name[1]) && IsDigit(name[2]) &&
           AllOf(name.mid(3), IsNameCharacter);
}

int DcfFolderNumber(QStringView name)
{
    return name.left(3).toInt();
}

bool IsRootImageFolderName(QStringView name)
{
    return name.size() == 8 && name.left(2).compare(u"IM", Qt::CaseInsensitive) == 0 && IsDigit(name[2]) &&
           IsDigit(name[3]) && name.mid(2, 2) != u"00" && AllOf(name.mid(4), IsNameCharacter);
}

bool IsVoiceFolderName(QStringView name)
{
    return name.size() >= 8 && name.startsWith(u"SD_VC") && AllOf(name.mid(5, 3), IsDigit) && name.mid(5, 3) != u"000";
}

bool IsProgramFolderName(QStringView name)
{
    return name.size() >= 6 && name.left(2).compare(u"PR", Qt::CaseInsensitive) == 0 &&
           QStringView(u"GgLl").contains(name[2]) && AllOf(name.mid(3, 3), IsHexDigit) && name.mid(3, 3) != u"000";
}

bool IsMovieFileName(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot != 6 || name.mid(dot).compare(u".ASF", Qt::CaseInsensitive) != 0)
        return false;
    const QStringView stem = name.left(6);
    return stem.left(3).compare(u"MOL", Qt::CaseInsensitive) == 0 && AllOf(stem.mid(3), IsHexDigit) &&
           stem.mid(3) != u"000";
}

bool IsDcfStem(QStringView stem)
{
    return stem.size() == 8 && AllOf(stem.left(4), IsNameCharacter) && AllOf(stem.mid(4), IsDigit) &&
           stem.mid(4) != u"0000";
}

QList<CardVolume> CardVolumes()
{
    QStringList mountPoints;
    CMTLxGetCardDrives(mountPoints);
    std::sort(mountPoints.begin(), mountPoints.end());
    const QList<platform::Volume> volumes = platform::MountedVolumes();
    QList<CardVolume> cards;
    for (const QString& mountPoint : mountPoints) {
        CardVolume card{mountPoint};
        for (const platform::Volume& volume : volumes) {
            if (volume.mountPoint == mountPoint)
                card.local =
                    volume.kind != platform::VolumeKind::Remote && volume.kind != platform::VolumeKind::Optical;
        }
        cards.append(card);
    }
    return cards;
}

QStringList AcquireCards()
{
    QStringList cards;
    for (const CardVolume& card : CardVolumes()) {
        if (card.local)
            cards.append(card.mountPoint);
    }
    return cards;
}

} // namespace cardvane
