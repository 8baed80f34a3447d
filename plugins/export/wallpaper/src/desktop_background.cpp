#include "desktop_background.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace wallrova {

namespace {

constexpr int kToolLimitMs = 20000;
const QString kBackgroundSchema = QStringLiteral("org.gnome.desktop.background");
const QStringList kPictureKeys = {QStringLiteral("picture-uri"), QStringLiteral("picture-uri-dark")};

/// Runs `tool` to its end within the time limit; its standard output when it ended well.
std::optional<QByteArray> Run(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(kToolLimitMs))
        return std::nullopt;
    if (!process.waitForFinished(kToolLimitMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

/// A text as the settings tool reads a string value.
QString Quoted(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + text + u'\'';
}

bool SetGnomeBackground(const QString& path)
{
    const QString uri = Quoted(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    // What each key held, so that a failure half way puts the first back. Desktops older than the dark style lack
    // its key.
    QStringList keys, before;
    for (const QString& key : kPictureKeys) {
        const std::optional<QByteArray> value =
            Run(QStringLiteral("gsettings"), {QStringLiteral("get"), kBackgroundSchema, key});
        if (!value && key == kPictureKeys.front())
            return false;
        if (value) {
            keys.append(key);
            before.append(QString::fromUtf8(*value).trimmed());
        }
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (Run(QStringLiteral("gsettings"), {QStringLiteral("set"), kBackgroundSchema, keys[i], uri}))
            continue;
        for (qsizetype j = 0; j < i; ++j)
            Run(QStringLiteral("gsettings"), {QStringLiteral("set"), kBackgroundSchema, keys[j], before[j]});
        return false;
    }
    return true;
}

} // namespace

Desktop CurrentDesktop()
{
    const QString named = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const QString& desktop : named.split(u':', Qt::SkipEmptyParts))
        for (const char* family : {"GNOME", "Unity", "Budgie"})
            if (desktop.trimmed().compare(QLatin1String(family), Qt::CaseInsensitive) == 0)
                return Desktop::GnomeFamily;
    if (named.trimmed().isEmpty() && QGuiApplication::platformName() == u"xcb")
        return Desktop::BareX11;
    return Desktop::Unserved;
}

bool SetDesktopBackground(const QString& path)
{
    switch (CurrentDesktop()) {
    case Desktop::GnomeFamily:
        return SetGnomeBackground(path);
    case Desktop::BareX11:
        // Draws on the root window and writes nothing into the home folder.
        return Run(QStringLiteral("feh"), {QStringLiteral("--no-fehbg"), QStringLiteral("--bg-center"), path})
            .has_value();
    case Desktop::Unserved:
        break;
    }
    return false;
}

} // namespace wallrova
