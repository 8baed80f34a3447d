// Stands in for the file tool: it records where every file would go, and moves nothing.

#include <cmlibex/file_operation.h>

#include <QDir>
#include <QFileInfo>

HRESULT Fileshift(FileOperation* operation)
{
    if (!operation || operation->sources.isEmpty())
        return E_FAIL;
    if (operation->wantMappings) {
        FILEOP_MAPPINGS mappings;
        for (const QString& source : operation->sources) {
            mappings.sources.append(source);
            mappings.destinations.append(QDir(operation->destination).filePath(QFileInfo(source).fileName()));
        }
        operation->mappings = mappings;
    } else {
        operation->mappings.reset();
    }
    return S_OK;
}
