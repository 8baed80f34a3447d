#include <pagemodel/thumbnail_path.h>

#include <atomic>

namespace {

/// The changes of any node's name or parent so far, plus one. A change of a node changes the full paths of all the
/// nodes below it, which a node does not know: a full path that a node keeps holds only while this count stays.
std::atomic<uint64_t> g_changes = 1;

} // namespace

CThumbnailPath::CThumbnailPath(QString name, ThumbnailPathPtr parent)
    : m_name(std::move(name)), m_parent(std::move(parent))
{}

ThumbnailPathPtr CThumbnailPath::SplitPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return nullptr;
    const QString folder = path.left(slash);
    ThumbnailPathPtr node;
    if (path.startsWith(u'/'))
        node = ThumbnailPathPtr(new CThumbnailPath(QStringLiteral("/"), nullptr));
    // Doubled slashes name no element of their own.
    for (const QString& element : folder.split(u'/', Qt::SkipEmptyParts))
        node = ThumbnailPathPtr(new CThumbnailPath(element, node));
    return node;
}

ThumbnailPathPtr CThumbnailPath::CombinePath(const ThumbnailPathPtr& parent, const QString& name)
{
    if (!parent || parent->GetPath().isEmpty() || name.isEmpty() || name.contains(u'/'))
        return nullptr;
    return ThumbnailPathPtr(new CThumbnailPath(name, parent));
}

QString CThumbnailPath::GetPath() const
{
    const std::lock_guard lock(m_mutex);
    return m_name;
}

bool CThumbnailPath::SetPath(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/'))
        return false;
    {
        const std::lock_guard lock(m_mutex);
        m_name = name;
    }
    ++g_changes;
    return true;
}

ThumbnailPathPtr CThumbnailPath::GetParent() const
{
    const std::lock_guard lock(m_mutex);
    return m_parent;
}

QString CThumbnailPath::GetFullPath() const
{
    const uint64_t changes = g_changes.load();
    {
        const std::lock_guard lock(m_mutex);
        if (m_fullPathCount == changes)
            return m_fullPath;
    }
    QString parentPath = GetParentPath();
    if (!parentPath.isEmpty() && !parentPath.endsWith(u'/'))
        parentPath += u'/';
    const QString fullPath = parentPath + GetPath();
    // A change made meanwhile counts after the path was read: what was read is kept only while the count stays.
    const std::lock_guard lock(m_mutex);
    if (g_changes.load() == changes) {
        m_fullPath = fullPath;
        m_fullPathCount = changes;
    }
    return fullPath;
}

QString CThumbnailPath::GetParentPath() const
{
    const ThumbnailPathPtr parent = GetParent();
    return parent ? parent->GetFullPath() : QString();
}

bool CThumbnailPath::operator==(const CThumbnailPath& other) const
{
    return GetPath() == other.GetPath();
}

void CThumbnailPath::ShareParent(ThumbnailPathPtr equalParent)
{
    {
        const std::lock_guard lock(m_mutex);
        m_parent = std::move(equalParent);
    }
    ++g_changes;
}
