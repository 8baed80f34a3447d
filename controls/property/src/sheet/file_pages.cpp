#include "file_pages.h"

#include "../locale_texts.h"
#include "preview.h"

#include <platform/files.h>
#include <property/property_strings.h>

#include <QCheckBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QVBoxLayout>

#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace property {
namespace {

constexpr int kIconSide = 32;

/// The attribute boxes; archive and system stay clear, since no file here has them.
struct AttributeBoxes
{
    QCheckBox* readOnly;
    QCheckBox* hidden;
    QCheckBox* archive;
    QCheckBox* system;
};

AttributeBoxes AddAttributes(QWidget* page, QVBoxLayout* layout)
{
    auto* group = new QGroupBox(PropertyPage::tr("Attributes"), page);
    auto* row = new QHBoxLayout(group);
    AttributeBoxes boxes{
        new QCheckBox(PropertyPage::tr("Read-only"), group), new QCheckBox(PropertyPage::tr("Hidden"), group),
        new QCheckBox(PropertyPage::tr("Archive"), group), new QCheckBox(PropertyPage::tr("System"), group)};
    for (QCheckBox* box : {boxes.readOnly, boxes.hidden, boxes.archive, boxes.system}) {
        box->setEnabled(false);
        row->addWidget(box);
    }
    row->addStretch();
    layout->addWidget(group);
    return boxes;
}

QLabel* AddIconRow(QWidget* page, QVBoxLayout* layout, QLineEdit*& name)
{
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(page);
    icon->setFixedSize(kIconSide, kIconSide);
    name = new QLineEdit(page);
    name->setReadOnly(true);
    row->addWidget(icon);
    row->addWidget(name, 1);
    layout->addLayout(row);
    return icon;
}

QFrame* Line(QWidget* page)
{
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

/// Empty for a time that a volume gives when it keeps none.
QString TimeText(const QDateTime& moment, const QString& separator = QStringLiteral(" "))
{
    const QDateTime local = moment.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    const bool none = (date == QDate(1980, 1, 1) && time.hour() == 0 && time.minute() == 0 && time.second() == 0) ||
                      (date == QDate(1601, 1, 1) && time.hour() == 9 && time.minute() == 0 && time.second() == 0);
    return none || !moment.isValid() ? QString() : DateTimeText(date, time, separator);
}

QIcon IconOf(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileInfo(path));
    return icon;
}

} // namespace

FilePage::FilePage(const PageSetup& setup, QWidget* parent) : PropertyPage(setup, parent)
{
    auto* layout = new QVBoxLayout(this);
    m_icon = AddIconRow(this, layout, m_name);
    layout->addWidget(Line(this));
    auto* form = new QFormLayout;
    m_type = addField(form, tr("Type:"));
    m_location = addField(form, tr("Location:"));
    m_size = addField(form, tr("Size:"));
    layout->addLayout(form);
    layout->addWidget(Line(this));
    auto* times = new QFormLayout;
    m_created = addField(times, tr("Created:"));
    m_modified = addField(times, tr("Modified:"));
    layout->addLayout(times);
    layout->addWidget(Line(this));
    const AttributeBoxes boxes = AddAttributes(this, layout);
    m_readOnly = boxes.readOnly;
    m_hidden = boxes.hidden;
    m_archive = boxes.archive;
    m_system = boxes.system;
    layout->addStretch();
}

void FilePage::fill()
{
    const QFileInfo info(path());
    m_icon->setPixmap(IconOf(path()).pixmap(kIconSide, kIconSide));
    m_name->setText(info.fileName());
    m_type->setText(QMimeDatabase().mimeTypeForFile(info).comment());
    m_location->setText(info.absoluteFilePath());
    m_location->setCursorPosition(0);
    m_readOnly->setChecked(platform::IsReadOnly(path()));
    m_hidden->setChecked(info.fileName().startsWith(u'.'));
    const std::optional<platform::FileFacts> facts = platform::Examine(path());
    if (!facts) {
        m_size->clear();
        m_created->clear();
        m_modified->clear();
        return;
    }
    m_size->setText(FileSizeText(facts->size));
    m_created->setText(TimeText(facts->created()));
    m_modified->setText(TimeText(facts->modified()));
}

