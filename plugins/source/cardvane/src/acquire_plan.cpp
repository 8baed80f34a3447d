#include "acquire_plan.h"

#include "card_layout.h"
#include "locale_order.h"

#include <cmlib/dib.h>
#include <platform/files.h>

#include <QMap>

#include <ctime>

namespace cardvane {
namespace {

/// The part of a file name from its last dot on; empty without one after the first character.
QString ExtensionOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.mid(dot) : QString();
}

QString StemOf(const QString& name)
{
    return name.left(name.size() - ExtensionOf(name).size());
}

/// One walk over a card. It lists every folder once, and remembers which files the camera-folder walks took, so that
/// the leftover walks take exactly the others.
class Collector
{
public:
    explicit Collector(const AcquireSettings& settings) : m_settings(settings) {}

    AcquirePlan plan;

    void Flat(const QString& folder)
    {
        const std::optional<QList<CardEntry>> entries = List(folder);
        if (!entries)
            return;
        for (const CardEntry& entry : *entries) {
            const QString path = folder + u'/' + entry.name;
            if (entry.folder && !entry.name.startsWith(u'.'))
                Flat(path);
            else if (entry.file && !m_taken.contains(path))
                Add(path, Destination(entry.name));
        }
    }

    void DcfWalk(const QString& dcim)
    {
        const std::optional<QList<CardEntry>> entries = List(dcim);
        if (!entries)
            return;
        QMultiMap<int, QString> folders;
        for (const CardEntry& entry : *entries) {
            if (entry.folder && IsDcfFolderName(entry.name))
                folders.insert(DcfFolderNumber(entry.name), entry.name);
        }
        for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder)
            DcfFolder(dcim + u'/' + folder.value());
    }

    void Video(const QString& card)
    {
        const QString video = FindChildFolder(card, QStringLiteral("SD_VIDEO"));
        if (video.isEmpty())
            return;
        const std::optional<QList<CardEntry>> entries = List(video);
        if (!entries)
            return;
        for (const CardEntry& program : *entries) {
            if (!program.folder || !IsProgramFolderName(program.name))
                continue;
            const QString folder = video + u'/' + program.name;
            const std::optional<QList<CardEntry>> movies = List(folder);
            if (!movies)
                continue;
            for (const CardEntry& movie : *movies) {
                if (!movie.file || !IsMovieFileName(movie.name))
                    continue;
                const QString path = folder + u'/' + movie.name;
                QString target = Destination(movie.name);
                if (m_settings.backupMode != kNoSorting) {
                    if (const std::optional<ShootingTime> shot = ShootingDate(path, false))
                        target = Dated(*shot, movie.name);
                }
                Take(path, target);
            }
        }
        Flat(video);
    }

    void RootImageFolders(const QString& card, bool sorting)
    {
        const std::optional<QList<CardEntry>> entries = List(card);
        if (!entries)
            return;
        QMultiMap<int, QString> folders;
        for (const CardEntry& entry : *entries) {
            if (entry.folder && IsRootImageFolderName(entry.name))
                folders.insert(entry.name.mid(2, 2).toInt(), entry.name);
        }
        for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder)
            DatedWalk(card + u'/' + folder.value(), sorting);
    }

