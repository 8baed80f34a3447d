#include <cmlib/shell.h>
#include <cmlib/string_table.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>

namespace {

/// How long the file manager may take to answer before the desktop counts as having none.
constexpr int kFileManagerTimeoutMs = 5000;

bool IsWithin(const QString& folder, const QString& root)
{
    const QString clean = QDir::cleanPath(folder);
    const QString top = QDir::cleanPath(root);
    return clean == top || clean.startsWith(top.endsWith(u'/') ? top : top + u'/');
}

} // namespace

QString CMTLBrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder,
                            const QString& rootFolder, QFileDialog::Options options)
{
    QFileDialog dialog(owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(options | QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (initialFolder.isEmpty()) {
        dialog.setWindowTitle(title);
    } else {
        dialog.setWindowTitle(CMTLLoadString(CMTLGetInstance(), kStringBrowseForFolder));
        dialog.setLabelText(QFileDialog::LookIn, title);
    }
    const QString start = !initialFolder.isEmpty() ? initialFolder : rootFolder;
    if (!start.isEmpty())
        dialog.setDirectory(start);
    if (!rootFolder.isEmpty()) {
        dialog.setSidebarUrls({QUrl::fromLocalFile(rootFolder)});
        // The user may not climb above the root.
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog,
                         [&dialog, rootFolder](const QString& entered) {
                             if (!IsWithin(entered, rootFolder))
                                 dialog.setDirectory(rootFolder);
                         });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    return bus.call(call, QDBus::Block, kFileManagerTimeoutMs).type() == QDBusMessage::ReplyMessage;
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
