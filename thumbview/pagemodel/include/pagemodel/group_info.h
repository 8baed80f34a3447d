#pragma once

#include <QString>

#include <cstdint>
#include <utility>

/// Says which group a page belongs to: a number and, for a folder group, the folder's path with a trailing "/".
/// A plain value; the data is compared exactly.
class CThumbnailGroupInfo
{
public:
    CThumbnailGroupInfo() = default;
    explicit CThumbnailGroupInfo(uint32_t groupID, QString data = {}) : m_groupID(groupID), m_data(std::move(data)) {}

    uint32_t GetGroupID() const { return m_groupID; }
    void SetGroupID(uint32_t groupID) { m_groupID = groupID; }
    const QString& GetGroupData() const { return m_data; }
    int GetGroupDataSize() const { return static_cast<int>(m_data.size()); }
    /// True for a group without data, such as a category.
    bool IsEmpty() const { return m_data.isEmpty(); }

    bool operator==(const CThumbnailGroupInfo&) const = default;

private:
    uint32_t m_groupID = 0;
    QString m_data;
};
