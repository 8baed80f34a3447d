#include "screen_saver_config.h"

#include <platform/replacing_file.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace slidora {
namespace {

constexpr int kDefaultMinutes = 10;
const QString kEntryName = QStringLiteral("\"Pictavo slide show\"");

QString Duration(int minutes)
{
    return QStringLiteral("%1:%2:00").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

/// The program quoted for the shell that the daemon runs it with.
QString Quoted(const QString& program)
{
    return u'\'' + QString(program).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace

QString ScreenSaverSettingsPath()
{
    return QDir::homePath() + QStringLiteral("/.xscreensaver");
}

int ScreenSaverMinutes()
{
    QFile file(ScreenSaverSettingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return kDefaultMinutes;
    static const QRegularExpression timeout(QStringLiteral("^timeout:\\s*(\\d+):(\\d+)(?::(\\d+))?\\s*$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = timeout.match(line);
        if (match.hasMatch()) {
            const int minutes = match.captured(1).toInt() * 60 + match.captured(2).toInt();
            return std::max(1, minutes);
        }
    }
    return kDefaultMinutes;
}

QString WithScreenSaver(const QString& text, const QString& program, int minutes)
{
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    const QString entry = QStringLiteral("  %1  %2 \\n\\").arg(kEntryName, Quoted(program));
    bool timeout = false, mode = false, selected = false, programs = false;
    QStringList result;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QStringLiteral("timeout:"))) {
            result.append(QStringLiteral("timeout:\t%1").arg(Duration(minutes)));
            timeout = true;
        } else if (line.startsWith(QStringLiteral("mode:"))) {
            result.append(QStringLiteral("mode:\t\tone"));
            mode = true;
        } else if (line.startsWith(QStringLiteral("selected:"))) {
            result.append(QStringLiteral("selected:\t0"));
            selected = true;
        } else if (line.startsWith(QStringLiteral("programs:"))) {
            // The list goes on over the lines that end in a backslash; an earlier entry of ours leaves it.
            result.append(line);
            result.append(entry);
            programs = true;
            while (lines[i].endsWith(u'\\') && i + 1 < lines.size()) {
                ++i;
                if (!lines[i].contains(kEntryName))
                    result.append(lines[i]);
            }
            // The entry that came last had no continuation; ours then needs one.
            if (result.back() == entry)
                result.back() = entry.chopped(2) + QStringLiteral("\\n");
        } else {
            result.append(line);
        }
    }
    if (!timeout)
        result.append(QStringLiteral("timeout:\t%1").arg(Duration(minutes)));
    if (!mode)
        result.append(QStringLiteral("mode:\t\tone"));
    if (!selected)
        result.append(QStringLiteral("selected:\t0"));
    if (!programs) {
        result.append(QStringLiteral("programs:\t\\"));
        result.append(entry.chopped(1));
    }
    return result.join(u'\n') + u'\n';
}

HRESULT InstallScreenSaver(const QString& program, int minutes)
{
    QByteArray text;
    QFile file(ScreenSaverSettingsPath());
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return E_ACCESSDENIED;
        text = file.readAll();
        file.close();
    }
    return platform::WriteWholeFile(ScreenSaverSettingsPath(),
                                    WithScreenSaver(QString::fromUtf8(text), program, minutes).toUtf8());
}

bool HasScreenSaverDaemon()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xscreensaver")).isEmpty();
}

} // namespace slidora
