#include "dpof_entries.h"

#include "picture_kind.h"

#include <cmlibex/cards.h>
#include <platform/files.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace printmark {

namespace {

constexpr int kMaxPathBytes = 63;
constexpr qsizetype kListCut = 339;
const QString kCutMark = QStringLiteral(" . . . ,\n\r");

QString FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/'));
}

/// The name up to its last dot; empty without one.
QByteArray StemOf(const QString& path)
{
    const QString name = FileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QByteArray() : QFile::encodeName(name.left(dot));
}

/// The fifth to eighth characters of the name.
QString ImageNumberOf(const QString& path)
{
    return FileNameOf(path).mid(4, 4);
}

bool IsStandardEntry(const CDpofJob& job)
{
    return job.printType == QLatin1String("STD") && !job.nonStandard;
}

/// Refused paths, in square brackets and cut once the text is long.
struct RefusalList
{
    QString text;

    void add(const QString& path)
    {
        if (text.size() > kListCut) {
            if (!text.endsWith(kCutMark)) {
                text.chop(2);
                text += kCutMark;
            }
            return;
        }
        text += u'[' + path + QStringLiteral("],\n\r");
    }

    QString shown() const
    {
        QString list = text.trimmed();
        list.chop(1);
        return list;
    }
};

/// Which image numbers each folder has taken, and by which name.
class ImageNumbers
{
public:
    /// Whether `path`'s number is free in its folder, or taken by the same name.
    bool isFree(const QString& path) const
    {
        const auto taken = m_names.constFind(keyOf(path));
        return taken == m_names.constEnd() || taken->compare(FileNameOf(path), Qt::CaseInsensitive) == 0;
    }
    void take(const QString& path)
    {
        if (!FileNameOf(path).isEmpty())
            m_names.insert(keyOf(path), FileNameOf(path));
    }

private:
    static QString keyOf(const QString& path) { return FolderOf(path).toCaseFolded() + u'|' + ImageNumberOf(path); }

    QHash<QString, QString> m_names;
};

std::vector<CDpofJob*> StandardEntries(CDpofOrder& order)
{
    std::vector<CDpofJob*> entries;
    for (CDpofJob& entry : order.GetEntries())
        if (IsStandardEntry(entry))
            entries.push_back(&entry);
    return entries;
}

} // namespace

int CheckDpofFile(const QString& root, const QString& path)
{
    const QString extension = path.right(4);
    bool jpeg = extension.compare(QLatin1String(".jpg"), Qt::CaseInsensitive) == 0;
    if (!jpeg && extension.compare(QLatin1String(".tif"), Qt::CaseInsensitive) == 0) {
        PictureKind kind = PICTKIND_NONE;
        ProbePictureKind(path, &kind);
        jpeg = kind == PICTKIND_EXIF_TIFF;
    }
    if (!jpeg)
        return kNotJpeg;
    const QByteArray stem = StemOf(path);
    if (stem.size() != 8)
        return kNotEightCharacters;
    // The card's root counts two bytes, as a drive letter and its colon would.
    const QByteArray below = QFile::encodeName(path.mid(root.size()));
    if (2 + below.size() > kMaxPathBytes || !std::all_of(below.begin(), below.end(), [](char byte) {
            return uint8_t(byte) >= 0x21 && uint8_t(byte) <= 0x7E;
        }))
        return kPathNotSettable;
    const int number = std::atoi(stem.mid(4).constData());
    if (number < 1 || number > 9999 || (number < 1000 && !stem.endsWith(QByteArray::number(number))))
        return kNotCameraName;
    for (int i = 0; i < 4; ++i) {
        const auto character = uint8_t(stem[i]);
        if (!std::isalnum(character) && character != '_')
            return kNotCameraName;
    }
    return kDpofSettable;
}

