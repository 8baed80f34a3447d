#include "error_message.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace tunebaker {

QString FormatMessage(const char* format, const QString& text, HRESULT code)
{
    QString message = QString::fromLatin1(format);
    message.replace(QLatin1String("%08X"),
                    QStringLiteral("%1").arg(static_cast<uint32_t>(code), 8, 16, QChar(u'0')).toUpper());
    message.replace(QLatin1String("%s"), text);
    return message;
}

void ShowError(const char* format, const QString& text, HRESULT code)
{
    ShowText(FormatMessage(format, text, code));
}

void ShowText(const QString& message)
{
    const QString lines = QString(message).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    std::fprintf(stderr, "%s\n", lines.toLocal8Bit().constData());
    std::fflush(stderr);

    // Without a screen, standard error is the only place for it.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const auto show = [lines] {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), lines, QMessageBox::Ok);
        box.exec();
    };
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        show();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), show, Qt::BlockingQueuedConnection);
}

} // namespace tunebaker
