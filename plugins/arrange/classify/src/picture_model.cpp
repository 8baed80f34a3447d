#include "picture_model.h"

#include <algorithm>

namespace arrange {

PictureModel::PictureModel(const ThumbnailImages* images, QObject* parent)
    : QAbstractListModel(parent), m_images(images)
{}

int PictureModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PictureModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const PictureRow& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return row.name;
    case Qt::DecorationRole:
        if (row.image >= 0 && row.image < m_images->size())
            return m_images->at(row.image);
        return {};
    case kPathRole:
        return row.path;
    default:
        return {};
    }
}

Qt::ItemFlags PictureModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::ItemFlags();
}

void PictureModel::append(const QList<PictureRow>& rows)
{
    QList<PictureRow> added;
    added.reserve(rows.size());
    QHash<QString, int> seen;
    for (const PictureRow& row : rows) {
        if (m_index.contains(row.path) || seen.contains(row.path))
            continue;
        seen.insert(row.path, 0);
        added.append(row);
    }
    if (added.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(added.size()) - 1);
    for (const PictureRow& row : added) {
        m_index.insert(row.path, int(m_rows.size()));
        m_rows.append(row);
    }
    endInsertRows();
}

void PictureModel::remove(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    // Whole runs at once, from the end, so that the rows before stay where they are.
    qsizetype last = rows.size() - 1;
    while (last >= 0) {
        qsizetype first = last;
        while (first > 0 && rows[first - 1] == rows[first] - 1)
            --first;
        beginRemoveRows({}, rows[first], rows[last]);
        m_rows.remove(rows[first], rows[last] - rows[first] + 1);
        endRemoveRows();
        last = first - 1;
    }
    reindex();
}

void PictureModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_index.clear();
    endResetModel();
}

void PictureModel::countUp(const QString& path)
{
    const int row = find(path);
    if (row < 0)
        return;
    ++m_rows[row].folders;
}

void PictureModel::countDown(const QString& path)
{
    const int row = find(path);
    if (row < 0)
        return;
    PictureRow& picture = m_rows[row];
    if (--picture.folders <= 0) {
        picture.folders = 0;
        picture.image = picture.thumbnail;
        changed(row);
    }
}

void PictureModel::mark(const QList<int>& rows)
{
    if (rows.isEmpty())
        return;
    int first = int(m_rows.size()), last = -1;
    for (const int row : rows) {
        if (row < 0 || row >= m_rows.size() || m_rows[row].thumbnail < 0)
            continue;
        m_rows[row].image = m_rows[row].thumbnail + 1;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    if (last >= first)
        emit dataChanged(index(first), index(last), {Qt::DecorationRole});
}

void PictureModel::changed(int row)
{
    emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}

void PictureModel::reindex()
{
    m_index.clear();
    m_index.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        m_index.insert(m_rows[i].path, i);
}

} // namespace arrange
