// Stands in for the desktop's file manager on a private session bus: it prints every item whose properties it is
// asked to show.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <cstdio>

class FileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public slots:
    void ShowItemProperties(const QStringList& uris, const QString&)
    {
        for (const QString& uri : uris)
            std::printf("%s\n", qPrintable(uri));
        std::fflush(stdout);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    FileManager manager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.FileManager1")))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

#include "main.moc"
