// A program beside the tests that takes one drop of files. It shows a window titled "drop peer" at the place that its
// first two arguments give, writes "ready" once it is shown, and on the drop writes each local path of the
// `text/uri-list` on a line of its own, then "folders" and the suite's folder-path list, and "end"; then it quits. It
// takes a move as a file manager does. With a third argument, a folder, it then moves the files there a moment after
// the drop, as a file manager does; else it moves nothing.

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

void Print(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

class DropTarget : public QWidget
{
public:
    DropTarget()
    {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("drop peer"));
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasUrls()) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    void dropEvent(QDropEvent* event) override
    {
        QStringList paths;
        for (const QUrl& url : event->mimeData()->urls())
            paths << url.toLocalFile();
        for (const QString& path : paths)
            Print(path.toUtf8());
        QByteArray folders = event->mimeData()->data(QStringLiteral("application/x-pictavo-browser-folderpath"));
        folders.replace('\0', '|');
        Print("folders " + folders);
        Print("end");
        event->setDropAction(Qt::MoveAction);
        event->accept();
        const QString destination = QCoreApplication::arguments().value(3);
        QTimer::singleShot(500, qApp, [paths, destination] {
            if (!destination.isEmpty())
                for (const QString& path : paths)
                    QFile::rename(path, destination + u'/' + QFileInfo(path).fileName());
            QCoreApplication::quit();
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    DropTarget target;
    target.setGeometry(arguments.value(1).toInt(), arguments.value(2).toInt(), 240, 240);
    target.show();
    QTimer::singleShot(300, [] { Print("ready"); });
    return application.exec();
}
