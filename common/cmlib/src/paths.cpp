#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/folders.h>

#include <QStandardPaths>

#include <mutex>

namespace {

/// Where the name begins: after the last slash.
qsizetype NameStart(const QString& path)
{
    return path.lastIndexOf(u'/') + 1;
}

/// The dot of the extension, which only the name itself can hold; -1 when there is none.
qsizetype ExtensionDot(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= NameStart(path) ? dot : -1;
}

/// `rest` after `folder`, when `folder` is a whole leading part of `path`.
std::optional<QString> RestAfterFolder(const QString& path, const QString& folder)
{
    if (folder.isEmpty() || !path.startsWith(folder))
        return std::nullopt;
    const QString rest = path.mid(folder.size());
    if (!rest.isEmpty() && !rest.startsWith(u'/') && !folder.endsWith(u'/'))
        return std::nullopt;
    return rest;
}

/// The display name for a path below `folder`: the folder itself, with or without a slash, is the name alone.
QString WithDisplayName(const QString& name, const QString& rest)
{
    return rest.isEmpty() || rest == QLatin1String("/") ? name : name + rest;
}

} // namespace

QString CMTLGetExeDir()
{
    return platform::ProgramFolder();
}

QString CMTLGetImageDir()
{
    return platform::ProgramFolder() + QStringLiteral("/image");
}

QString CMTLGetTempDir()
{
    QString folder = CMGetProfileString(QStringLiteral("Common"), QStringLiteral("ImageTemp"));
    if (folder.isEmpty())
        folder = platform::PrivateTempFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString CMTLGetAppName()
{
    static std::mutex lock;
    static QString name;
    const std::lock_guard guard(lock);
    if (name.isEmpty())
        name = CMGetProfileString(QStringLiteral("Settings"), QStringLiteral("AppName"), QStringLiteral("Pictavo"));
    return name;
}

QString CMTLGetDirectory(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString CMTLGetFileName(const QString& path)
{
    return path.mid(NameStart(path));
}

QString CMTLGetFileNameEx(const QString& path)
{
    const qsizetype start = NameStart(path);
    const qsizetype dot = ExtensionDot(path);
    return dot < 0 ? path.mid(start) : path.mid(start, dot - start);
}

QString CMTLGetFileTitle(const QString& path)
{
    const qsizetype dot = ExtensionDot(path);
    if (path.size() < 3 || dot < 0 || path.size() - dot - 1 < 2)
        return {};
    const qsizetype start = NameStart(path);
    return path.mid(start, dot - start);
}

QString CMTLGetExtention(const QString& path)
{
    const qsizetype dot = ExtensionDot(path);
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString CMTLFullPath(const QString& folder, const QString& name, const QString& extension)
{
    return JoinPath(folder, name + u'.' + extension);
}

QString CMTLMbcsToMbcs(const QString& text)
{
    return text;
}

QString CMTLReplaceToSpecialFolderName(const QString& path)
{
    const QString firstDirectory = CMGetProfileString(QStringLiteral("Common"), QStringLiteral("FirstDirectory"));
    if (const std::optional<QString> rest = RestAfterFolder(path, firstDirectory)) {
        const QString firstName = CMGetProfileString(QStringLiteral("Common"), QStringLiteral("FirstName"),
                                                     QStringLiteral("Material Folder"));
        return WithDisplayName(firstName, *rest);
    }

    struct Known
    {
        platform::UserFolder folder;
        QStandardPaths::StandardLocation location;
    };
    static constexpr Known kKnown[] = {
        {platform::UserFolder::Videos, QStandardPaths::MoviesLocation},
        {platform::UserFolder::Pictures, QStandardPaths::PicturesLocation},
        {platform::UserFolder::Music, QStandardPaths::MusicLocation},
        {platform::UserFolder::Documents, QStandardPaths::DocumentsLocation},
        {platform::UserFolder::Desktop, QStandardPaths::DesktopLocation},
    };
    for (const Known& known : kKnown) {
        const QString folder = platform::UserFolderPath(known.folder);
        // The home folder stands in for a standard folder that the desktop has not set up; it is no match.
        if (folder == platform::UserFolderPath(platform::UserFolder::Home))
            continue;
        if (const std::optional<QString> rest = RestAfterFolder(path, folder))
            return WithDisplayName(QStandardPaths::displayName(known.location), *rest);
    }
    return path;
}
