#pragma once

// The pictures of one list of a classification dialog: the file list on the left, or a category folder. Each row
// knows its picture by path, through a hash, so that no operation searches the list once per picture.
// User-interface thread only; a worker may read a copy of `rows()`.

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

#include <vector>

namespace arrange {

/// The dialog's thumbnails: the plain one of a picture at n, the same with the check mark at n + 1.
using ThumbnailImages = QList<QImage>;

struct PictureRow
{
    QString path;
    QString name;      ///< the file name, which the list shows
    int thumbnail = 0; ///< n, the plain thumbnail
    int image = 0;     ///< the thumbnail shown
    int folders = 0;   ///< file list: how many category folders hold the picture
};

class PictureModel : public QAbstractListModel
{
    Q_OBJECT

public:
    /// The picture's full path.
    static constexpr int kPathRole = Qt::UserRole;

    explicit PictureModel(const ThumbnailImages* images, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QList<PictureRow>& rows() const { return m_rows; }
    /// The row of `path`, or -1.
    int find(const QString& path) const { return m_index.value(path, -1); }
    bool contains(const QString& path) const { return m_index.contains(path); }

    /// Appends pictures that the list does not hold yet.
    void append(const QList<PictureRow>& rows);
    /// Removes rows, given in any order.
    void remove(QList<int> rows);
    void clear();

    /// One folder more or less holds the picture. Counting down to none shows the plain thumbnail again.
    void countUp(const QString& path);
    void countDown(const QString& path);
    /// Shows the marked thumbnail of each of these rows.
    void mark(const QList<int>& rows);

private:
    void changed(int row);
    void reindex();

    const ThumbnailImages* m_images;
    QList<PictureRow> m_rows;
    QHash<QString, int> m_index;
};

} // namespace arrange
