#pragma once

#include <platform/export.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// A node of the classification tree: a category, such as a month or a keyword, with the query that finds its files.
/// A node owns its children, whose addresses never change. The tree is a snapshot, for one thread at a time.
class PICTAVO_API CClassifyTag
{
public:
    /// Where in `m_nData` a year, month or day node keeps its number.
    static constexpr size_t kDateNumber = 4;

    /// Appends the node's files. Gives `S_FALSE` for a node that only groups, else the result of `OvDBWQuery`.
    HRESULT GetFileList(QStringList* paths) const;

    QString m_strTitle;
    QString m_strSQL; ///< For `OvDBWQuery`; empty for a node that only groups.
    std::vector<std::unique_ptr<CClassifyTag>> m_listChild;
    std::array<int32_t, 8> m_nData = {}; ///< Free for the tree's user, but for `kDateNumber`.
};

/// Appends to `root` the categories that the database has something for: date, person or scene, location, keyword,
/// person and camera model, in this order.
PICTAVO_API HRESULT OvDBWxCreateClassifyTree(CClassifyTag* root);

/// Deletes every node below `node`.
PICTAVO_API HRESULT OvDBWxDeleteClassifyTree(CClassifyTag* node);
