#include <cmlibui/dialogs.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>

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

QString CMUIBrowseForFolder(QWidget* owner, const QString& title, const QString& caption, const QString& initialFolder,
                            const QString& rootFolder, QFileDialog::Options options)
{
    QFileDialog dialog(owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(options | QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (initialFolder.isEmpty()) {
        dialog.setWindowTitle(title);
    } else {
        dialog.setWindowTitle(caption);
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

bool CMUIShowProperties(const QUrl& item)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    return bus.call(call, QDBus::Block, kFileManagerTimeoutMs).type() == QDBusMessage::ReplyMessage;
}
