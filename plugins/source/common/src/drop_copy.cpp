#include <cmlib/profile.h>
#include <cmlibex/file_operation.h>
#include <interfaces/source_plugin.h>
#include <sourcecommon/drop_copy.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace sourcetree {
namespace {

const QString kRecentSection = QStringLiteral("HddPIN\\FolderName");
const QString kRecentCount = QStringLiteral("NumOfFolder");

QString RecentName(int32_t number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

} // namespace

HRESULT CopyDroppedFiles(QWidget* owner, const QStringList& files, const QString& folder, int32_t effect)
{
    if (files.isEmpty() || folder.isEmpty())
        return E_FAIL;
    FileOperation operation;
    operation.owner = owner;
    operation.kind = effect == DROPEFFECT_MOVE ? FileOperation::Kind::Move : FileOperation::Kind::Copy;
    operation.sources = files;
    operation.destination = folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
    operation.wantMappings = true;
    if (CMTLxFileOperation(&operation) != S_OK)
        return E_FAIL;
    ReplaceRecentFolders(folder);
    return S_OK;
}

int32_t ClearRecentFolders()
{
    const int32_t count = static_cast<int32_t>(CMGetProfileInt(kRecentSection, kRecentCount, 0));
    for (int32_t number = 1; number <= count; ++number)
        CMRemoveProfileKey(kRecentSection, RecentName(number));
    CMRemoveProfileKey(kRecentSection, kRecentCount);
    return 1;
}

int32_t AddRecentFolder(const QString& path)
{
    const int32_t number = static_cast<int32_t>(CMGetProfileInt(kRecentSection, kRecentCount, 0)) + 1;
    CMWriteProfileString(kRecentSection, RecentName(number), path);
    CMWriteProfileInt(kRecentSection, kRecentCount, number);
    return number;
}

void ReplaceRecentFolders(const QString& path)
{
    ClearRecentFolders();
    AddRecentFolder(path);
}

bool WaitWhileBrowserBusy(int limitMs)
{
    const auto busy = [] { return CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Busy"), 0) != 0; };
    QElapsedTimer clock;
    clock.start();
    // The thumbnail view clears the value on this very thread, so the wait must keep events flowing.
    while (busy() && clock.elapsed() < limitMs) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return !busy();
}

} // namespace sourcetree