void CountFolder(const QString& folder, FolderCount& count, std::stop_token stop)
{
    std::vector<QByteArray> pending{QFile::encodeName(folder)};
    while (!pending.empty() && !stop.stop_requested()) {
        const QByteArray current = std::move(pending.back());
        pending.pop_back();
        DIR* directory = ::opendir(current.constData());
        if (!directory)
            continue;
        while (const dirent* entry = ::readdir(directory)) {
            if (stop.stop_requested())
                break;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            const QByteArray full = current + '/' + name;
            struct stat facts
            {
            };
            if (::lstat(full.constData(), &facts) != 0) {
                ++count.files;
                continue;
            }
            if (S_ISDIR(facts.st_mode)) {
                ++count.folders;
                pending.push_back(full);
            } else {
                ++count.files;
                count.bytes += static_cast<uint64_t>(facts.st_size);
            }
        }
        ::closedir(directory);
    }
    count.done = true;
}

FolderPage::FolderPage(const PageSetup& setup, QWidget* parent) : PropertyPage(setup, parent)
{
    auto* layout = new QVBoxLayout(this);
    m_icon = AddIconRow(this, layout, m_name);
    layout->addWidget(Line(this));
    auto* form = new QFormLayout;
    m_type = addField(form, tr("Type:"));
    m_location = addField(form, tr("Location:"));
    m_size = addField(form, tr("Size:"));
    m_content = addField(form, tr("Content:"));
    layout->addLayout(form);
    layout->addWidget(Line(this));
    auto* times = new QFormLayout;
    m_created = addField(times, tr("Created:"));
    layout->addLayout(times);
    layout->addWidget(Line(this));
    const AttributeBoxes boxes = AddAttributes(this, layout);
    m_readOnly = boxes.readOnly;
    m_hidden = boxes.hidden;
    m_archive = boxes.archive;
    m_system = boxes.system;
    layout->addStretch();
    m_size->clear();
    m_content->clear();
    m_progress.setInterval(100);
    connect(&m_progress, &QTimer::timeout, this, &FolderPage::showCount);
}

FolderPage::~FolderPage()
{
    stop();
}

void FolderPage::stop()
{
    m_worker.request_stop();
    m_progress.stop();
}

void FolderPage::fill()
{
    QString folder = path();
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    const QFileInfo info(folder);
    m_icon->setPixmap(IconOf(folder).pixmap(kIconSide, kIconSide));
    m_name->setText(info.fileName().isEmpty() ? folder : info.fileName());
    m_type->setText(QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment());
    m_location->setText(info.absolutePath());
    m_readOnly->setChecked(platform::IsReadOnly(folder));
    m_hidden->setChecked(info.fileName().startsWith(u'.'));
    if (const auto facts = platform::Examine(folder))
        m_created->setText(TimeText(facts->created(), QStringLiteral("   ")));

    m_count = std::make_shared<FolderCount>();
    m_worker = std::jthread([count = m_count, folder](std::stop_token stop) { CountFolder(folder, *count, stop); });
    m_progress.start();
}

void FolderPage::showCount()
{
    m_content->setText(tr("%1 Files, %2 Folders").arg(GroupedNumber(m_count->files), GroupedNumber(m_count->folders)));
    m_size->setText(FileSizeText(static_cast<int64_t>(m_count->bytes.load())));
    if (m_count->done)
        m_progress.stop();
}

PicturePage::PicturePage(const PageSetup& setup, QWidget* parent) : PropertyPage(setup, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    m_name = addField(nameForm, tr("File Name:"));
    layout->addLayout(nameForm);
    layout->addWidget(Line(this));
    auto* row = new QHBoxLayout;
    m_preview = new Preview(QSize(120, 120), this);
    row->addWidget(m_preview, 0, Qt::AlignTop);
    auto* form = new QFormLayout;
    m_format = addField(form, tr("Image Type:"));
    m_size = addField(form, tr("Image Size:"));
    m_colour = addField(form, tr("Colour:"));
    row->addLayout(form, 1);
    layout->addLayout(row);
    layout->addStretch();
}

void PicturePage::fill()
{
    m_name->setText(fileName());
    const auto reading = PrInitGetPropertyString(path(), kReadWithoutFileData);
    m_format->setText(PrGetPropertyString(reading.get(), kPropertyFormat));
    m_size->setText(PrGetPropertyString(reading.get(), kPropertyPixelSize));
    m_colour->setText(PrGetPropertyString(reading.get(), kPropertyColorDepth));
    if (IsShowable(path()))
        m_preview->load(path());
}

} // namespace property
