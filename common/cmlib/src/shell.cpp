#include <cmlib/shell.h>
#include <cmlib/string_table.h>

#include "dialogs_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString CMTLBrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder,
                            const QString& rootFolder, QFileDialog::Options options)
{
    const cmlib::DialogEntries* dialogs = cmlib::Dialogs();
    if (!dialogs)
        return {};
    return dialogs->browseForFolder(owner, title, CMTLLoadString(CMTLGetInstance(), kStringBrowseForFolder),
                                    initialFolder, rootFolder, options);
}

QUrl CMTLGetItemIDList(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo::exists(path))
        return {};
    return QUrl::fromLocalFile(path);
}

bool CMTLShowProperties(const QString& path, QWidget*)
{
    const QUrl item = CMTLGetItemIDList(path);
    if (item.isEmpty())
        return false;
    const cmlib::DialogEntries* dialogs = cmlib::Dialogs();
    return dialogs && dialogs->showProperties(item);
}

void CMTLProcessWinMessages(QWidget* window)
{
    if (window)
        QCoreApplication::processEvents();
}

int32_t CMTLAllowSetForegroundWindow()
{
    return 0;
}
