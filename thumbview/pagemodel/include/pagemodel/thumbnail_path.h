#pragma once

#include <platform/export.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

class CThumbnailPath;
using ThumbnailPathPtr = std::shared_ptr<CThumbnailPath>;

namespace cubevault {
class PageIndex;
}

/// One element of a folder's path, shared by all entries and sub-folders in it, so that a folder's new name reaches
/// them all at once. The top node of an absolute path is "/". A node keeps its parent alive. Any thread may call.
class PICTAVO_API CThumbnailPath
{
public:
    /// The chain of the folder part of `path` (all before its last "/"); null when there is no "/".
    static ThumbnailPathPtr SplitPath(const QString& path);
    /// A new node below `parent`; null without a parent or a name.
    static ThumbnailPathPtr CombinePath(const ThumbnailPathPtr& parent, const QString& name);

    /// The node's own name.
    QString GetPath() const;
    /// Gives the node a new name; false for an empty one.
    bool SetPath(const QString& name);
    /// Null at the top.
    ThumbnailPathPtr GetParent() const;
    /// The path from the top down to this node, without a trailing "/" unless it is "/".
    QString GetFullPath() const;
    /// The parent's full path; empty at the top.
    QString GetParentPath() const;

    /// Whether the nodes' own names are exactly equal.
    bool operator==(const CThumbnailPath& other) const;

private:
    friend class cubevault::PageIndex;

    CThumbnailPath(QString name, ThumbnailPathPtr parent);
    void ShareParent(ThumbnailPathPtr equalParent);

    mutable std::mutex m_mutex;
    QString m_name;
    ThumbnailPathPtr m_parent;
    /// The full path as it was when no node had changed since `m_fullPathCount` changes; every entry asks for it.
    mutable QString m_fullPath;
    mutable uint64_t m_fullPathCount = 0;
};
