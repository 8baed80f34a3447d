#include <cmlib/files.h>
#include <cmlib/paths.h>
#include <cmlibex/new_names.h>
#include <platform/folders.h>

#include <QDir>

#include <bitset>

namespace {

/// The numbers that a camera folder already uses, from one listing of it.
struct TakenNumbers
{
    std::bitset<10000> withShortExtension; ///< names "????nnnn.xxx", with one to three characters after the dot
    std::bitset<10000> withAnyExtension;   ///< names "????nnnn" with or without an extension
    int highest = -1;
};

/// The number of `digits` characters, in base `base`, that follow the first `prefix` characters of `stem`; -1 if none.
int NumberIn(QStringView stem, qsizetype prefix, qsizetype digits, int base)
{
    if (stem.size() != prefix + digits)
        return -1;
    bool ok = false;
    const QStringView number = stem.mid(prefix);
    if (std::any_of(number.begin(), number.end(), [](QChar c) { return c.unicode() >= 0x80 || !c.isLetterOrNumber(); }))
        return -1;
    const int value = number.toInt(&ok, base);
    return ok ? value : -1;
}

struct NameScheme
{
    qsizetype prefix; ///< characters before the number
    qsizetype digits;
    int base;
    int last;
    QLatin1String stem; ///< the prefix of new names
};

constexpr NameScheme kStillScheme{4, 4, 10, 9999, QLatin1String("IMGA")};
constexpr NameScheme kMovieScheme{3, 3, 16, 0xFFF, QLatin1String("MOL")};

TakenNumbers ListTaken(const QString& folder, const NameScheme& scheme)
{
    TakenNumbers taken;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const qsizetype dot = name.indexOf(u'.');
        const QStringView stem = QStringView(name).left(dot < 0 ? name.size() : dot);
        const int number = NumberIn(stem, scheme.prefix, scheme.digits, scheme.base);
        if (number < 0)
            continue;
        // A second dot makes the rest no extension of a name of this form.
        if (dot >= 0 && name.indexOf(u'.', dot + 1) >= 0)
            continue;
        taken.withAnyExtension.set(static_cast<size_t>(number));
        const qsizetype extension = dot < 0 ? -1 : name.size() - dot - 1;
        if (extension >= 1 && extension <= 3) {
            taken.withShortExtension.set(static_cast<size_t>(number));
            taken.highest = std::max(taken.highest, number);
        }
    }
    return taken;
}

HRESULT MakeCameraName(const QString& folder, QString& name, const QStringList& planned, const NameScheme& scheme)
{
    if (folder.isEmpty())
        return E_INVALIDARG;
    const TakenNumbers taken = ListTaken(folder, scheme);

    // Count on from the highest number; when that is the last, take the first gap.
    int start = taken.highest + 1;
    if (taken.highest < 0 || start > scheme.last) {
        start = -1;
        for (int number = 1; number <= scheme.last && start < 0; ++number) {
            if (!taken.withShortExtension.test(static_cast<size_t>(number)))
                start = number;
        }
        if (start < 0)
            return E_FAIL;
    }

    std::bitset<10000> plannedNumbers;
    for (const QString& path : planned) {
        const int number = NumberIn(CMTLGetFileNameEx(path), scheme.prefix, scheme.digits, scheme.base);
        if (number >= 0)
            plannedNumbers.set(static_cast<size_t>(number));
    }
    for (int number = start; number <= scheme.last; ++number) {
        if (taken.withAnyExtension.test(static_cast<size_t>(number)) ||
            plannedNumbers.test(static_cast<size_t>(number)))
            continue;
        name = scheme.stem + QString::number(number, scheme.base).toUpper().rightJustified(scheme.digits, u'0');
        return S_OK;
    }
    return E_FAIL;
}

/// The next of the four-letter prefixes IMGA, IMGB, ..., IMGZ, IMHA, ..., ZZZZ, AAAA.
QString NextPrefix(const QString& prefix)
{
    const bool wellFormed =
        prefix.size() == 4 && std::all_of(prefix.begin(), prefix.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    if (!wellFormed)
        return QStringLiteral("IMGA");
    QString next = prefix;
    for (qsizetype index = next.size() - 1; index >= 0; --index) {
        if (next[index] != u'Z') {
            next[index] = QChar(next[index].unicode() + 1);
            return next;
        }
        next[index] = u'A';
    }
    return next;
}

/// The name up to its extension's dot, and the extension with its dot; a dot in a folder name is no extension.
std::pair<QString, QString> SplitExtension(const QString& path)
{
    const QString extension = CMTLGetExtention(path);
    if (extension.isEmpty() && !CMTLGetFileName(path).endsWith(u'.'))
        return {path, {}};
    return {path.left(path.size() - extension.size() - 1), u'.' + extension};
}

QString NumberedName(const QString& first)
{
    if (!IsNameTaken(first))
        return first;
    const auto [stem, extension] = SplitExtension(first);
    for (int64_t number = 1;; ++number) {
        const QString candidate = stem + u'(' + QString::number(number) + u')' + extension;
        if (!IsNameTaken(candidate))
            return candidate;
    }
}

QString CameraName(const QString& reference)
{
    const QString folder = CMTLGetDirectory(reference);
    const QString extension = SplitExtension(reference).second;
    for (QString prefix = QStringLiteral("IMGA");; prefix = NextPrefix(prefix)) {
        for (int number = 1; number <= 9999; ++number) {
            const QString candidate =
                JoinPath(folder, prefix + QString::number(number).rightJustified(4, u'0') + extension);
            if (!IsNameTaken(candidate))
                return candidate;
        }
    }
}

QString InFolder(const QString& folder, const QString& source)
{
    QString trimmed = folder;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return JoinPath(trimmed, CMTLGetFileName(source));
}

} // namespace

QString FileNewName(const QString& source, const QString& folder, NewNameMode mode)
{
    switch (mode) {
    case NewNameMode::Overwrite:
        return source;
    case NewNameMode::Numbered:
        return NumberedName(source);
    case NewNameMode::NumberedInFolder:
        return NumberedName(InFolder(folder, source));
    case NewNameMode::Camera:
        return CameraName(source);
    case NewNameMode::CameraInFolder:
        return CameraName(InFolder(folder, source));
    case NewNameMode::Temporary:
        return platform::PrivateTempFolder() + QStringLiteral("/~ovidraimage") + SplitExtension(source).second;
    }
    return {};
}

HRESULT CMTLxMakeDCFFileName(const QString& folder, QString& name, const QStringList& planned)
{
    return MakeCameraName(folder, name, planned, kStillScheme);
}

HRESULT CMTLxMakeMOLFileName(const QString& folder, QString& name, const QStringList& planned)
{
    return MakeCameraName(folder, name, planned, kMovieScheme);
}
