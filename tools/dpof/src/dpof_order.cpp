#include "dpof_order.h"

#include "picture_kind.h"

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlibex/cards.h>
#include <platform/files.h>
#include <platform/replacing_file.h>
#include <platform/text_encoding.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dirent.h>

#include <cerrno>

namespace printmark {

namespace {

const QByteArray kCrLf = "\r\n";

/// The entry of `folder` that is `name` in any letter case, the exact one first.
CardLookup FindEntry(const QString& folder, const QString& name, QString* found)
{
    if (platform::IsNameTaken(folder + u'/' + name)) {
        *found = folder + u'/' + name;
        return CardLookup::Found;
    }
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return errno == ENOENT || errno == ENOTDIR ? CardLookup::Missing : CardLookup::Unknown;
    CardLookup result = CardLookup::Missing;
    while (const dirent* entry = ::readdir(directory)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (entryName.compare(name, Qt::CaseInsensitive) == 0) {
            *found = folder + u'/' + entryName;
            result = CardLookup::Found;
            break;
        }
    }
    ::closedir(directory);
    return result;
}

/// The text after the last equals sign, less one leading blank.
QByteArray ValueOf(const QByteArray& line)
{
    QByteArray value = line.mid(line.lastIndexOf('=') + 1);
    if (value.startsWith(' '))
        value.remove(0, 1);
    return value;
}

/// The quoted text of an image line, from its first slash on: "/DCIM/100SHOTS/SHOT0001.JPG".
QString SourceOf(const QByteArray& line)
{
    const qsizetype open = line.indexOf('"');
    if (open < 0)
        return {};
    const qsizetype close = line.indexOf('"', open + 1);
    const QByteArray quoted = line.mid(open + 1, close < 0 ? -1 : close - open - 1);
    const qsizetype slash = quoted.indexOf('/');
    return slash < 0 ? QString() : platform::DecodeText(quoted.mid(slash));
}

bool IsStandardType(const QByteArray& type)
{
    return type.compare("STD", Qt::CaseInsensitive) == 0;
}

/// Whether the job whose type line is `lines[at]` is carried over as it is: another print type, or further image
/// lines before the next job.
bool IsOtherJob(const QList<QByteArray>& lines, qsizetype at)
{
    if (!IsStandardType(ValueOf(lines[at])))
        return true;
    for (qsizetype i = at + 1; i < lines.size() && !lines[i].contains("[JOB]"); ++i)
        if (lines[i].contains("IMG SRC") && !lines[i].contains("<IMG SRC"))
            return true;
    return false;
}

QString WriteFailureText()
{
    return QCoreApplication::translate(
        "Printmark", "The file cannot be saved because there is insufficient space on the disc or the disc is "
                     "write-protected. \nCheck the capacity of the disc or remove the write protection and try again.");
}

} // namespace

QString DpofCaption()
{
    return QCoreApplication::translate("Printmark", "DPOF Setting");
}

void ShowDpofMessage(const QString& text, bool error)
{
    // The lists of refused files end their lines as the card's texts do; a line break is enough on screen.
    QString shown = text;
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    ShowMessage(nullptr, shown, DpofCaption(), {error ? QMessageBox::Critical : QMessageBox::Warning, QMessageBox::Ok});
}

CDpofJob CDpofJob::ForPicture(const QString& path)
{
    CDpofJob job;
    job.printType = QStringLiteral("STD");
    job.imagePath = path;
    return job;
}

QList<QByteArray> OrderLines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

CardLookup LocateOnCard(const QString& root, const QString& relative, QString* found)
{
    QString here = root;
    while (here.size() > 1 && here.endsWith(u'/'))
        here.chop(1);
    for (const QString& component : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (component == QLatin1String("."))
            continue;
        if (component == QLatin1String(".."))
            return CardLookup::Missing;
        QString next;
        const CardLookup step = FindEntry(here, component, &next);
        if (step != CardLookup::Found)
            return step;
        here = next;
    }
    const std::optional<platform::FileFacts> facts = platform::Examine(here);
    if (!facts)
        return errno == ENOENT ? CardLookup::Missing : CardLookup::Unknown;
    if (facts->kind != platform::FileKind::Regular)
        return CardLookup::Missing;
    if (found)
        *found = here;
    return CardLookup::Found;
}

int CDpofOrder::OpenCard(const QString& path)
{
    const QString clean = path.trimmed();
    if (!clean.startsWith(u'/'))
        return kNotAPath;
    QStringList cards;
    CMTLxGetCardDrives(cards);
    QString best;
    for (const QString& card : cards) {
        const QString prefix = card.endsWith(u'/') ? card : card + u'/';
        if ((clean.startsWith(prefix) || clean == card) && card.size() > best.size())
            best = card;
    }
    if (best.isEmpty())
        return kNotOnACard;
    m_root = best;
    return kCardOpened;
}

QString CDpofOrder::OrderPath() const
{
    QString misc;
    if (FindEntry(m_root, QStringLiteral("MISC"), &misc) != CardLookup::Found)
        misc = m_root + QStringLiteral("/MISC");
    QString order;
    if (FindEntry(misc, QStringLiteral("AUTPRINT.MRK"), &order) != CardLookup::Found)
        order = misc + QStringLiteral("/AUTPRINT.MRK");
    return order;
}

QString CDpofOrder::BackupPath() const
{
    const QString order = OrderPath();
    return order.left(order.size() - 3) + QStringLiteral("bak");
}

void CDpofOrder::ClearOrder()
{
    m_jobs.clear();
    m_entries.clear();
}

CDpofOrder::Loaded CDpofOrder::LoadOrder()
{
    QByteArray text;
    const HRESULT read = platform::ReadWholeFile(OrderPath(), text);
    if (FAILED(read))
        return read == platform::ResultFromErrno(ENOENT) ? Loaded::NoOrder : Loaded::Unreadable;
    ReadJobs(text);
    return Loaded::Order;
}

void CDpofOrder::ReadJobs(const QByteArray& text)
{
    const QList<QByteArray> lines = OrderLines(text);
    qsizetype at = 0;
    // The header's first line, and the two after it.
    if (!lines.isEmpty() && lines[0].contains("[HDR]"))
        at = 3;
    else if (!lines.isEmpty())
        at = 1;
    std::optional<CDpofJob> pending;
    int current = -1; ///< the job that was last appended, while no other is pending
    bool inVendor = false;
    const auto job = [&]() -> CDpofJob* {
        if (pending)
            return &*pending;
        return current >= 0 ? &m_jobs[size_t(current)] : nullptr;
    };
    const auto appendPending = [&] {
        if (!pending)
            return;
        m_jobs.push_back(std::move(*pending));
        pending.reset();
        current = int(m_jobs.size()) - 1;
    };
    for (; at < lines.size(); ++at) {
        const QByteArray& line = lines[at];
        if (inVendor || line.contains("VUQ RGN")) {
            appendPending();
            // Only the block's own lines open and close it: a vendor's line may well hold "END".
            if (line.contains("VUQ RGN") && line.contains("BGN"))
                inVendor = true;
            else if (line.contains("VUQ RGN") && line.contains("END"))
                inVendor = false;
            if (CDpofJob* owner = job())
                owner->vendor << line;
        } else if (line.contains("[JOB]")) {
            appendPending();
        } else if (line.contains("PRT PID")) {
            pending = CDpofJob();
            current = -1;
        } else if (CDpofJob* owner = job()) {
            if (line.contains("PRT TYP")) {
                const QByteArray type = ValueOf(line);
                owner->printType = platform::DecodeText(type);
                owner->nonStandard = owner->nonStandard || !IsStandardType(type);
            } else if (line.contains("PRT QTY")) {
                const QByteArray value = ValueOf(line);
                owner->quantity = value.mid(value.lastIndexOf(' ') + 1).trimmed().toInt();
                m_totalCopies += owner->quantity;
                m_quantityAfterSource = true;
            } else if (line.contains("IMG FMT")) {
                m_quantityAfterSource = false;
            } else if (line.contains("<IMG SRC")) {
                owner->imagePath = m_root + SourceOf(line);
            } else if (line.contains("IMG SRC")) {
                owner->nonStandard = true;
            } else if (line.contains("CFG DSC")) {
                for (QByteArray& configuration : owner->configuration)
                    if (configuration.isEmpty()) {
                        configuration = line;
                        break;
                    }
            } else if (line.contains("CFG TRM")) {
                owner->trimming = line;
            } else if (line.contains("CFG ROT")) {
                owner->rotation = line;
            }
        }
    }
    appendPending();
}

QByteArray CDpofOrder::FormOrder(const QByteArray* onCard, const std::function<void(int index)>& progress) const
{
    QByteArray text;
    const QList<QByteArray> old = onCard ? OrderLines(*onCard) : QList<QByteArray>();
    if (!onCard) {
        text += "[HDR]" + kCrLf + "GEN REV = 01.10" + kCrLf;
        text += QStringLiteral("GEN CRT = \"Tessavo (%1)\" -01.00").arg(CMTLGetAppName()).toUtf8() + kCrLf;
        text += kCrLf;
    } else {
        for (const QByteArray& line : old) {
            if (!line.contains("[HDR]") && !line.contains("GEN") && !line.contains("USR"))
                break;
            text += line + kCrLf;
        }
        text += kCrLf;
    }

    unsigned number = 0;
    const auto jobStart = [&](const QByteArray& type) {
        text += "[JOB]" + kCrLf;
        text += QByteArray("PRT PID = ") + QByteArray::number(++number).rightJustified(3, '0') + kCrLf;
        text += "PRT TYP = " + type + kCrLf;
    };
    const size_t considered = std::min(m_jobs.size(), size_t(kMaxDpofJobs));
    for (size_t index = 0; index < considered; ++index) {
        const CDpofJob& job = m_jobs[index];
        if (job.nonStandard)
            continue;
        jobStart(job.printType.toUtf8());
        const QByteArray quantity =
            "PRT QTY = " + QByteArray::number(uint32_t(job.quantity)).rightJustified(3, '0') + kCrLf;
        if (!m_quantityAfterSource)
            text += quantity;
        QString picture;
        LocateOnCard(m_root, job.imagePath.mid(m_root.size()), &picture);
        PictureKind kind = PICTKIND_NONE;
        ProbePictureKind(picture.isEmpty() ? job.imagePath : picture, &kind);
        const char* format = kind == PICTKIND_JFIF         ? "JFIF"
                             : kind == PICTKIND_EXIF1_JPEG ? "EXIF1 -J"
                             : kind == PICTKIND_EXIF2_JPEG ? "EXIF2 -J"
                             : kind == PICTKIND_EXIF_TIFF  ? "EXIF2 -T"
                                                           : "";
        text += QByteArray("IMG FMT = ") + format + kCrLf;
        text += "<IMG SRC = \".." + QFile::encodeName(job.imagePath.mid(m_root.size())).toUpper() + "\">" + kCrLf;
        if (m_quantityAfterSource)
            text += quantity;
        for (const QByteArray& configuration : job.configuration) {
            if (configuration.isEmpty())
                break;
            text += configuration + kCrLf;
        }
        if (!job.trimming.isEmpty())
            text += job.trimming + kCrLf;
        if (!job.rotation.isEmpty())
            text += job.rotation + kCrLf;
        for (const QByteArray& line : job.vendor)
            text += line + kCrLf;
        text += kCrLf;
        if (progress)
            progress(int(index));
    }

    // The other jobs, as the card has them, with the lines of the pictures that are still there.
    for (qsizetype at = 0; at < old.size(); ++at) {
        if (!old[at].contains("PRT TYP") || !IsOtherJob(old, at))
            continue;
        const qsizetype jobBegins = text.size();
        jobStart(ValueOf(old[at]));
        bool anyPicture = false;
        for (qsizetype i = at + 1; i < old.size() && !old[i].contains("[JOB]") && !old[i].contains("VUQ"); ++i) {
            if (old[i].contains("IMG SRC")) {
                if (LocateOnCard(m_root, SourceOf(old[i])) == CardLookup::Missing)
                    continue;
                anyPicture = true;
            }
            text += old[i] + kCrLf;
        }
        if (!anyPicture)
            text.truncate(jobBegins); // its number stays used
    }
    return text;
}

bool CDpofOrder::SaveOrder(const std::function<void(int index)>& progress)
{
    const QString order = OrderPath();
    const QString misc = QFileInfo(order).path();
    const auto fail = [] {
        ShowDpofMessage(WriteFailureText(), true);
        return false;
    };
    if (!QFileInfo(misc).isDir() && !QDir().mkpath(misc))
        return fail();
    QByteArray onCard;
    const HRESULT read = platform::ReadWholeFile(order, onCard);
    const bool noOrder = read == platform::ResultFromErrno(ENOENT);
    if (FAILED(read) && !noOrder)
        return fail();
    const QByteArray text = FormOrder(noOrder ? nullptr : &onCard, progress);
    if (noOrder)
        QFile::remove(BackupPath());
    else if (FAILED(platform::WriteWholeFile(BackupPath(), onCard)))
        return fail();
    if (FAILED(platform::WriteWholeFile(order, text)))
        return fail();
    return true;
}

bool CDpofOrder::DropMissingImages()
{
    bool dropped = false;
    for (size_t index = m_jobs.size(); index-- > 0;) {
        const CDpofJob& job = m_jobs[index];
        if (job.nonStandard || LocateOnCard(m_root, job.imagePath.mid(m_root.size())) != CardLookup::Missing)
            continue;
        m_totalCopies -= job.quantity;
        m_jobs.erase(m_jobs.begin() + qsizetype(index));
        dropped = true;
    }
    return dropped;
}

bool CDpofOrder::OtherJobImageMissing(const QByteArray& text) const
{
    const QList<QByteArray> lines = OrderLines(text);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (!lines[at].contains("PRT TYP") || !IsOtherJob(lines, at))
            continue;
        for (qsizetype i = at + 1; i < lines.size() && !lines[i].contains("PRT TYP"); ++i)
            if (lines[i].contains("IMG SRC") && LocateOnCard(m_root, SourceOf(lines[i])) == CardLookup::Missing)
                return true;
    }
    return false;
}

void CDpofOrder::RefreshOrder()
{
    QString dcim;
    if (FindEntry(m_root, QStringLiteral("DCIM"), &dcim) != CardLookup::Found)
        return;
    QByteArray text;
    if (FAILED(platform::ReadWholeFile(OrderPath(), text)))
        return;
    const bool held = !m_jobs.empty();
    if (!held)
        ReadJobs(text);
    if (DropMissingImages() || OtherJobImageMissing(text))
        SaveOrder();
    if (!held) {
        m_jobs.clear();
        m_totalCopies = 0;
    }
}

} // namespace printmark
