#include "classify_dialog.h"

#include <classify/names.h>
#include <classify/picture_check.h>
#include <classify/thumbnail_reading.h>

#include <arcalog/names.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/progress.h>
#include <interfaces/cg_browser.h>
#include <platform/language.h>
#include <platform/text_encoding.h>
#include <property/property_sheet.h>
#include <tablink/database_use.h>
#include <uictrl/buttons.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace arrange {

namespace {

/// The file list's colours.
const QColor kFileListBackground(100, 110, 125);
/// The width of the folder label, and in French, whose label is longer.
constexpr int kLabelWidth = 80;
constexpr int kFrenchLabelWidth = 90;
/// Up to this many pictures are marked at once; more under a progress dialog.
constexpr int kMarkedAtOnce = 300;
/// The most entries that one OK stores.
constexpr size_t kMostEntries = 10000;
constexpr QSize kDeleteButtonSize(23, 23);

/// The keywords offered while the plug-in is loaded: the list only grows.
struct KeywordList
{
    QStringList names;
    QSet<QString> known;
};
KeywordList& Keywords()
{
    static KeywordList list;
    return list;
}

QString ProgressText(const QString& format, int position, int count, const QString& path)
{
    return format.arg(QString::number(position), QString::number(count), CMTLGetFileName(path));
}

} // namespace

struct ClassifyDialog::Folder
{
    QWidget* page = nullptr;
    QLabel* label = nullptr;
    QComboBox* nameBox = nullptr;
    CBitmapButtonEx* deleteButton = nullptr;
    std::unique_ptr<PictureModel> pictures;
    PictureListView* list = nullptr;
};

QString Text(const ClassifyVariant& variant, const char* text)
{
    if (!text)
        return {};
    return variant.texts.context ? QCoreApplication::translate(variant.texts.context, text) : QString::fromUtf8(text);
}

ClassifyDialog::ClassifyDialog(const ClassifyVariant& variant, QStringList paths, QWidget* parent)
    : QDialog(parent), m_variant(variant), m_paths(std::move(paths)), m_files(std::make_unique<PictureModel>(&m_images))
{
    setWindowTitle(text(variant.texts.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    m_fileList = new PictureListView(PictureListView::Role::Files, m_files.get(), this, this);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    QPalette palette = m_fileList->palette();
    palette.setColor(QPalette::Base, kFileListBackground);
    palette.setColor(QPalette::Text, Qt::white);
    m_fileList->setPalette(palette);
    m_fileList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_fileList, &QWidget::customContextMenuRequested, this, &ClassifyDialog::showFileMenu);
    connect(m_fileList, &PictureListView::dragEnded, this,
            [this](Qt::DropAction action) { endDrag(m_fileList, action); });

    auto* hint = new QLabel(text(variant.texts.hint), this);
    hint->setWordWrap(true);
    auto* create = new QPushButton(text(variant.texts.createFolder), this);
    create->setDefault(true);
    connect(create, &QPushButton::clicked, this, &ClassifyDialog::createFolder);
    m_tabs = new QTabWidget(this);
    m_tabs->tabBar()->setUsesScrollButtons(true);
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The tab that the user leaves shows its folder's name from now on.
        if (m_currentTab >= 0 && m_currentTab < folderCount() && m_currentTab != index)
            retitle(m_currentTab);
        m_currentTab = index;
    });
    auto* ok = new QPushButton(text(variant.texts.ok), this);
    auto* cancel = new QPushButton(text(variant.texts.cancel), this);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &ClassifyDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ClassifyDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(30);
    grid->addWidget(m_fileList, 0, 0, 2, 1);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(create);
    top->addStretch(2);
    grid->addLayout(top, 0, 1);
    grid->addWidget(m_tabs, 1, 1);
    grid->addWidget(hint, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    if (m_variant.kind == ClassifyKind::Place)
        m_prefectures = ReadPrefectures(PrefectureFile());
    else
        buildNames();
    createFolder();
    setWindowState(Qt::WindowMaximized);
}

ClassifyDialog::~ClassifyDialog() = default;

PictureListView* ClassifyDialog::folderList(int index) const
{
    return index >= 0 && index < folderCount() ? m_folders[size_t(index)]->list : nullptr;
}

QComboBox* ClassifyDialog::nameBox(int index) const
{
    return index >= 0 && index < folderCount() ? m_folders[size_t(index)]->nameBox : nullptr;
}

