// A window with one drawing on a button and one of Qt's own texts, for looking at the art and the language of a
// real program. "--language" only prints the language that the locale chose; "--font" the face of the interface and
// whether its letters all take the same width. "--hold-private-folder" keeps a large file in its private folder, prints
// the folder and runs until it is killed.

#include <platform/application.h>
#include <platform/art.h>
#include <platform/folders.h>
#include <platform/language.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--language") == 0) {
        std::printf("%d\n", int(platform::CurrentLanguage()));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--hold-private-folder") == 0) {
        const QString folder = platform::PrivateTempFolder();
        QFile snapshot(folder + QStringLiteral("/qrtsnapshot"));
        if (!snapshot.open(QIODevice::WriteOnly) || snapshot.write(QByteArray(1 << 20, 'x')) != 1 << 20)
            return 1;
        snapshot.close();
        std::printf("%s\n", qPrintable(folder));
        std::fflush(stdout);
        return application.exec();
    }
    if (argc == 2 && std::strcmp(argv[1], "--font") == 0) {
        const QFontMetrics metrics(QApplication::font());
        const bool fixedPitch = metrics.horizontalAdvance(u'.') == metrics.horizontalAdvance(u'W');
        std::printf("%s|%s\n", qPrintable(QFontInfo(QApplication::font()).family()),
                    fixedPitch ? "fixed" : "proportional");
        return 0;
    }
    if (argc != 2)
        return 2;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Art sample"));
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QToolButton;
    button->setIcon(platform::ArtIcon(QString::fromLocal8Bit(argv[1])));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    layout->addWidget(button);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Cancel));
    window.show();
    std::printf("shown\n");
    std::fflush(stdout);
    return application.exec();
}
