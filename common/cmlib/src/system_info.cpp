#include <cmlib/system_info.h>
#include <platform/version_note.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <elf.h>
#include <sys/sysinfo.h>

#include <cstring>

namespace {

/// The system answers as the newest release of the older family that the suite knew.
constexpr int kSystemMajor = 5;
constexpr int kSystemMinor = 1;
constexpr int kSystemBuild = 2600;

/// No picture may need more pixels than this, however much memory there is.
constexpr uint32_t kMaxDecodePixels = 700'000'000;

bool Matches(int wanted, int actual)
{
    return wanted == kAnyVersion || wanted == actual;
}

/// The program that a desktop entry starts, from its Exec line.
QString ProgramOfDesktopEntry(const QString& entry)
{
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QFile file(QDir(folder).filePath(entry));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.startsWith(QLatin1String("Exec=")))
                continue;
            const QStringList words = QProcess::splitCommand(line.mid(5));
            if (words.isEmpty())
                return {};
            const QString program = words.constFirst();
            return QDir::isAbsolutePath(program) ? program : QStandardPaths::findExecutable(program);
        }
    }
    return {};
}

/// The desktop entry of the program that opens files of the type `mimeType`; empty for none.
QString DefaultEntryFor(const QString& mimeType)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(10000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

/// The notes of an ELF file's note sections.
template <class Header, class Section>
std::optional<QByteArray> FindVersionNote(QByteArrayView file)
{
    if (file.size() < static_cast<qsizetype>(sizeof(Header)))
        return std::nullopt;
    Header header;
    std::memcpy(&header, file.data(), sizeof header);
    const auto size = static_cast<uint64_t>(file.size());
    const uint64_t sectionTable = header.e_shoff;
    if (header.e_shentsize != sizeof(Section) || sectionTable > size ||
        header.e_shnum > (size - sectionTable) / sizeof(Section))
        return std::nullopt;
    for (uint64_t index = 0; index < header.e_shnum; ++index) {
        const uint64_t at = sectionTable + index * sizeof(Section);
        Section section;
        std::memcpy(&section, file.data() + at, sizeof section);
        if (section.sh_type != SHT_NOTE || section.sh_offset > size || section.sh_size > size - section.sh_offset)
            continue;
        // Each note: name size, description size, type, then the name and the description, each padded to 4.
        QByteArrayView notes =
            file.sliced(static_cast<qsizetype>(section.sh_offset), static_cast<qsizetype>(section.sh_size));
        while (notes.size() >= 12) {
            uint32_t sizes[3];
            std::memcpy(sizes, notes.data(), sizeof sizes);
            const uint64_t nameSize = (uint64_t{sizes[0]} + 3) / 4 * 4;
            const uint64_t descriptionSize = (uint64_t{sizes[1]} + 3) / 4 * 4;
            if (12 + nameSize + descriptionSize > static_cast<uint64_t>(notes.size()))
                break;
            const QByteArrayView name = notes.sliced(12, sizes[0]);
            if (sizes[2] == platform::kVersionNoteType &&
                name == QByteArrayView(platform::kVersionNoteOwner, sizeof platform::kVersionNoteOwner))
                return notes.sliced(static_cast<qsizetype>(12 + nameSize), sizes[1]).toByteArray();
            notes = notes.sliced(static_cast<qsizetype>(12 + nameSize + descriptionSize));
        }
    }
    return std::nullopt;
}

} // namespace

bool CMTLIsWin98(int, int, int)
{
    return false;
}

bool CMTLIsWin2000(int major, int minor, int build)
{
    return Matches(major, kSystemMajor) && Matches(minor, kSystemMinor) && Matches(build, kSystemBuild);
}

HRESULT CMTLGetFreeResource(int32_t* system, int32_t* graphics, int32_t* user)
{
    for (int32_t* share : {system, graphics, user}) {
        if (share)
            *share = 100;
    }
    return E_FAIL;
}

MemoryTotals InstalledMemory()
{
    struct sysinfo facts
    {
    };
    if (::sysinfo(&facts) != 0)
        return {};
    return {uint64_t{facts.totalram} * facts.mem_unit, uint64_t{facts.totalswap} * facts.mem_unit};
}

uint64_t PictureMemoryBudget(const MemoryTotals& memory)
{
    return std::min(memory.physical / 4, (memory.physical + memory.swap) / 8);
}

uint32_t MaxDecodeSizeFor(const MemoryTotals& memory)
{
    // Three bytes to a pixel.
    return static_cast<uint32_t>(std::min<uint64_t>(PictureMemoryBudget(memory) / 3, kMaxDecodePixels));
}

uint32_t CMTLGetMaxDecodeSize()
{
    static const uint32_t size = MaxDecodeSizeFor(InstalledMemory());
    return size;
}

bool CMTLIsMuduleExist(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        bool isNumber = false;
        process.toInt(&isNumber);
        if (!isNumber)
            continue;
        const QString folder = QStringLiteral("/proc/") + process;
        QString program = QFile::symLinkTarget(folder + QStringLiteral("/exe"));
        if (program.isEmpty()) {
            // Another user's process does not show its program; its first argument does.
            QFile arguments(folder + QStringLiteral("/cmdline"));
            if (arguments.open(QIODevice::ReadOnly))
                program = QString::fromUtf8(arguments.readAll().split('\0').constFirst());
        }
        if (program.endsWith(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool CMTLIsInstalledAcrobatReader(QString* readerPath)
{
    if (readerPath)
        readerPath->clear();
    const QString entry = DefaultEntryFor(QStringLiteral("application/pdf"));
    if (entry.isEmpty())
        return false;
    if (readerPath)
        *readerPath = ProgramOfDesktopEntry(entry);
    return true;
}

bool HasDesktopProgramFor(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // A program may name the type by one of its older names, or by a type that it belongs to.
    for (const QString& name : QStringList{type.name()} + type.aliases())
        if (!DefaultEntryFor(name).isEmpty())
            return true;
    for (const QString& parent : type.allAncestors())
        if (parent != QLatin1String("application/octet-stream") && !DefaultEntryFor(parent).isEmpty())
            return true;
    return false;
}

HRESULT CMTLInspectFile(const QString& path, QString* version, QString* copyright, QString* product,
                        VersionNumbers* numbers)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return S_OK;
    uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return S_OK;
    const QByteArrayView bytes(reinterpret_cast<const char*>(mapped), file.size());
    if (!bytes.startsWith(ELFMAG) || bytes.size() <= EI_DATA || bytes[EI_DATA] != ELFDATA2LSB)
        return S_OK;
    const std::optional<QByteArray> note = bytes[EI_CLASS] == ELFCLASS64
                                               ? FindVersionNote<Elf64_Ehdr, Elf64_Shdr>(bytes)
                                               : FindVersionNote<Elf32_Ehdr, Elf32_Shdr>(bytes);
    if (!note)
        return S_OK;
    const QList<QByteArray> texts = note->split('\0');
    const auto text = [&](qsizetype index) {
        return index < texts.size() ? QString::fromUtf8(texts[index]) : QString();
    };
    if (version)
        *version = text(0);
    if (copyright)
        *copyright = text(1);
    if (product)
        *product = text(2);
    if (numbers) {
        *numbers = {};
        const QStringList parts = text(0).split(u'.');
        for (qsizetype index = 0; index < std::min<qsizetype>(parts.size(), 4); ++index)
            (*numbers)[static_cast<size_t>(index)] = static_cast<uint16_t>(parts[index].toUInt());
    }
    return S_OK;
}
