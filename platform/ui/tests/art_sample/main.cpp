// A window with one drawing on a button and one of Qt's own texts, for looking at the art and the language of a
// real program. "--language" only prints the language that the locale chose; "--font" the face of the interface and
// whether its letters all take the same width.

#include <platform/application.h>
#include <platform/art.h>
#include <platform/language.h>

#include <QApplication>
#include <QDialogButtonBox>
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
