#include "card_drives.h"

#include "files/image_files.h"

#include <QDir>

#include <algorithm>

namespace slidora {
namespace {

/// The DCF folder with the lowest number below `dcim`.
std::optional<QString> FindDcfFolder(const QString& dcim)
{
    std::optional<QString> lowest;
    for (const QString& name : QDir(dcim).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (IsDcfFolderName(name) && (!lowest || name.left(3).toInt() < lowest->left(3).toInt()))
            lowest = name;
    if (!lowest)
        return std::nullopt;
    return dcim + u'/' + *lowest + u'/';
}

/// Whether `name` is a card's "IM" folder at the root: the letters in capitals and a number that is not 0.
std::optional<int> ImFolderNumber(const QString& name)
{
    if (name.size() != 8 || !name.startsWith(QStringLiteral("IM")))
        return std::nullopt;
    int number = 0;
    for (int i = 2; i < 4 && name[i].isDigit() && name[i].unicode() < 128; ++i)
        number = number * 10 + (name[i].unicode() - u'0');
    if (number == 0 || !std::all_of(name.begin() + 4, name.end(),
                                    [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_'); }))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<QString> FindCardFolder(const QString& root)
{
    const QString base = QDir::cleanPath(root);
    bool misc = false;
    std::optional<QString> dcf;
    std::optional<QString> im;
    int lowest = 100;
    for (const QString& name : QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name.compare(QStringLiteral("MISC"), Qt::CaseInsensitive) == 0) {
            misc = true;
        } else if (name.compare(QStringLiteral("DCIM"), Qt::CaseInsensitive) == 0) {
            dcf = FindDcfFolder(base + u'/' + name);
        } else if (!dcf) {
            if (const std::optional<int> number = ImFolderNumber(name);
                number && QFileInfo(base + u'/' + name).isDir()) {
                if (*number < lowest) {
                    lowest = *number;
                    im = base + u'/' + name + u'/';
                }
            }
        }
        if (misc && dcf)
            return dcf;
    }
    if (misc && im)
        return im;
    return std::nullopt;
}

QStringList CardDrives(const QList<platform::Volume>& volumes)
{
    QList<platform::Volume> sorted = volumes;
    std::sort(sorted.begin(), sorted.end(),
              [](const platform::Volume& a, const platform::Volume& b) { return a.mountPoint < b.mountPoint; });
    QStringList cards;
    for (const platform::Volume& volume : sorted) {
        // The system's own file system plays the part of the disk that holds the system, which is never a card.
        if (volume.mountPoint == QStringLiteral("/") || cards.contains(volume.mountPoint))
            continue;
        if (volume.kind != platform::VolumeKind::Fixed && volume.kind != platform::VolumeKind::Removable)
            continue;
        if (FindCardFolder(volume.mountPoint))
            cards.append(volume.mountPoint);
    }
    return cards;
}

QString CardOf(const QString& path, const QStringList& cards)
{
    QString best;
    for (const QString& card : cards) {
        const QString root = QDir::cleanPath(card);
        if ((path.startsWith(root + u'/') || root == QStringLiteral("/")) && root.size() > best.size())
            best = card;
    }
    return best;
}

QString CardPath(const QString& cardMount, const QString& path)
{
    const QString root = QDir::cleanPath(cardMount);
    return path.mid(root == QStringLiteral("/") ? 0 : root.size());
}

} // namespace slidora
