#include "date_model.h"

#include <cmlib/dib.h>
#include <cmlib/paths.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace datepile {

namespace {

const QColor kBackground(195, 211, 215);
const QColor kText(96, 96, 96);
/// The shooting date that is only the file's last write.
const QColor kWrittenBackground(215, 211, 195);

} // namespace

QString DateModel::TimeText(time_t time)
{
    if (time <= 0)
        return QStringLiteral("-");
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(time).toLocalTime();
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // The zone says nothing here: every time is local.
    timeFormat.remove(u't').replace(QStringLiteral("  "), QStringLiteral(" "));
    return locale.toString(moment.date(), QLocale::LongFormat) + u' ' +
           locale.toString(moment.time(), timeFormat.trimmed());
}

int DateModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int DateModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant DateModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const DateItem& item = m_items[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case kName:
            return CMTLGetFileName(item.path);
        case kShot:
            return TimeText(item.shot);
        case kWritten:
            return TimeText(item.written);
        default:
            return TimeText(item.created);
        }
    case Qt::DecorationRole:
        return column == kName ? QVariant(item.thumbnail) : QVariant();
    case Qt::CheckStateRole:
        return column == kName ? QVariant(item.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole:
        return column == kShot && item.source == kTimeFromFile ? kWrittenBackground : kBackground;
    case Qt::ForegroundRole:
        return kText;
    case Qt::ToolTipRole:
        return column == kName ? QVariant(item.path) : QVariant();
    default:
        return {};
    }
}

QVariant DateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kName:
        return QCoreApplication::translate("Datepile", "File Name");
    case kShot:
        return QCoreApplication::translate("Datepile", "Shot Date");
    case kWritten:
        return QCoreApplication::translate("Datepile", "Modified");
    case kCreated:
        return QCoreApplication::translate("Datepile", "Created");
    default:
        return {};
    }
}

Qt::ItemFlags DateModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kName)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool DateModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != kName)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    QList<int> rows{index.row()};
    if (m_selection && m_selection->isRowSelected(index.row())) {
        rows.clear();
        for (const QModelIndex& selected : m_selection->selectedRows())
            rows.append(selected.row());
    }
    int first = index.row(), last = index.row();
    for (const int row : rows) {
        m_items[row].checked = checked;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    emit dataChanged(this->index(first, kName), this->index(last, kName), {Qt::CheckStateRole});
    return true;
}

void DateModel::append(QList<DateItem> items)
{
    if (items.isEmpty())
        return;
    beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size()) - 1);
    m_items.append(std::move(items));
    endInsertRows();
}

void DateModel::checkAll(bool checked)
{
    for (DateItem& item : m_items)
        item.checked = checked;
    if (!m_items.isEmpty())
        emit dataChanged(index(0, kName), index(int(m_items.size()) - 1, kName), {Qt::CheckStateRole});
}

} // namespace datepile