private:
    std::optional<QList<CardEntry>> List(const QString& folder)
    {
        std::optional<QList<CardEntry>> entries = ListCardFolder(folder);
        if (!entries)
            plan.unreadable.append(folder);
        return entries;
    }

    QString Destination(const QString& name) const { return m_settings.destination + u'/' + name; }

    /// The target of a file shot at `shot`, in its date folder.
    QString Dated(const ShootingTime& shot, const QString& name) const
    {
        QString time = ReorderTime(shot.time, m_settings.timeOrder);
        QString date;
        if (m_settings.backupMode == kSortByMonth) {
            time = shot.date.mid(6, 2) + time;
            date = ReorderMonth(shot.date.left(6), m_settings.dateOrder);
        } else {
            date = ReorderDate(shot.date, m_settings.dateOrder);
        }
        const QString folder = m_settings.destination + u'/' + date;
        return folder + u'/' + (m_settings.fileNameMode == kKeepName ? name : time + ExtensionOf(name));
    }

    /// A file met by a camera-folder walk, which the leftover walks then pass over.
    void Take(const QString& source, const QString& target)
    {
        m_taken.insert(source);
        Add(source, target);
    }

    void Add(const QString& source, const QString& candidate)
    {
        plan.found = true;
        const QString target = ResolveTarget(candidate, m_settings.copyMode, m_planned);
        if (target.isEmpty())
            return;
        plan.sources.append(source);
        plan.targets.append(target);
    }

    void DcfFolder(const QString& folder)
    {
        const std::optional<QList<CardEntry>> entries = List(folder);
        if (!entries)
            return;
        // The files by their number, "ABCD0001.JPG" and "ABCD0001.WAV" together.
        QMap<int, QList<CardEntry>> numbers;
        for (const CardEntry& entry : *entries) {
            if (entry.name.size() < 9 || entry.name[8] != u'.')
                continue;
            bool digits = false;
            const int number = entry.name.mid(4, 4).toInt(&digits);
            if (digits && number >= 1 && std::all_of(entry.name.begin() + 4, entry.name.begin() + 8, [](QChar c) {
                    return c >= u'0' && c <= u'9';
                }))
                numbers[number].append(entry);
        }
        for (const QList<CardEntry>& group : std::as_const(numbers)) {
            // The last file of the number that knows its time dates the others, such as a picture's sound.
            std::optional<ShootingTime> groupTime;
            for (const CardEntry& entry : group) {
                if (entry.file) {
                    if (std::optional<ShootingTime> shot = ShootingDate(folder + u'/' + entry.name, true))
                        groupTime = shot;
                }
            }
            for (const CardEntry& entry : group) {
                if (!entry.file || !std::all_of(entry.name.begin(), entry.name.begin() + 4, IsNameCharacter))
                    continue;
                const QString path = folder + u'/' + entry.name;
                QString target = Destination(entry.name);
                if (m_settings.backupMode != kNoSorting) {
                    if (const std::optional<ShootingTime> shot = ShootingDate(path, true))
                        target = Dated(*shot, entry.name);
                    else if (groupTime)
                        target = Dated(*groupTime, entry.name);
                }
                Take(path, target);
            }
        }
    }

    /// The picture that dates a sound or movie file of the same number, or the file itself.
    static QString DatingFile(const QString& folder, const QString& name, const QList<CardEntry>& entries)
    {
        const QString stem = StemOf(name);
        if (!IsDcfStem(stem) || ExtensionOf(name).compare(u".JPG", Qt::CaseInsensitive) == 0)
            return folder + u'/' + name;
        for (const CardEntry& entry : entries) {
            if (entry.file && entry.name.size() == 12 && entry.name.mid(4, 4) == stem.mid(4) &&
                entry.name.mid(8).compare(u".JPG", Qt::CaseInsensitive) == 0)
                return folder + u'/' + entry.name;
        }
        return folder + u'/' + name;
    }

    void DatedWalk(const QString& folder, bool sorting)
    {
        const std::optional<QList<CardEntry>> entries = List(folder);
        if (!entries)
            return;
        for (const CardEntry& entry : *entries) {
            const QString path = folder + u'/' + entry.name;
            if (entry.folder && !entry.name.startsWith(u'.')) {
                DatedWalk(path, false);
                continue;
            }
            if (!entry.file)
                continue;
            QString target = Destination(entry.name);
            if (sorting && m_settings.backupMode != kNoSorting && IsDcfStem(StemOf(entry.name))) {
                if (const std::optional<ShootingTime> shot =
                        ShootingDate(DatingFile(folder, entry.name, *entries), true))
                    target = Dated(*shot, entry.name);
            }
            Take(path, target);
        }
    }

    const AcquireSettings& m_settings;
    QSet<QString> m_planned;
    QSet<QString> m_taken;
};

} // namespace

std::optional<ShootingTime> ShootingDate(const QString& path, bool requireExif)
{
    const CCMDIB picture;
    if (requireExif) {
        bool isExif = false;
        if (FAILED(picture.IsExif(path, &isExif)) || !isExif)
            return std::nullopt;
    }
    time_t shot = -1;
    if (picture.GetTime(path, &shot) != S_OK || shot == -1)
        return std::nullopt;
    tm local{};
    if (!::localtime_r(&shot, &local))
        return std::nullopt;
    return ShootingTime{QString::asprintf("%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                        QString::asprintf("%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec)};
}

AcquirePlan CollectPlain(const AcquireSettings& settings)
{
    Collector collector(settings);
    const QString dcim = FindChildFolder(settings.card, QStringLiteral("DCIM"));
    if (!dcim.isEmpty()) {
        collector.Flat(dcim);
        if (settings.treeType & kShowVideoFolders)
            collector.Video(settings.card);
    }
    if (settings.treeType & kShowRootImageFolders)
        collector.RootImageFolders(settings.card, true);
    return std::move(collector.plan);
}

AcquirePlan CollectSorted(const AcquireSettings& settings)
{
    Collector collector(settings);
    const QString dcim = FindChildFolder(settings.card, QStringLiteral("DCIM"));
    if (!dcim.isEmpty()) {
        collector.DcfWalk(dcim);
        collector.Flat(dcim);
        if (settings.treeType & kShowVideoFolders)
            collector.Video(settings.card);
    }
    if (settings.treeType & kShowRootImageFolders)
        collector.RootImageFolders(settings.card, true);
    return std::move(collector.plan);
}

AcquirePlan CollectPreview(AcquireSettings settings)
{
    settings.copyMode = kOverwrite;
    Collector collector(settings);
    const QString dcim = FindChildFolder(settings.card, QStringLiteral("DCIM"));
    if (!dcim.isEmpty())
        collector.Flat(dcim);
    if (settings.treeType & kShowRootImageFolders)
        collector.RootImageFolders(settings.card, true);
    if (settings.treeType & kShowVideoFolders) {
        const QString video = FindChildFolder(settings.card, QStringLiteral("SD_VIDEO"));
        if (!video.isEmpty())
            collector.Flat(video);
    }
    return std::move(collector.plan);
}

QString ResolveTarget(QString candidate, int copyMode, QSet<QString>& planned)
{
    const qsizetype slash = candidate.lastIndexOf(u'/');
    const QString name = candidate.mid(slash + 1);
    const QString base = candidate.left(slash + 1) + StemOf(name);
    const QString extension = ExtensionOf(name);
    for (int number = 1;; ++number) {
        const bool taken = platform::IsNameTaken(candidate);
        if (taken && copyMode == kSkip)
            return {};
        if ((taken && copyMode == kAddNumber) || planned.contains(candidate.toCaseFolded())) {
            candidate = base + QStringLiteral("(%1)").arg(number) + extension;
            continue;
        }
        planned.insert(candidate.toCaseFolded());
        return candidate;
    }
}

} // namespace cardvane
