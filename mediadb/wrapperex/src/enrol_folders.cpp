#include <tablinkex/metadata.h>

#include <arcalog/update_time.h>
#include <cmlib/dib.h>
#include <cmlib/file_list.h>
#include <tablink/database_use.h>

#include <QDateTime>
#include <QDir>

HRESULT OvDBWxEnrollFolders(const QString& fileList)
{
    CCmFileInfoList folders;
    if (FAILED(CMTLChangeFileInfo(fileList, nullptr, &folders)))
        return S_OK;
    const CCMDIB pictures;
    QStringList extensions;
    pictures.GetAllAvailableExtentions(extensions);
    for (QString& extension : extensions)
        extension = extension.toLower();
    extensions.removeDuplicates();

    const tablink::DatabaseUse use;
    for (const CCmFileInfo& folder : folders) {
        const QDir directory(folder.path);
        for (const QString& extension : extensions) {
            // Extensions match in any case.
            const QStringList names =
                directory.entryList({QStringLiteral("*.") + extension}, QDir::Files | QDir::Hidden, QDir::Name);
            for (const QString& name : names) {
                const QString path = folder.path.endsWith(u'/') ? folder.path + name : folder.path + u'/' + name;
                time_t shot = 0, written = 0, created = 0;
                pictures.GetTime(path, &shot, &written, &created);
                SYSTEMTIME stored;
                const bool unchanged =
                    SUCCEEDED(use.result()) && SUCCEEDED(OvDBWReadUpdateData(path, &stored)) &&
                    IsSameSecond(stored,
                                 SYSTEMTIME::FromDateTime(QDateTime::fromSecsSinceEpoch(written).toLocalTime()));
                if (!unchanged)
                    OvDBWxAddTimeInfoInDatabase(path, shot, written, created);
            }
        }
    }
    return S_OK;
}