void ClassifyDialog::buildNames()
{
    if (m_variant.kind == ClassifyKind::Person) {
        m_names = BuildPersonNames(PersonListFile(), text(m_variant.texts.separator));
        return;
    }
    const tablink::DatabaseUse use;
    int32_t count = 0;
    // Without stored keywords the boxes offer none, not even those of an earlier dialog.
    if (FAILED(use.result()) || FAILED(OvDBWGetReadTableDataCount(ovdb::kKeywordsInfo, &count)) || count <= 0)
        return;
    KeywordList& keywords = Keywords();
    const QStringList known(keywords.names);
    for (const QString& name : ReadStoredNames(ovdb::kKeywords, known)) {
        keywords.names.append(name);
        keywords.known.insert(name);
    }
    m_names = keywords.names;
}

void ClassifyDialog::fillNameBox(QComboBox* box)
{
    box->clear();
    if (m_variant.kind == ClassifyKind::Place) {
        box->addItems(m_prefectures.names);
        box->setCurrentIndex(0);
        return;
    }
    box->addItems(m_names);
    box->setCurrentIndex(-1);
    box->setEditText(text(m_variant.texts.prompt));
}

void ClassifyDialog::createFolder()
{
    if (folderCount() >= m_variant.maxFolders) {
        ShowMessage(this, text(m_variant.texts.noMoreFolders));
        return;
    }
    const int index = folderCount();
    auto folder = std::make_unique<Folder>();
    folder->page = new QWidget;
    auto* column = new QVBoxLayout(folder->page);
    column->setContentsMargins(2, 4, 2, 2);
    auto* row = new QHBoxLayout;
    if (m_variant.texts.label) {
        folder->label = new QLabel(text(m_variant.texts.label), folder->page);
        folder->label->setAlignment(Qt::AlignCenter);
        const int width = m_variant.widerFrenchLabel && platform::CurrentLanguage() == platform::Language::French
                              ? kFrenchLabelWidth
                              : kLabelWidth;
        folder->label->setMinimumWidth(std::max(width, folder->label->sizeHint().width()));
        row->addWidget(folder->label);
    }
    folder->nameBox = new QComboBox(folder->page);
    folder->nameBox->setObjectName(QStringLiteral("nameBox%1").arg(index));
    folder->nameBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    folder->nameBox->setMinimumContentsLength(12);
    folder->nameBox->setMaxVisibleItems(m_variant.kind == ClassifyKind::Place ? 12 : 8);
    // The list drops below the box, as tall as the visible items, rather than over the whole screen.
    folder->nameBox->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    if (m_variant.kind != ClassifyKind::Place) {
        folder->nameBox->setEditable(true);
        folder->nameBox->setInsertPolicy(QComboBox::NoInsert);
        // A name is what the user typed: no offered name is completed into it.
        folder->nameBox->setCompleter(nullptr);
        folder->nameBox->lineEdit()->setMaxLength(kMostNameWidth);
        folder->nameBox->lineEdit()->installEventFilter(this);
        QComboBox* box = folder->nameBox;
        connect(box, &QComboBox::activated, this, [this, box](int picked) {
            if (m_variant.texts.separator && box->itemText(picked) == text(m_variant.texts.separator))
                box->setEditText(text(m_variant.texts.prompt));
        });
    }
    row->addWidget(folder->nameBox, 1);
    folder->deleteButton = new CBitmapButtonEx(folder->page);
    folder->deleteButton->LoadArt(QStringLiteral(":/ArrangeClassify/delete-folder.svg"), kDeleteButtonSize);
    folder->deleteButton->setFixedSize(kDeleteButtonSize);
    folder->deleteButton->SetToolTipText(text(m_variant.texts.deleteButton));
    folder->deleteButton->setAccessibleName(text(m_variant.texts.deleteButton));
    row->addWidget(folder->deleteButton);
    column->addLayout(row);

    folder->pictures = std::make_unique<PictureModel>(&m_images);
    folder->list = new PictureListView(PictureListView::Role::Category, folder->pictures.get(), this, folder->page);
    folder->list->setObjectName(QStringLiteral("folderList%1").arg(index));
    folder->list->setMoveBetweenFolders(m_variant.kind == ClassifyKind::Place);
    column->addWidget(folder->list, 1);

    PictureListView* list = folder->list;
    connect(folder->deleteButton, &QPushButton::clicked, this, [this, list] { deleteFolder(indexOf(list)); });
    connect(list, &PictureListView::deletePressed, this, [this, list] { removeSelected(indexOf(list)); });
    connect(list, &PictureListView::picturesDropped, this,
            [this, list](PictureListView* source, const QStringList& paths, Qt::DropAction action) {
                m_pending = {indexOf(list), source, paths, action};
            });
    connect(list, &PictureListView::dragEnded, this, [this, list](Qt::DropAction action) { endDrag(list, action); });

    fillNameBox(folder->nameBox);
    QWidget* page = folder->page;
    m_folders.push_back(std::move(folder));
    m_tabs->addTab(page, QStringLiteral("%1: ").arg(index + 1));
    showFolder(index);
}

