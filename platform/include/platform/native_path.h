#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// A path as the system has it. Most callers pass a `QString`; walks that must not lose names which are not UTF-8
/// pass bytes.
class NativePath
{
public:
    NativePath(const QString& path) : m_bytes(path.toUtf8()) {}
    NativePath(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    NativePath(const char* bytes) : m_bytes(bytes) {}

    const QByteArray& bytes() const { return m_bytes; }
    const char* c_str() const { return m_bytes.constData(); }
    QString toString() const { return QString::fromUtf8(m_bytes); }

    /// The last component.
    QByteArray name() const
    {
        const QByteArray path = withoutFinalSlashes();
        return path.mid(path.lastIndexOf('/') + 1);
    }

    /// The folder that holds it: "." for a bare name.
    NativePath parent() const
    {
        const qsizetype slash = withoutFinalSlashes().lastIndexOf('/');
        return slash < 0 ? NativePath(".") : NativePath(m_bytes.left(std::max<qsizetype>(slash, 1)));
    }

    NativePath child(const QByteArray& name) const
    {
        return m_bytes.endsWith('/') ? QByteArray(m_bytes + name) : QByteArray(m_bytes + '/' + name);
    }

private:
    QByteArray withoutFinalSlashes() const
    {
        QByteArray path = m_bytes;
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        return path;
    }

    QByteArray m_bytes;
};

} // namespace platform
