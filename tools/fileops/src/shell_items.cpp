#include <fileops/shell_items.h>
#include <platform/files.h>
#include <platform/volumes.h>

#include <QFileInfo>

#include <unistd.h>

namespace {

uint32_t AttributesOf(const QString& path, const QString& canonical, const platform::FileFacts& facts)
{
    const QByteArray native = QFile::encodeName(path);
    uint32_t held = kShellFileSystem;
    if (facts.kind == platform::FileKind::Link)
        held |= kShellLink;
    if (QFileInfo(canonical).isDir())
        held |= kShellFolder;
    if (::access(native.constData(), R_OK) == 0)
        held |= kShellCanCopy;
    // Renaming, moving and deleting change the folder that holds the item, not the item.
    const QByteArray parent = platform::NativePath(native).parent().bytes();
    if (::access(parent.constData(), W_OK | X_OK) == 0)
        held |= kShellCanMove | kShellCanRename | kShellCanDelete;
    if (platform::IsReadOnly(native))
        held |= kShellReadOnly;
    if (QFileInfo(path).fileName().startsWith(u'.'))
        held |= kShellHidden;
    if (platform::VolumeOf(canonical).kind == platform::VolumeKind::Removable)
        held |= kShellRemovable;
    return held;
}

} // namespace

HRESULT CMParseDisplayName(const QString& path, QString* item, uint32_t* attributes)
{
    if (path.isEmpty() || !item || !attributes)
        return E_INVALIDARG;
    const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!facts || canonical.isEmpty()) {
        const HRESULT reason = facts ? E_FILE_NOT_FOUND : platform::ResultFromErrno();
        item->clear();
        return reason;
    }
    *item = canonical;
    *attributes &= AttributesOf(path, canonical, *facts);
    return S_OK;
}

HRESULT CMGetFolderAttributes(const QString& path, uint32_t* attributes)
{
    QString item;
    return CMParseDisplayName(path, &item, attributes);
}
