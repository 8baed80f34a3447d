#pragma once

#include <support/home.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

/// vsftpd on the loopback with TLS as it comes, so that data connections must resume the command connection's TLS
/// session, and a certificate of its own for "localhost". Its one user lives in a mount namespace of the server's
/// own, with a password file and a user list bound over the system's: the test needs root, and changes nothing of
/// the system.
class VsftpServer
{
public:
    static constexpr char kUser[] = "album";
    static constexpr char kPassword[] = "s3cret-Pass";

    struct Options
    {
        bool encryptedData = true; ///< false lets clear data connections through, as active mode needs here
    };

    static bool Possible() { return ::geteuid() == 0; }

    explicit VsftpServer(Options options)
    {
        const QString folder = support::MakeFolder(support::TestPath(QStringLiteral("vsftpd-%1").arg(++s_count)));
        root = support::MakeFolder(folder + QStringLiteral("/root"));
        const QString empty = support::MakeFolder(folder + QStringLiteral("/empty"));
        m_log = folder + QStringLiteral("/vsftpd.log");
        const QString certificate = folder + QStringLiteral("/server.pem");
        support::RunTool("/usr/bin/openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", certificate,
                                              "-out", certificate, "-days", "1", "-subj", "/CN=localhost"});
        const QString hash = support::RunTool("/usr/bin/openssl", {"passwd", "-6", kPassword}).text();

        // The user writes as root, which the test's own folders need; root's name stays off the user list.
        support::WriteFile(folder + QStringLiteral("/passwd"),
                           QStringLiteral("%1:x:0:0::%2:/bin/sh\n").arg(kUser, root).toUtf8() +
                               support::ReadFile("/etc/passwd"));
        support::WriteFile(folder + QStringLiteral("/shadow"),
                           QStringLiteral("%1:%2:19000:0:99999:7:::\n").arg(kUser, hash).toUtf8() +
                               support::ReadFile("/etc/shadow"));
        support::WriteFile(folder + QStringLiteral("/ftpusers"), "");

        port = FreePort();
        QStringList settings = {"listen=YES",
                                "listen_address=127.0.0.1",
                                QStringLiteral("listen_port=%1").arg(port),
                                "background=NO",
                                "anonymous_enable=NO",
                                "local_enable=YES",
                                "write_enable=YES",
                                "chmod_enable=YES",
                                "local_umask=022",
                                "chroot_local_user=YES",
                                "allow_writeable_chroot=YES",
                                "ssl_enable=YES",
                                "rsa_cert_file=" + certificate,
                                "rsa_private_key_file=" + certificate,
                                "secure_chroot_dir=" + empty,
                                "pasv_address=127.0.0.1",
                                "connect_from_port_20=NO",
                                "seccomp_sandbox=NO",
                                "log_ftp_protocol=YES",
                                "vsftpd_log_file=" + m_log,
                                "dual_log_enable=YES"};
        if (!options.encryptedData)
            settings += "force_local_data_ssl=NO";
        const QString configuration = folder + QStringLiteral("/vsftpd.conf");
        support::WriteFile(configuration, settings.join('\n').toUtf8() + '\n');

        const QString start = QStringLiteral("mount --bind '%1/passwd' /etc/passwd && "
                                             "mount --bind '%1/shadow' /etc/shadow && "
                                             "mount --bind '%1/ftpusers' /etc/ftpusers && exec /usr/sbin/vsftpd '%2'")
                                  .arg(folder, configuration);
        m_program = std::make_unique<support::RunningProgram>("/usr/bin/unshare",
                                                              QStringList{"--mount", "/bin/sh", "-c", start});
        if (!support::WaitFor([this] { return Listening(port); }))
            port = 0;
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

    /// The commands and replies of every session so far.
    QString log() const { return QString::fromUtf8(support::ReadFile(m_log)); }

    QString root;
    int port = 0;

private:
    static int FreePort()
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(socket);
        return ntohs(address.sin_port);
    }

    static bool Listening(int port)
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(uint16_t(port));
        const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        return connected;
    }

    static inline int s_count = 0;
    QString m_log;
    std::unique_ptr<support::RunningProgram> m_program;
};
