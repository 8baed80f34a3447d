#include <exportcommon/export_image_dlg.h>

#include <exportcommon/page_look.h>

#include <cmlib/dib.h>
#include <cmlib/progress.h>
#include <property/property_strings.h>
#include <property/property_values.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

/// The property reader's strings that a record keeps, besides the date (2) and 9.
constexpr int kKeptProperties[] = {48, 0, 1, 3, 4, 6, 5, 8, 7};

} // namespace

CExportImageDlg::CExportImageDlg(QWidget* parent) : QDialog(parent)
{
    m_canvas.setImages(&m_images);
}

CExportImageDlg::~CExportImageDlg() = default;

QFont CExportImageDlg::dialogFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    return font;
}

void CExportImageDlg::placeWindow(QSize size)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, exportlook::kPageColour);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        move(std::max(0, work.left() + (work.width() - size.width()) / 2),
             std::max(0, work.top() + (work.height() - size.height()) / 2));
    }
}

bool IsUnusableForExport(const CGFILEINFO& file)
{
    const QString end = file.path.right(4);
    return end.compare(u".dvf", Qt::CaseInsensitive) == 0 || end.compare(u".ttl", Qt::CaseInsensitive) == 0;
}

std::unique_ptr<CExportImageInfo> CollectImageInfo(const CGFILEINFO& file)
{
    if (file.path.isEmpty())
        return nullptr;
    auto info = std::make_unique<CExportImageInfo>();
    const QFileInfo about(file.path);
    info->path = file.path;
    info->name = about.fileName();
    info->extension = about.suffix().isEmpty() ? QString() : u'.' + about.suffix();
    info->typeCode = GetImageTypeCode(file.path);
    info->state = file.state;
    if (info->name.isEmpty() || info->typeCode == kTypeNone)
        return nullptr;
    // Whether it decodes at all; the smallest decoding that tells is enough.
    CCMDIB probe;
    if (FAILED(probe.LoadReduced(file.path, QSize(1, 1))))
        return nullptr;

    QString comment;
    if (SUCCEEDED(PrGetComment(file.path, comment)))
        info->comment = comment.left(1000);
    if (std::unique_ptr<CPropertyStrings> reading = PrInitGetPropertyString(file.path, 0)) {
        info->dateText = PrGetPropertyString(reading.get(), 2);
        const QString nine = PrGetPropertyString(reading.get(), 9);
        if (nine.compare(u"-", Qt::CaseInsensitive) != 0)
            info->property9 = nine;
        for (int id : kKeptProperties)
            info->properties[id] = PrGetPropertyString(reading.get(), id);
        PrExitGetPropertyString(std::move(reading));
        int32_t value = 0;
        if (SUCCEEDED(PrGetMakerNoteValue(file.path, value, kMakerNoteSizeMode)))
            info->group = value == 1 ? 0 : value == 2 ? 1 : value == 3 || value == 4 ? 2 : 3;
        info->fileSize = about.size();
    }
    return info;
}

HRESULT CExportImageDlg::ReadImageFiles(const QString& caption, platform::PortHandle notify,
                                        platform::PortHandle browser, int type, const QList<CGFILEINFO>& files,
                                        int mode, int maximum)
{
    m_notify = notify;
    m_browser = browser;
    m_exportType = type;
    m_fileMode = mode;
    HRESULT result = S_OK;
    ExportImageList read;
    CMTLProgressBar(
        [&](CPgBarData* data) {
            const int toRead = int(std::min<qsizetype>(files.size(), maximum));
            for (const CGFILEINFO& file : files) {
                if (data->cancelled || int(read.size()) >= maximum)
                    break;
                if (mode != 4 && (file.state < 1 || file.state > 3))
                    continue;
                std::unique_ptr<CExportImageInfo> info = CollectImageInfo(file);
                if (!info)
                    continue;
                data->report(info->name, int(read.size() + 1) * 100 / std::max(1, toRead));
                read.push_back(std::move(info));
            }
            if (data->cancelled)
                result = kReadingStopped;
        },
        caption, true);
    for (auto& info : read)
        m_images.push_back(std::move(info));
    if (FAILED(result))
        return result;
    return m_images.empty() ? kNothingRead : S_OK;
}
