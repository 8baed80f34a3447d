#include <pagemodel/thumbnail_path.h>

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
    const std::lock_guard lock(m_mutex);
    m_name = name;
    return true;
}

ThumbnailPathPtr CThumbnailPath::GetParent() const
{
    const std::lock_guard lock(m_mutex);
    return m_parent;
}

QString CThumbnailPath::GetFullPath() const
{
    QString parentPath = GetParentPath();
    if (!parentPath.isEmpty() && !parentPath.endsWith(u'/'))
        parentPath += u'/';
    return parentPath + GetPath();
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
    const std::lock_guard lock(m_mutex);
    m_parent = std::move(equalParent);
}