bool BuildEntries(CDpofOrder& order, const QList<CGFILEINFO>& files, int target)
{
    std::vector<CDpofJob>& entries = order.GetEntries();
    entries.clear();
    RefusalList lists[6]; // A to F
    enum { A, B, C, D, E, F };
    if (target == kTargetOrdered) {
        entries = order.GetJobs();
    } else {
        ImageNumbers numbers;
        for (const CDpofJob& job : order.GetJobs())
            numbers.take(job.imagePath);
        for (const CGFILEINFO& file : files) {
            const std::optional<platform::FileFacts> facts = platform::Examine(file.path);
            if (!facts || facts->kind != platform::FileKind::Regular) {
                lists[A].add(file.path);
                continue;
            }
            if (CMTLxIsCardFolder(FolderOf(file.path)) != S_OK) {
                lists[F].add(file.path);
                continue;
            }
            switch (CheckDpofFile(order.GetRoot(), file.path)) {
            case kNotJpeg:
                lists[A].add(file.path);
                continue;
            case kNotEightCharacters:
                lists[B].add(file.path);
                continue;
            case kPathNotSettable:
                lists[C].add(file.path);
                continue;
            case kNotCameraName:
                lists[D].add(file.path);
                continue;
            default:
                break;
            }
            if (!numbers.isFree(file.path)) {
                lists[E].add(file.path);
                continue;
            }
            numbers.take(file.path);
            CDpofJob entry = CDpofJob::ForPicture(file.path);
            // Only a standard job of the same picture gives it its copies.
            for (const CDpofJob& job : order.GetJobs())
                if (!job.nonStandard && job.imagePath.compare(file.path, Qt::CaseInsensitive) == 0) {
                    entry.quantity = job.quantity;
                    entry.printType = job.printType;
                    break;
                }
            entries.push_back(std::move(entry));
        }
    }
    if (entries.size() >= 2)
        std::stable_sort(entries.begin(), entries.end(), [](const CDpofJob& first, const CDpofJob& second) {
            return first.imagePath.compare(second.imagePath, Qt::CaseInsensitive) < 0;
        });

    const QString texts[6] = {
        QCoreApplication::translate(
            "Printmark",
            "The file %1 is not a DPOF-settable file. \nThe only DPOF-settable image files are JPEG image files with "
            "the extension \"jpg\"."),
        QCoreApplication::translate(
            "Printmark",
            "The %1 file cannot be DPOF-set \nbecause the number of characters in the file name is not eight."),
        QCoreApplication::translate(
            "Printmark",
            "The %1 file cannot be DPOF-set. \nCheck that the full-path name is within 63 characters and that no "
            "double-byte characters are used for folder/file names."),
        QCoreApplication::translate(
            "Printmark",
            "The %1 file cannot be DPOF-set. \nThe first four characters of the file name must be single-byte "
            "alphanumerics (including underscores) and \nthe last four characters of the file name must be "
            "single-byte numerics (0001 through 9999)."),
        QCoreApplication::translate(
            "Printmark",
            "The %1 file cannot be DPOF-set. \nA file having the same image number (the last four digits of the "
            "file name) has already been DPOF-set \nor is one of files to be DPOF-set."),
        QCoreApplication::translate(
            "Printmark",
            "File %1 is not an image file contained in the folder of images playable on digital video or digital "
            "still cameras, and cannot be \nDPOF-set."),
    };
    for (int list = A; list <= F; ++list)
        if (!lists[list].text.isEmpty())
            ShowDpofMessage(texts[list].arg(lists[list].shown()), false);
    return !entries.empty();
}

int StandardEntryCount(CDpofOrder& order)
{
    return int(StandardEntries(order).size());
}

int32_t GetEntryQuantity(CDpofOrder& order, int index)
{
    const std::vector<CDpofJob*> entries = StandardEntries(order);
    return index >= 0 && size_t(index) < entries.size() ? entries[size_t(index)]->quantity : -1;
}

void SetEntryQuantity(CDpofOrder& order, int index, int32_t quantity)
{
    const std::vector<CDpofJob*> entries = StandardEntries(order);
    if (index < 0 || size_t(index) >= entries.size())
        return;
    order.SetTotalCopies(order.GetTotalCopies() + quantity - entries[size_t(index)]->quantity);
    entries[size_t(index)]->quantity = quantity;
}

QString GetEntryPath(CDpofOrder& order, int index)
{
    const std::vector<CDpofJob*> entries = StandardEntries(order);
    return index >= 0 && size_t(index) < entries.size() ? entries[size_t(index)]->imagePath : QString();
}

void MergeEntries(CDpofOrder& order)
{
    std::vector<CDpofJob>& jobs = order.GetJobs();
    for (const CDpofJob* entry : StandardEntries(order)) {
        const auto job = std::find_if(jobs.begin(), jobs.end(), [&](const CDpofJob& candidate) {
            return !candidate.nonStandard && candidate.imagePath.compare(entry->imagePath, Qt::CaseInsensitive) == 0;
        });
        if (job != jobs.end()) {
            if (entry->quantity != 0)
                job->quantity = entry->quantity;
            else
                jobs.erase(job);
        } else if (entry->quantity != 0) {
            jobs.push_back(*entry);
        }
    }
}

} // namespace printmark
