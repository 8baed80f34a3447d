#include "property_sheet.h"

#include "camera_pages.h"
#include "file_pages.h"
#include "record_pages.h"

#include <platform/files.h>
#include <property/property_sheet.h>
#include <tablink/database_use.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QTabWidget>
#include <QVBoxLayout>

namespace property {
namespace {

constexpr uint32_t kJpegFile = 0x00010000;
constexpr uint32_t kModeBits = kPropertyModeNoShotDateBox | kPropertyModeNoKeywordAdding | kPropertyModeNoPersonAdding;
constexpr size_t kMostRecordPages = 16;

uint32_t MaskOfExtension(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto any = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* name) { return suffix == QLatin1String(name); });
    };
    if (any({"jpg", "jpeg", "jpe"}))
        return kJpegFile | kPropertyPageFile | kPropertyPageStillCamera | kPropertyPagePicture | kPropertyPageKeywords |
               kPropertyPagePersons;
    if (any({"bmp", "tiff", "tif", "png"}))
        return kPropertyPageFile | kPropertyPageStillCamera | kPropertyPagePicture | kPropertyPageKeywords |
               kPropertyPagePersons;
    if (any({"dvf"}))
        return kPropertyPageFile | kPropertyPageDvCamera | kPropertyPagePicture | kPropertyPageKeywords |
               kPropertyPagePersons;
    if (any({"ttl", "qrt"}))
        return kPropertyPageFile | kPropertyPagePicture;
    if (any({"avi", "mov", "mpg", "mpeg", "asf"}))
        return kPropertyPageFile | kPropertyPageStillCamera | kPropertyPageKeywords | kPropertyPagePersons;
    return kPropertyPageFile;
}

} // namespace

uint32_t PageMaskOf(const QString& path, uint32_t mode)
{
    if ((mode & ~kModeBits) != 0)
        return mode;
    uint32_t mask = MaskOfExtension(path) | mode;
    const tablink::DatabaseUse database;
    MetaDataList records;
    if (SUCCEEDED(OvDBWReadFile(path, &records))) {
        for (const _tagMETADATA& record : records) {
            if (record.szTableName == ovdb::kLocation)
                mask |= kPropertyPageLocation;
            if (record.szTableName == ovdb::kFaceDetection && FindMetaTag(record.TagList, ovdb::kScene))
                mask |= kPropertyPageScene;
        }
    }
    return mask;
}

PropertySheet::PropertySheet(const QString& path, uint32_t mask, const MetaDataList& records, QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(tr("Properties"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    // Every tab stays in sight with its whole title.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    layout->addWidget(m_tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PropertySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PropertySheet::reject);

    const PageSetup setup{path, mask};
    if (QFileInfo(path).isDir()) {
        addPage(new FolderPage(setup));
        return;
    }
    const bool fixed = IsOnFixedDisk(path);
    if (mask & kPropertyPageFile)
        addPage(new FilePage(setup));
    if (mask & kPropertyPageStillCamera)
        addPage(new CameraPage(CameraPage::Camera::Still, setup));
    if (mask & kPropertyPageDvCamera)
        addPage(new CameraPage(CameraPage::Camera::Dv, setup));
    if (mask & kPropertyPagePicture)
        addPage(new PicturePage(setup));
    if (mask & kPropertyPageLocation)
        addPage(new LocationPage(setup));
    if ((mask & kPropertyPageKeywords) && fixed)
        addPage(new EntryPage(EntryKind::Keyword, setup));
    if (mask & kPropertyPageScene)
        addPage(new ScenePage(setup));
    if ((mask & kPropertyPagePersons) && fixed)
        addPage(new EntryPage(EntryKind::Person, setup));
    for (size_t i = 0; i < records.size() && i < kMostRecordPages; ++i) {
        if (mask & (1u << i))
            addPage(new MetaPage(setup, records[i]));
    }
}

PropertySheet::~PropertySheet()
{
    for (PropertyPage* page : m_pages)
        page->stop();
}

void PropertySheet::addPage(PropertyPage* page)
{
    m_pages.push_back(page);
    m_tabs->addTab(page, page->title());
}

uint32_t PropertySheet::changes() const
{
    uint32_t changes = 0;
    for (const PropertyPage* page : m_pages)
        changes |= page->changeFlag();
    return changes;
}

void PropertySheet::accept()
{
    for (PropertyPage* page : m_pages) {
        if (!page->commit()) {
            m_tabs->setCurrentWidget(page);
            return;
        }
    }
    for (PropertyPage* page : m_pages)
        page->stop();
    QDialog::accept();
}

void PropertySheet::reject()
{
    for (PropertyPage* page : m_pages)
        page->stop();
    QDialog::reject();
}

} // namespace property

HRESULT PrOpenProperty(const QString& path, QWidget* owner, uint32_t mode)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!platform::Examine(path)) {
        QApplication::restoreOverrideCursor();
        return E_FAIL;
    }
    const uint32_t mask = property::PageMaskOf(path, mode);
    MetaDataList records;
    {
        const tablink::DatabaseUse database;
        OvDBWReadFile(path, &records);
    }
    property::PropertySheet sheet(path, mask, records, owner ? owner : QApplication::activeWindow());
    QApplication::restoreOverrideCursor();
    sheet.exec();
    return static_cast<HRESULT>(sheet.changes());
}
