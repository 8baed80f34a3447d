#include "commands/file_clipboard.h"

#include <platform/result.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

namespace trevant {
namespace {

/// The thread's last error when the clipboard holds no file list.
constexpr int32_t kErrorNoFileList = 11;

const QString kUriList = QStringLiteral("text/uri-list");
const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");
const QString kKdeCut = QStringLiteral("application/x-kde-cutselection");

QClipboard* Clipboard()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::clipboard() : nullptr;
}

} // namespace

QMimeData* MakeFileMimeData(const QStringList& paths, uint32_t effect)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QByteArray gnome = effect == kDropEffectMove ? "cut" : "copy";
    for (const QString& path : paths) {
        const QUrl url = QUrl::fromLocalFile(path);
        urls.append(url);
        gnome += '\n' + url.toEncoded();
    }
    data->setUrls(urls);
    data->setData(kGnomeFiles, gnome);
    data->setData(kKdeCut, effect == kDropEffectMove ? "1" : "0");
    return data;
}

std::optional<ClipboardFiles> ReadFileMimeData(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    QList<QUrl> urls = data->urls();
    const QByteArray gnome = data->data(kGnomeFiles);
    if (urls.isEmpty())
        for (const QByteArray& line : gnome.split('\n').mid(1))
            urls.append(QUrl::fromEncoded(line.trimmed()));
    ClipboardFiles files;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.paths.append(url.toLocalFile());
    if (files.paths.isEmpty())
        return std::nullopt;
    if (!gnome.isEmpty()) {
        if (gnome.split('\n').front().trimmed() == "cut")
            files.effect = kDropEffectMove;
    } else if (data->data(kKdeCut).trimmed() == "1") {
        files.effect = kDropEffectMove;
    }
    return files;
}

CFileClipboard::CFileClipboard()
{
    if (QClipboard* clipboard = Clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &CFileClipboard::OnChanged);
}

CFileClipboard::~CFileClipboard() = default;

uint32_t CFileClipboard::SetFiles(uint32_t effect, QPoint point, const QStringList& paths)
{
    Q_UNUSED(point)
    platform::SetLastError(ERROR_SUCCESS);
    if ((effect != kDropEffectCopy && effect != kDropEffectMove) || paths.isEmpty()) {
        platform::SetLastError(ERROR_INVALID_PARAMETER);
        return uint32_t(ERROR_INVALID_PARAMETER);
    }
    QClipboard* clipboard = Clipboard();
    if (!clipboard) {
        platform::SetLastError(ERROR_OUTOFMEMORY);
        return uint32_t(ERROR_OUTOFMEMORY);
    }
    m_setting = true;
    clipboard->setMimeData(MakeFileMimeData(paths, effect));
    m_setting = false;
    m_own = true;
    return ERROR_SUCCESS;
}

std::optional<ClipboardFiles> CFileClipboard::GetFiles() const
{
    platform::SetLastError(ERROR_SUCCESS);
    QClipboard* clipboard = Clipboard();
    std::optional<ClipboardFiles> files = clipboard ? ReadFileMimeData(clipboard->mimeData()) : std::nullopt;
    if (!files)
        platform::SetLastError(kErrorNoFileList);
    return files;
}

bool CFileClipboard::HasClipboardFiles()
{
    QClipboard* clipboard = Clipboard();
    return clipboard && ReadFileMimeData(clipboard->mimeData()).has_value();
}

void CFileClipboard::ClearSystemClipboard()
{
    if (QClipboard* clipboard = Clipboard())
        clipboard->clear();
}

bool CFileClipboard::IsOwner() const
{
    return m_own;
}

void CFileClipboard::ClearOwn()
{
    if (!m_own)
        return;
    m_own = false;
    m_setting = true;
    ClearSystemClipboard();
    m_setting = false;
}

void CFileClipboard::OnChanged()
{
    if (m_setting || !m_own)
        return;
    QClipboard* clipboard = Clipboard();
    if (clipboard && clipboard->ownsClipboard())
        return;
    m_own = false;
    emit replaced();
}

} // namespace trevant
