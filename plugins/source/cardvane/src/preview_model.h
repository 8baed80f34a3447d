#pragma once

// The pictures that the acquire dialog lists, with thumbnails that a worker makes for the items that the view shows.
// For the user-interface thread; the worker hands its pictures to that thread.

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace cardvane {

class PreviewModel : public QAbstractListModel
{
public:
    /// The role of an item's full path.
    static constexpr int kPathRole = Qt::UserRole + 1;

    PreviewModel();
    ~PreviewModel() override;

    void setPaths(const QStringList& paths);
    const QStringList& paths() const { return m_paths; }
    /// How many thumbnails have been made.
    int thumbnailCount() const { return static_cast<int>(m_thumbnails.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Job
    {
        uint64_t generation;
        int row;
        QString path;
    };
    void Run(std::stop_token stop);
    void Made(uint64_t generation, int row, const QImage& thumbnail);

    QStringList m_paths;
    QHash<int, QImage> m_thumbnails;
    mutable QSet<int> m_asked;
    uint64_t m_generation = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable_any m_wake;
    mutable std::deque<Job> m_jobs;
    std::jthread m_worker;
};

/// An 80 × 60 thumbnail of a picture, upright, or the file's icon.
QImage MakeThumbnail(const QString& path);

} // namespace cardvane
