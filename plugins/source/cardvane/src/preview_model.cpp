#include "preview_model.h"

#include <cmlib/dib.h>
#include <cmlib/file_list.h>

#include <QFileInfo>
#include <QPainter>

namespace cardvane {

QImage MakeThumbnail(const QString& path)
{
    CCMDIB picture;
    if (FAILED(picture.Load(path, kLoadEmbedded)) && FAILED(picture.Load(path, kLoadMain))) {
        if (FAILED(picture.GetIconFromFile(path, 32, 32)))
            return {};
    } else {
        const int orientation = picture.GetOrientationInfo(path);
        if (orientation >= 2 && orientation <= 8)
            picture.RotationFilter2(orientation);
    }
    QList<QImage> images;
    if (CMTLSyGetImageEx(&picture, &images) < 0 || images.isEmpty())
        return {};
    return images.back();
}

PreviewModel::PreviewModel() : m_worker([this](std::stop_token stop) { Run(stop); }) {}

PreviewModel::~PreviewModel()
{
    m_worker.request_stop();
    m_wake.notify_all();
}

void PreviewModel::setPaths(const QStringList& paths)
{
    beginResetModel();
    {
        std::lock_guard lock(m_mutex);
        m_jobs.clear();
        ++m_generation;
    }
    m_paths = paths;
    m_thumbnails.clear();
    m_asked.clear();
    endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_paths.size());
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row >= m_paths.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return QFileInfo(m_paths[row]).fileName();
    case kPathRole:
        return m_paths[row];
    case Qt::DecorationRole: {
        if (const auto found = m_thumbnails.constFind(row); found != m_thumbnails.cend())
            return *found;
        // The view asks only for the items that it paints, so only those are made, the latest first.
        if (!m_asked.contains(row)) {
            m_asked.insert(row);
            std::lock_guard lock(m_mutex);
            m_jobs.push_front({m_generation, row, m_paths[row]});
            m_wake.notify_one();
        }
        QImage blank(80, 60, QImage::Format_RGB32);
        blank.fill(QColor(0xC3, 0xD3, 0xD7));
        return blank;
    }
    default:
        return {};
    }
}

void PreviewModel::Run(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }))
                return;
            job = m_jobs.front();
            m_jobs.pop_front();
        }
        const QImage thumbnail = MakeThumbnail(job.path);
        QMetaObject::invokeMethod(
            this, [this, job, thumbnail] { Made(job.generation, job.row, thumbnail); }, Qt::QueuedConnection);
    }
}

void PreviewModel::Made(uint64_t generation, int row, const QImage& thumbnail)
{
    if (generation != m_generation || thumbnail.isNull() || row >= m_paths.size())
        return;
    m_thumbnails.insert(row, thumbnail);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
}

} // namespace cardvane
