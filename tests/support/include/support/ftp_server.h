#pragma once

#include <support/home.h>
#include <support/programs.h>

#include <QFile>

#include <memory>

/// A pyftpdlib server on the loopback, serving a folder of the test to one user. It needs python3-pyftpdlib, and
/// python3-openssl for TLS.
class FtpServer
{
public:
    static constexpr char kUser[] = "album";
    static constexpr char kPassword[] = "s3cret-Pass";

    struct Options
    {
        bool tls = false;
        qint64 quota = -1; ///< bytes stored after which STOR is refused as full
        qint64 cut = -1;   ///< bytes of a file after which its data connection breaks off; without TLS only
        QString user = kUser;
    };

    explicit FtpServer(Options options)
    {
        const QString script = support::TestPath("ftp_server.py");
        QFile::remove(script);
        QFile::copy(QStringLiteral(PICTAVO_FTP_SERVER_SCRIPT), script);
        root = support::MakeFolder(support::TestPath(QStringLiteral("server-%1").arg(++s_count)));
        user = options.user;
        QStringList arguments = {script, root, user, kPassword};
        if (options.tls)
            arguments += "--tls";
        if (options.quota >= 0)
            arguments += {"--quota", QString::number(options.quota)};
        if (options.cut >= 0)
            arguments += {"--cut", QString::number(options.cut)};
        m_program = std::make_unique<support::RunningProgram>("/usr/bin/python3", arguments);
        const QString first = m_program->readLine();
        if (first.startsWith("port "))
            port = first.mid(5).toInt();
    }

    /// Ends the server, as if it went down.
    void stop() { m_program.reset(); }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

    /// The lines that the server printed so far.
    QStringList log()
    {
        m_log += QString::fromUtf8(m_program->process().readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return m_log;
    }

    QString root;
    QString user;
    int port = 0;

private:
    static inline int s_count = 0;
    std::unique_ptr<support::RunningProgram> m_program;
    QStringList m_log;
};
