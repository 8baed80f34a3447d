#pragma once

// The pictures of the date dialog with their three dates, one row each, and whether each is to be stored.
// User-interface thread only.

#include <QAbstractTableModel>
#include <QImage>
#include <QItemSelectionModel>
#include <QList>

#include <ctime>

namespace datepile {

struct DateItem
{
    QString path;
    QImage thumbnail;
    time_t shot = 0; ///< from the picture's Exif data, else its last write; 0 when not read
    time_t written = 0;
    time_t created = 0;
    int source = 0; ///< the `TimeSource` of `shot`, 0 when not read
    bool checked = true;
};

class DateModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { kName, kShot, kWritten, kCreated, kColumnCount };

    explicit DateModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    /// A time as the list shows it: the locale's long date and its time, or "-" for a time that was not read.
    static QString TimeText(time_t time);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A check mark set on a selected row goes to every selected row.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void setSelection(const QItemSelectionModel* selection) { m_selection = selection; }
    void append(QList<DateItem> items);
    void checkAll(bool checked);

    const QList<DateItem>& items() const { return m_items; }

private:
    QList<DateItem> m_items;
    const QItemSelectionModel* m_selection = nullptr;
};

} // namespace datepile
