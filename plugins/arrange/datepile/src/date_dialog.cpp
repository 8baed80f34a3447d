#include "date_dialog.h"

#include <classify/picture_check.h>
#include <classify/thumbnail_reading.h>

#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/progress.h>
#include <property/property_sheet.h>
#include <tablink/database_use.h>
#include <tablinkex/metadata.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace datepile {

namespace {

const QColor kBackground(195, 211, 215);
const QColor kText(96, 96, 96);

QString ProgressText(const QString& format, int position, int count, const QString& path)
{
    return format.arg(QString::number(position), QString::number(count), CMTLGetFileName(path));
}

} // namespace

DateDialog::DateDialog(QStringList paths, QWidget* parent) : QDialog(parent), m_paths(std::move(paths))
{
    setWindowTitle(tr("Organize by Date"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("dateList"));
    m_list->setModel(&m_model);
    m_model.setSelection(m_list->selectionModel());
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);
    m_list->setIconSize(QSize(80, 60));
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(64);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, kBackground);
    palette.setColor(QPalette::Text, kText);
    m_list->setPalette(palette);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &DateDialog::showMenu);

    auto* selectAll = new QPushButton(tr("Select All"), this);
    auto* cancelAll = new QPushButton(tr("Cancel All"), this);
    connect(selectAll, &QPushButton::clicked, this, [this] { m_model.checkAll(true); });
    connect(cancelAll, &QPushButton::clicked, this, [this] { m_model.checkAll(false); });
    auto* question = new QLabel(tr("Organizing the checked images by date. Are you sure you want to do this?"), this);
    auto* note = new QLabel(tr("* If the information of the shot date is not exist, the file update date will be "
                               "regarded as the shot date (displayed in gray)."),
                            this);
    question->setWordWrap(true);
    note->setWordWrap(true);
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DateDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &DateDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_list, 1);
    auto* checks = new QHBoxLayout;
    checks->setSpacing(0);
    checks->addWidget(selectAll);
    checks->addWidget(cancelAll);
    checks->addStretch();
    layout->addLayout(checks);
    layout->addWidget(question);
    auto* bottom = new QHBoxLayout;
    bottom->addSpacing(30);
    bottom->addWidget(note, 1);
    bottom->addSpacing(20);
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    bottom->addWidget(cancel, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    setWindowState(Qt::WindowMaximized);
}

void DateDialog::start()
{
    const arrange::PictureCheck check = arrange::CheckPictures(&m_paths);
    if (check.empty)
        ShowMessage(this, tr("There are no images to be processed."));
    if (check.notOnFixedDisk)
        ShowMessage(this,
                    tr("You have selected files that do not exist on the HDD. \nThese files can't be registered."));
    if (check.tooMany)
        ShowMessage(this, tr("The number of files exceeds the maximum that can be organized at a time. \nSelect %1 "
                             "supported files or less and try to organize them again.")
                              .arg(check.limit));
    if (!check.ready()) {
        reject();
        return;
    }
    readPictures();
    if (m_model.rowCount() == 0) {
        ShowMessage(this, tr("There are no images to be processed."));
        reject();
    }
}

void DateDialog::readPictures()
{
    QList<DateItem> items;
    const auto worker = [&](CPgBarData* progress) {
        const tablink::DatabaseUse use;
        if (FAILED(use.result()))
            return;
        const QString format = tr("Reading(%1/%2)[%3]");
        const int total = int(m_paths.size());
        CCMDIB picture;
        for (int i = 0; i < total && !progress->cancelled; ++i) {
            const QString& path = m_paths[i];
            progress->report(ProgressText(format, i + 1, total, path), 100 * (i + 1) / total);
            DateItem item;
            item.path = path;
            if (arrange::ReadListThumbnail(path, &item.thumbnail) != arrange::ThumbnailRead::Done)
                continue;
            if (FAILED(picture.GetTime(path, &item.shot, &item.written, &item.created, &item.source)))
                item.shot = item.written = item.created = 0, item.source = 0;
            items.append(std::move(item));
        }
    };
    if (!m_paths.isEmpty())
        CMTLProgressBar(worker, tr("Read images to be processed"), true);
    m_model.append(std::move(items));
    fitColumns();
}

void DateDialog::accept()
{
    const QList<DateItem> items = m_model.items();
    int notStored = 0;
    const auto worker = [&](CPgBarData* progress) {
        const tablink::DatabaseUse use;
        const QString format = tr("Registering(%1/%2)[%3]");
        const int total = int(items.size());
        CCMDIB picture;
        for (int k = 0; k < total && !progress->cancelled; ++k) {
            const DateItem& item = items[k];
            progress->report(ProgressText(format, k + 1, total, item.path), 100 * (k + 1) / total);
            time_t shot = 0, written = 0, created = 0;
            if (!item.checked || FAILED(picture.GetTime(item.path, &shot, &written, &created)))
                continue;
            if (FAILED(use.result()) || FAILED(OvDBWxAddTimeInfoInDatabase(item.path, shot, written, created)))
                ++notStored;
        }
    };
    if (!items.isEmpty())
        CMTLProgressBar(worker, tr("Register processed images"), true);
    if (notStored > 0) {
        // What was stored stays; a second OK stores the rest.
        ShowMessage(this, tr("%1 images could not be registered in the media database.").arg(notStored));
        return;
    }
    QDialog::accept();
}

void DateDialog::showMenu(const QPoint& position)
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    int first = rows.front().row();
    for (const QModelIndex& row : rows)
        first = std::min(first, row.row());
    QMenu menu(this);
    const QAction* properties = menu.addAction(tr("Properties"));
    if (menu.exec(m_list->viewport()->mapToGlobal(position)) == properties)
        PrOpenProperty(m_model.items()[first].path, this, kPropertyModeNoShotDateBox);
}

void DateDialog::fitColumns()
{
    const int width = m_list->viewport()->width();
    QHeaderView* header = m_list->horizontalHeader();
    header->resizeSection(DateModel::kName, width * 50 / 129);
    for (const int column : {DateModel::kShot, DateModel::kWritten, DateModel::kCreated})
        header->resizeSection(column, std::max(width / 5, header->sectionSizeHint(column)));
}

void DateDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

} // namespace datepile