bool ClassifyDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Return in a name box takes the typed name; it is no click on the default button, which would add an empty
    // folder that OK then refuses.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int index = 0; index < folderCount(); ++index) {
                if (nameBox(index)->lineEdit() == watched) {
                    retitle(index);
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

int ClassifyDialog::indexOf(const PictureListView* list) const
{
    for (size_t i = 0; i < m_folders.size(); ++i) {
        if (m_folders[i]->list == list)
            return int(i);
    }
    return -1;
}

QString ClassifyDialog::folderName(int index) const
{
    const QComboBox* box = nameBox(index);
    if (!box)
        return {};
    const QString name = box->currentText();
    if (m_variant.kind == ClassifyKind::Place)
        return box->currentIndex() <= 0 ? QString() : name;
    if (name == text(m_variant.texts.prompt) || (m_variant.texts.separator && name == text(m_variant.texts.separator)))
        return {};
    return name;
}

void ClassifyDialog::retitle(int index)
{
    m_tabs->setTabText(index, QStringLiteral("%1: %2").arg(index + 1).arg(folderName(index)));
}

void ClassifyDialog::showFolder(int index)
{
    m_tabs->setCurrentIndex(index);
}

void ClassifyDialog::deleteFolder(int index)
{
    if (index < 0 || index >= folderCount())
        return;
    Folder& folder = *m_folders[size_t(index)];
    const MessageStyle question{QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel};
    if (folderCount() == 1) {
        if (folder.pictures->rowCount() == 0) {
            ShowMessage(this, text(m_variant.texts.cannotDelete));
            return;
        }
        if (ShowMessage(this, text(m_variant.texts.deletePictures), {}, question) != QMessageBox::Ok)
            return;
        for (const PictureRow& row : folder.pictures->rows())
            m_files->countDown(row.path);
        folder.pictures->clear();
        fillNameBox(folder.nameBox);
        m_tabs->setTabText(0, QStringLiteral("1: "));
        showFolder(0);
        return;
    }
    if (ShowMessage(this, text(m_variant.texts.deleteFolder), {}, question) != QMessageBox::Ok)
        return;
    for (const PictureRow& row : folder.pictures->rows())
        m_files->countDown(row.path);
    // The later folders move up with their names and pictures, and their tabs are numbered anew.
    std::unique_ptr<Folder> removed = std::move(m_folders[size_t(index)]);
    m_folders.erase(m_folders.begin() + index);
    m_currentTab = -1;
    m_tabs->removeTab(index);
    removed->page->deleteLater();
    for (int j = index; j < folderCount(); ++j)
        retitle(j);
    showFolder(std::min(index, folderCount() - 1));
    m_currentTab = m_tabs->currentIndex();
}

void ClassifyDialog::removeSelected(int index)
{
    PictureListView* list = folderList(index);
    if (!list)
        return;
    for (const QString& path : list->selectedPaths())
        m_files->countDown(path);
    list->pictures()->remove(list->selectedRows());
}

void ClassifyDialog::dropPictures(int index, PictureListView* source, const QStringList& paths, Qt::DropAction action)
{
    PictureListView* target = folderList(index);
    if (!target || paths.isEmpty())
        return;
    m_dropped = true;
    const bool onePerPicture = m_variant.kind == ClassifyKind::Place;
    const bool fromFiles = !source || source->role() == PictureListView::Role::Files;
    const PictureModel* files = m_files.get();
    const PictureModel* pictures = target->pictures();
    QList<PictureRow> added;
    // The worker only reads the lists; the dialog is blocked until it has ended.
    const auto copy = [&](CPgBarData* progress) {
        const QString format = text(m_variant.texts.copyingText);
        const int total = int(paths.size());
        QSet<QString> seen;
        for (int i = 0; i < total; ++i) {
            const QString& path = paths[i];
            progress->report(ProgressText(format, i + 1, total, path), 100 * (i + 1) / total);
            const int row = files->find(path);
            if (row < 0 || pictures->contains(path) || seen.contains(path))
                continue;
            const PictureRow& file = files->rows()[row];
            // A place picture lies in one folder at a time, unless it is moved between folders.
            if (onePerPicture && action == Qt::CopyAction && file.folders != 0)
                continue;
            seen.insert(path);
            added.append({path, file.name, file.thumbnail, file.thumbnail, 0});
        }
    };
    CMTLProgressBar(copy, text(m_variant.texts.copyingTitle), false);

    target->pictures()->append(added);
    for (const PictureRow& row : added)
        m_files->countUp(row.path);
    // A move takes the pictures out of the folder that they came from.
    if (action == Qt::MoveAction && source && !fromFiles && source != target) {
        QList<int> rows;
        for (const QString& path : paths) {
            if (const int row = source->pictures()->find(path); row >= 0) {
                rows.append(row);
                m_files->countDown(path);
            }
        }
        source->pictures()->remove(rows);
    }
}

void ClassifyDialog::endDrag(PictureListView* source, Qt::DropAction action)
{
    const PendingDrop drop = std::exchange(m_pending, {});
    if (drop.folder >= 0 && drop.source == source)
        dropPictures(drop.folder, drop.source, drop.paths, drop.action);
    if (source == m_fileList && action == Qt::CopyAction && m_dropped)
        markSelectedFiles();
}

void ClassifyDialog::markSelectedFiles()
{
    const QList<int> rows = m_fileList->selectedRows();
    if (rows.size() <= kMarkedAtOnce) {
        m_files->mark(rows);
        return;
    }
    QList<int> marked;
    const PictureModel* files = m_files.get();
    const auto mark = [&](CPgBarData* progress) {
        const QString format = text(m_variant.texts.markingText);
        const int total = int(rows.size());
        for (int i = 0; i < total; ++i) {
            const PictureRow& row = files->rows()[rows[i]];
            progress->report(ProgressText(format, i + 1, total, row.path), 100 * (i + 1) / total);
            if (row.thumbnail >= 0)
                marked.append(rows[i]);
        }
    };
    CMTLProgressBar(mark, text(m_variant.texts.markingTitle), false);
    m_files->mark(marked);
}

void ClassifyDialog::showFileMenu(const QPoint& position)
{
    const QList<int> rows = m_fileList->selectedRows();
    if (rows.isEmpty())
        return;
    QMenu menu(this);
    const QAction* properties = menu.addAction(text(m_variant.texts.properties));
    if (menu.exec(m_fileList->viewport()->mapToGlobal(position)) == properties)
        PrOpenProperty(m_files->rows()[rows.first()].path, this, m_variant.propertyMode);
}

void ClassifyDialog::start()
{
    const PictureCheck check = CheckPictures(&m_paths);
    if (check.empty)
        ShowMessage(this, text(m_variant.texts.noPictures));
    if (check.notOnFixedDisk)
        ShowMessage(this, text(m_variant.texts.notOnFixedDisk));
    if (check.tooMany)
        ShowMessage(this, text(m_variant.texts.tooManyPictures).arg(check.limit));
    if (!check.ready()) {
        reject();
        return;
    }
    readPictures();
    if (m_files->rowCount() == 0) {
        ShowMessage(this, text(m_variant.texts.noPictures));
        reject();
    }
}

void ClassifyDialog::readPictures()
{
    struct Read
    {
        QString path;
        QImage plain, marked;
    };
    std::vector<Read> read;
    bool noRoom = false;
    const auto worker = [&](CPgBarData* progress) {
        const tablink::DatabaseUse use;
        if (FAILED(use.result()))
            return;
        const QString format = text(m_variant.texts.readingText);
        const int total = int(m_paths.size());
        for (int i = 0; i < total && !progress->cancelled; ++i) {
            const QString& path = m_paths[i];
            progress->report(ProgressText(format, i + 1, total, path), 100 * (i + 1) / total);
            Read picture{path, {}, {}};
            const ThumbnailRead result = ReadListThumbnail(path, &picture.plain, &picture.marked);
            if (result == ThumbnailRead::NoRoom)
                noRoom = true;
            if (result == ThumbnailRead::Done)
                read.push_back(std::move(picture));
        }
    };
    if (!m_paths.isEmpty())
        CMTLProgressBar(worker, text(m_variant.texts.readingTitle), true);

    QList<PictureRow> rows;
    rows.reserve(qsizetype(read.size()));
    m_images.reserve(qsizetype(2 * read.size()));
    for (Read& picture : read) {
        const int thumbnail = int(m_images.size());
        m_images.append(std::move(picture.plain));
        m_images.append(std::move(picture.marked));
        rows.append({picture.path, CMTLGetFileName(picture.path), thumbnail, thumbnail, 0});
    }
    m_files->append(rows);
    if (noRoom)
        ShowMessage(this, text(m_variant.texts.resourcesShort));
}

ClassifyDialog::Collected ClassifyDialog::collect(std::vector<ClassifyEntry>* entries)
{
    entries->clear();
    const auto refuse = [this](int index, const QString& message) {
        ShowMessage(this, message);
        showFolder(index);
        nameBox(index)->setFocus();
        return Collected::Stay;
    };
    const MessageStyle question{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    for (int index = 0; index < folderCount(); ++index) {
        const Folder& folder = *m_folders[size_t(index)];
        ClassifyEntry entry;
        if (m_variant.kind == ClassifyKind::Place) {
            const int picked = folder.nameBox->currentIndex();
            if (picked <= 0)
                return refuse(index, text(m_variant.texts.nameMissing));
            entry.name = folder.nameBox->currentText();
            entry.latitude = m_prefectures.latitudes.value(picked);
            entry.longitude = m_prefectures.longitudes.value(picked);
        } else {
            entry.name = folder.nameBox->currentText();
            if (folderName(index).isEmpty())
                return refuse(index, text(m_variant.texts.nameMissing));
            if (HasForbiddenCharacter(entry.name))
                return refuse(index, ForbiddenMessage(text(m_variant.texts.forbidden)));
            if (platform::TextWidth(entry.name) > kMostNameWidth) {
                ShowMessage(this, text(m_variant.texts.nameTooLong));
                showFolder(index);
                folder.nameBox->setEditText(platform::LeftByWidth(entry.name, kMostNameWidth));
                folder.nameBox->setFocus();
                return Collected::Stay;
            }
        }
        if (folder.pictures->rowCount() == 0) {
            if (ShowMessage(this, text(m_variant.texts.emptyFolder), {}, question) != QMessageBox::Yes) {
                showFolder(index);
                return Collected::Stay;
            }
            continue;
        }
        for (const PictureRow& row : folder.pictures->rows()) {
            entry.path = row.path;
            entries->push_back(entry);
            if (m_variant.kind != ClassifyKind::Place && entries->size() == kMostEntries) {
                ShowMessage(this, text(m_variant.texts.tooManyEntries));
                return Collected::Store;
            }
        }
    }
    return Collected::Store;
}

void ClassifyDialog::accept()
{
    std::vector<ClassifyEntry> entries;
    if (collect(&entries) == Collected::Stay)
        return;
    RegisterOutcome outcome;
    const auto worker = [&](CPgBarData* progress) {
        outcome = RegisterEntries(m_variant.kind, entries, text(m_variant.texts.noCity),
                                  text(m_variant.texts.registeringText), progress);
    };
    if (!entries.empty())
        CMTLProgressBar(worker, text(m_variant.texts.registeringTitle), true);
    if (outcome.nameLimit)
        ShowMessage(this, text(m_variant.texts.tooManyNames));
    if (outcome.notStored > 0) {
        // What was stored stays; a second OK stores the rest.
        ShowMessage(this, text(m_variant.texts.notStored).arg(outcome.notStored));
        return;
    }
    QDialog::accept();
}

HRESULT OpenClassifyWindow(const ClassifyVariant& variant, QWidget* parent, uint32_t scope)
{
    QStringList paths;
    if (ICGBrowser* browser = GetCGBrowser()) {
        QList<CGFILEINFO> files;
        browser->GetFileData(&files, scope);
        for (const CGFILEINFO& file : files)
            paths.append(file.path);
    }
    ClassifyDialog dialog(variant, paths, parent);
    QMetaObject::invokeMethod(&dialog, &ClassifyDialog::start, Qt::QueuedConnection);
    return dialog.exec() == QDialog::Accepted ? S_OK : E_FAIL;
}

} // namespace arrange
