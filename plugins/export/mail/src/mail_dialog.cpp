#include "mail_dialog.h"

#include "mail_sender.h"
#include "send_check_dialog.h"

#include <exportcommon/bitmap_check_box.h>
#include <exportcommon/page_look.h>

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/system_info.h>
#include <cmlibex/image_tools.h>
#include <platform/folders.h>
#include <platform/volumes.h>
#include <property/property_sheet.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cmath>

/// The ratio field: its arrows step through the dialog, which may refuse a step.
class CRatioSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;
    void stepBy(int steps) override { emit stepAsked(steps); }

signals:
    void stepAsked(int steps);
};

namespace {

/// Folders of converted files older than this are removed at the next use.
constexpr qint64 kKeepFoldersSeconds = 7LL * 24 * 3600;
constexpr QSize kWindowSize(690, 400);

/// A converted file's name that no mail client can read as more than a name.
QString SafeFileName(QString name)
{
    for (QChar& character : name)
        if (character == u',' || character == u'\'' || character == u'"' || character == u'\\' ||
            character.category() == QChar::Other_Control)
            character = u'_';
    return name;
}

QRect Box(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

} // namespace

CMailDlg::CMailDlg(int type, QWidget* parent) : CExportImageDlg(parent)
{
    m_exportType = type;
    placeWindow(kWindowSize);
    layoutControls();
    canvas().SetCanvasLayout(kPreview, kOnePictureLayout, 1.0, 1.0);
}

CMailDlg::~CMailDlg()
{
    if (m_loading.valid())
        m_loading.wait();
    removeUnsentFiles();
}

void CMailDlg::layoutControls()
{
    const QFont font = dialogFont();
    const auto label = [&](const QString& text, QRect place, Qt::Alignment alignment = Qt::AlignLeft) {
        auto* shown = new QLabel(text, this);
        shown->setFont(font);
        shown->setAlignment(alignment | Qt::AlignVCenter);
        place.setWidth(std::max(place.width(), shown->sizeHint().width()));
        shown->setGeometry(place);
        return shown;
    };
    const auto check = [&](const QRect& place, int id, CBitmapCheckBox::Style style, const QString& caption) {
        auto* box = new CBitmapCheckBox(this);
        box->Create(place, this, id, style, true);
        box->SetFont(font);
        box->SetCaption(caption);
        box->show();
        return box;
    };
    // Each check box takes the width of its caption; the fields beside them make room.
    m_size = check(Box(440, 34, 220, 12), 8001, CBitmapCheckBox::Style::Radio, tr("Picture size"));
    m_ratio = check(Box(440, 112, 160, 12), 8002, CBitmapCheckBox::Style::Radio, tr("Expansion/\nreduction ratio"));
    m_fixed = check(Box(489, 83, m_conversionGroup.right - 2 - 489, 13), 8015, CBitmapCheckBox::Style::CheckBox,
                    tr("Length-to-width ratio fixed"));
    m_trimming = check(Box(451, 110, 200, 13), 8037, CBitmapCheckBox::Style::CheckBox, tr("Trimming"));
    if (m_fixed->geometry().right() > m_conversionGroup.right - 3)
        m_fixed->move(std::max(426, m_conversionGroup.right - 3 - m_fixed->width()), m_fixed->y());

    // Width and height on one line, moved left as far as the group allows when the words are long.
    auto* widthLabel = new QLabel(tr("Width :"), this);
    auto* times = new QLabel(QStringLiteral("x"), this);
    auto* heightLabel = new QLabel(tr("Height :"), this);
    for (QLabel* text : {widthLabel, times, heightLabel}) {
        text->setFont(font);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const int widthLabelWidth = std::max(42, widthLabel->sizeHint().width());
    const int heightLabelWidth = std::max(42, heightLabel->sizeHint().width());
    const int line = widthLabelWidth + 1 + 44 + 9 + 12 + 8 + heightLabelWidth + 1 + 44;
    int x = std::max(426, std::min(449, m_conversionGroup.right - 4 - line));
    widthLabel->setGeometry(x, 53, widthLabelWidth, 20);
    x += widthLabelWidth + 1;
    m_width = new QLineEdit(this);
    m_width->setValidator(new QIntValidator(0, 99999, m_width));
    m_width->setGeometry(x, 53, 44, 20);
    x += 44 + 9;
    times->setGeometry(x, 53, 12, 20);
    x += 12 + 8;
    heightLabel->setGeometry(x, 53, heightLabelWidth, 20);
    x += heightLabelWidth + 1;
    m_height = new QLineEdit(this);
    m_height->setValidator(new QIntValidator(0, 99999, m_height));
    m_height->setGeometry(x, 53, 44, 20);
    m_ratioEdit = new CRatioSpinBox(this);
    m_ratioEdit->setRange(0, 9999);
    m_ratioEdit->setGeometry(std::max(554, m_ratio->geometry().right() + 4), 109, 64, 20);
    QLabel* percent = label(QStringLiteral("%"), Box(m_ratioEdit->geometry().right() + 7, 113, 10, 14));
    m_sizeControls = {m_width, m_height, widthLabel, times, heightLabel, m_fixed};
    m_ratioControls = {m_ratioEdit, percent};

    QLabel* sizeLabel = label(tr("File Size :"), Box(438, 179, 93, 20));
    QLabel* formatLabel = label(tr("Format :"), Box(438, 206, 93, 20));
    const int listLeft = std::max({532, sizeLabel->geometry().right() + 2, formatLabel->geometry().right() + 2});
    m_sizeList = new QComboBox(this);
    m_sizeList->setGeometry(listLeft, 176, std::max(119, 651 - listLeft), 20);
    m_formatList = new QComboBox(this);
    m_formatList->setGeometry(listLeft, 203, std::max(119, 651 - listLeft), 20);
    m_formatList->addItems(
        {QStringLiteral("JPG"), QStringLiteral("BMP"), QStringLiteral("PNG"), QStringLiteral("TIFF")});
    for (QComboBox* list : {m_sizeList, m_formatList})
        list->setFont(font);

    m_counter = label(QString(), Box(334, 285, 64, 20), Qt::AlignRight);
    m_progress = new QProgressBar(this);
    m_progress->setGeometry(15, 354, 210, 19);
    m_progress->setTextVisible(false);
    m_progress->hide();

    const auto push = [&](const QString& caption, const QString& tip, QRect place) {
        CBitmapButtonEX3* button = exportlook::CreatePushButton(this, caption, tip);
        place.setWidth(std::max(place.width(), button->sizeHint().width()));
        button->setGeometry(place);
        return button;
    };
    m_send = push(tr("Send"), tr("Carry out mail output."), Box(469, 344, 93, 26));
    m_cancel = push(tr("Cancel"), tr("Close the mail transmission dialogue."), Box(579, 344, 93, 26));
    if (m_send->geometry().right() + 8 > m_cancel->x())
        m_send->move(m_cancel->x() - 8 - m_send->width(), m_send->y());
    m_previewButton = push(tr("Preview"), tr("Show Preview."), Box(109, 305, 93, 26));
    m_properties = push(tr("Orig Image Prop"), tr("Show Properties."), Box(236, 305, 93, 26));
    m_apply = push(tr("Applies to all files"), tr("Applies these information to all files."), Box(532, 255, 140, 26));
    if (m_apply->geometry().right() > width() - 4)
        m_apply->move(width() - 4 - m_apply->width(), m_apply->y());
    m_previous = exportlook::CreateArtButton(this, exportlook::art::kPrevious, tr("Previous"),
                                             tr("Display the previous image."));
    m_previous->setGeometry(5, 244, 32, 40);
    m_next = exportlook::CreateArtButton(this, exportlook::art::kNext, tr("Next"), tr("Display the next image."));
    m_next->setGeometry(407, 244, 32, 40);
    // Send is the default button: Enter presses it once the pictures have loaded.
    m_send->setEnabled(false);
    m_send->setDefault(true);

    connect(m_send, &QAbstractButton::clicked, this, &CMailDlg::accept);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_previous, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { step(1); });
    connect(m_apply, &QAbstractButton::clicked, this, &CMailDlg::applyToAll);
    connect(m_properties, &QAbstractButton::clicked, this, &CMailDlg::showProperties);
    connect(m_previewButton, &QAbstractButton::clicked, this, &CMailDlg::showPreview);
    connect(m_size, &CBitmapCheckBox::command, this, [this] { chooseSizeMode(true); });
    connect(m_ratio, &CBitmapCheckBox::command, this, [this] { chooseSizeMode(false); });
    connect(m_fixed, &CBitmapCheckBox::command, this, [this] {
        if (CExportImageInfo* info = GetCurrentImage(); info && info->settings) {
            info->settings->keepAspect = m_fixed->GetCheck() == 1 ? 1 : 0;
            widthOrHeightEdited(true);
        }
    });
    connect(m_trimming, &CBitmapCheckBox::command, this, [this] {
        m_trimmingShown = m_trimming->GetCheck() == 1;
        if (CExportImageInfo* info = GetCurrentImage(); info && info->settings)
            info->settings->trimming = m_trimmingShown ? 1 : 0;
        redrawPreview();
    });
    connect(m_width, &QLineEdit::textEdited, this, [this] { widthOrHeightEdited(true); });
    connect(m_height, &QLineEdit::textEdited, this, [this] { widthOrHeightEdited(false); });
    connect(m_ratioEdit, &QSpinBox::valueChanged, this, [this] { ratioEdited(); });
    connect(m_ratioEdit, &CRatioSpinBox::stepAsked, this, [this](int steps) {
        CExportImageInfo* info = GetCurrentImage();
        if (!info || !info->settings)
            return;
        const int value = m_ratioEdit->value() + (steps > 0 ? 1 : -1);
        if (value < 1)
            return;
        const int largest = largestRatio();
        if (value > largest) {
            if (largest < 200)
                warn(tr("If you set the expansion ratio exceeding this ratio, the image size after change will exceed "
                        "the maximum allowable size.\nTherefore, you cannot set any value exceeding this."));
            return;
        }
        info->settings->ratio = value;
        const QSignalBlocker quiet(m_ratioEdit);
        m_ratioEdit->setValue(value);
    });
    connect(m_formatList, &QComboBox::activated, this, [this](int row) {
        CExportImageInfo* info = GetCurrentImage();
        if (!info || !info->settings)
            return;
        info->settings->formatIndex = row;
        if (kOutputFormats[row].typeCode != kTypeJpeg) {
            info->settings->targetKB = -1;
            m_sizeList->setCurrentIndex(0);
            m_sizeList->setEnabled(false);
        } else {
            m_sizeList->setEnabled(true);
        }
    });
    connect(m_sizeList, &QComboBox::activated, this, [this](int row) {
        if (CExportImageInfo* info = GetCurrentImage(); info && info->settings && row >= 0 && row < 5)
            info->settings->targetKB = kTargetChoices[m_exportType == kMobilePhone ? 1 : 0][row];
    });
    setUpExportType();
}

bool CMailDlg::setUpExportType()
{
    m_size->SetCheck(1);
    m_sizeList->clear();
    if (m_exportType == kMail) {
        m_sizeList->addItems(
            {tr("Do not specify."), tr("About 10 KB"), tr("About 50 KB"), tr("About 100 KB"), tr("About 300 KB")});
        setWindowTitle(tr("Mail Transmission Dialogue"));
        m_trimming->hide();
        m_conversionGroup = {420, 18, 671, 141};
        return true;
    }
    if (m_exportType != kMobilePhone)
        return false;
    m_sizeList->addItems(
        {tr("Do not specify."), tr("About 5 KB"), tr("About 10 KB"), tr("About 50 KB"), tr("About 100 KB")});
    setWindowTitle(tr("Mobile Phone Mail Transmission Dialogue"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_next, m_previous, m_counter, m_apply, m_size, m_ratio})
        hidden->hide();
    for (QWidget* control : m_ratioControls)
        control->hide();
    m_conversionGroup = {420, 35, 671, 140};
    return true;
}

void CMailDlg::showEvent(QShowEvent* event)
{
    CExportImageDlg::showEvent(event);
    if (m_showing)
        return;
    m_showing = true;
    if (exportType() == kMail)
        m_apply->setEnabled(images().size() > 1);
    if (exportType() == kMobilePhone) {
        for (auto& info : images()) {
            if (!info->settings)
                info->settings = std::make_unique<CONVERTSETTINGS>();
            *info->settings = CONVERTSETTINGS{0, 1, 120, 160, 100, 0, -1, FormatIndexOfType(info->typeCode)};
        }
        if (CExportImageInfo* info = GetCurrentImage())
            info->settings->keepAspect = 0;
    }
    QTimer::singleShot(100, this, &CMailDlg::startLoading);
}

void CMailDlg::startLoading()
{
    if (m_loading.valid())
        return;
    // The previews are read off this thread; the window keeps painting its black preview meanwhile.
    const int count = int(images().size());
    if (count > 1) {
        m_progress->setValue(0);
        m_progress->show();
    }
    QPointer<CMailDlg> self(this);
    std::vector<CExportImageInfo*> pictures;
    for (auto& info : images())
        pictures.push_back(info.get());
    m_loading = std::async(std::launch::async, [self, pictures, count] {
        for (int done = 0; done < count; ++done) {
            pictures[size_t(done)]->FreePictures();
            pictures[size_t(done)]->LoadPictures();
            const int percent = 100 * (done + 1) / count;
            QMetaObject::invokeMethod(
                qApp,
                [self, percent] {
                    if (self)
                        self->m_progress->setValue(percent);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self)
                    self->loadingDone();
            },
            Qt::QueuedConnection);
    });
}

void CMailDlg::loadingDone()
{
    m_loading.get();
    m_progress->hide();
    CExportImageInfo* current = GetCurrentImage();
    if (!current)
        return;
    if (exportType() == kMail) {
        for (auto& info : images()) {
            if (!info->settings)
                info->settings = std::make_unique<CONVERTSETTINGS>();
            *info->settings = CONVERTSETTINGS{};
            info->settings->width = info->pictureSize.width();
            info->settings->height = info->pictureSize.height();
            info->settings->formatIndex = FormatIndexOfType(info->typeCode);
        }
    } else if (!m_started) {
        Rect cell, picture;
        CExportCanvas::GetCellRect(canvas().layout(), 0, &cell, kPictureGroup);
        CExportCanvas::GetPictureRect(current, canvas().layout(), cell, &picture, kOnePictureLayout, kPictureGroup);
        m_trimFrame.SetBound(picture.inflated(CTrimRectTracker::kHandleSize, CTrimRectTracker::kHandleSize));
        const QPoint middle = picture.center();
        const Rect frame{middle.x() - 60, middle.y() - 80, middle.x() + 60, middle.y() + 80};
        if (frame.left >= picture.left && frame.top >= picture.top && frame.right <= picture.right &&
            frame.bottom <= picture.bottom) {
            m_trimFrame.SetFrame(frame);
        } else {
            m_trimFrame.SetFrame(picture);
            adjustTrimFrame(120, 160);
        }
        const bool room = picture.width() > 2 * CTrimRectTracker::kHandleSize &&
                          picture.height() > 2 * CTrimRectTracker::kHandleSize && current->pictureSize.width() != 1 &&
                          current->pictureSize.height() != 1;
        m_trimming->SetCheck(room ? 1 : 0);
        m_trimming->setEnabled(room);
        m_trimmingShown = room;
        current->settings->trimming = room ? 1 : 0;
    }
    m_started = true;
    updateNavigation();
    redrawPreview();
    m_send->setEnabled(true);
}

CExportImageInfo* CMailDlg::GetCurrentImage(int* index)
{
    const int current = canvas().currentIndex;
    if (images().empty() || current < 0 || current >= int(images().size()))
        return nullptr;
    if (index)
        *index = current;
    return images()[size_t(current)].get();
}

void CMailDlg::updateNavigation()
{
    const int count = int(images().size());
    const int pages = count;
    const int page = canvas().pageNumber;
    m_next->setEnabled(page + 1 <= pages);
    m_previous->setEnabled(page >= 2);
    m_counter->setText(QStringLiteral("%1 / %2").arg(page).arg(pages));
    showConvertSettings();
}

void CMailDlg::step(int delta)
{
    const int page = canvas().pageNumber + delta;
    if (page >= 1 && page <= int(images().size())) {
        const int first = canvas().GetPageFirstIndex(page, nullptr);
        if (first >= 0) {
            canvas().currentIndex = first;
            canvas().pageNumber = page;
            redrawPreview();
        }
    }
    updateNavigation();
}

bool CMailDlg::showConvertSettings()
{
    CExportImageInfo* info = GetCurrentImage();
    if (!info || !info->settings)
        return false;
    CONVERTSETTINGS& settings = *info->settings;
    const QSignalBlocker quietWidth(m_width), quietHeight(m_height), quietRatio(m_ratioEdit);
    m_width->setText(QString::number(settings.width));
    m_height->setText(QString::number(settings.height));
    m_size->SetCheck(settings.sizeMode == 0 ? 1 : 0);
    m_ratio->SetCheck(settings.sizeMode == 0 ? 0 : 1);
    applyEnableRule();
    m_ratioEdit->setValue(settings.ratio);
    m_fixed->SetCheck(settings.keepAspect == 1 ? 1 : 0);
    if (settings.formatIndex >= kOfferedFormatCount)
        settings.formatIndex = 0;
    m_formatList->setCurrentIndex(settings.formatIndex);
    const int* choices = kTargetChoices[exportType() == kMobilePhone ? 1 : 0];
    const auto found = std::find(choices, choices + 5, settings.targetKB);
    m_sizeList->setCurrentIndex(found == choices + 5 ? -1 : int(found - choices));
    m_sizeList->setEnabled(kOutputFormats[settings.formatIndex].typeCode == kTypeJpeg);
    return true;
}

void CMailDlg::chooseSizeMode(bool bySize)
{
    m_size->SetCheck(bySize ? 1 : 0);
    m_ratio->SetCheck(bySize ? 0 : 1);
    applyEnableRule();
    if (CExportImageInfo* info = GetCurrentImage(); info && info->settings)
        info->settings->sizeMode = m_size->GetCheck() == 1 ? 0 : 1;
}

void CMailDlg::applyEnableRule()
{
    const bool bySize = m_size->GetCheck() == 1;
    for (QWidget* control : m_sizeControls)
        control->setEnabled(bySize);
    for (QWidget* control : m_ratioControls)
        control->setEnabled(!bySize);
}

void CMailDlg::widthOrHeightEdited(bool width)
{
    CExportImageInfo* info = GetCurrentImage();
    if (!info || !info->settings)
        return;
    CONVERTSETTINGS& settings = *info->settings;
    QLineEdit* edit = width ? m_width : m_height;
    int w = width ? edit->text().toInt() : settings.width;
    int h = width ? settings.height : edit->text().toInt();
    const bool phone = exportType() == kMobilePhone;
    const int mostSide = int(std::sqrt(double(CMTLGetMaxDecodeSize())));
    const int mostWidth = phone ? 480 : mostSide, mostHeight = phone ? 640 : mostSide;
    w = std::clamp(w, 1, mostWidth);
    h = std::clamp(h, 1, mostHeight);
    if (settings.keepAspect == 1) {
        const int w0 = info->pictureSize.width(), h0 = info->pictureSize.height();
        if (w0 <= 0 || h0 <= 0)
            return;
        if (width) {
            h = int(int64_t(w) * h0 / w0);
            if (h < 1 || h > mostHeight) {
                h = std::clamp(h, 1, mostHeight);
                w = int(int64_t(h) * w0 / h0);
            }
        } else {
            w = int(int64_t(h) * w0 / h0);
            if (w < 1 || w > mostWidth) {
                w = std::clamp(w, 1, mostWidth);
                h = int(int64_t(w) * h0 / w0);
            }
        }
    }
    if (w != settings.width || h != settings.height) {
        settings.width = w;
        settings.height = h;
        adjustTrimFrame(w, h);
    }
    const QSignalBlocker quietWidth(m_width), quietHeight(m_height);
    if (m_width->text() != QString::number(w))
        m_width->setText(QString::number(w));
    if (m_height->text() != QString::number(h))
        m_height->setText(QString::number(h));
}

void CMailDlg::adjustTrimFrame(int width, int height)
{
    CExportImageInfo* info = GetCurrentImage();
    if (!info || width <= 0 || height <= 0)
        return;
    Rect cell, picture;
    if (FAILED(CExportCanvas::GetCellRect(canvas().layout(), 0, &cell, kPictureGroup)) ||
        FAILED(
            CExportCanvas::GetPictureRect(info, canvas().layout(), cell, &picture, kOnePictureLayout, kPictureGroup)))
        return;
    const Rect room = picture.inflated(-CTrimRectTracker::kHandleSize, -CTrimRectTracker::kHandleSize);
    const Rect old = m_trimFrame.rect();
    Rect frame{old.left, old.top, old.left + width, old.top + height};
    if (frame.right > room.right)
        frame = frame.translated(room.right - frame.right, 0);
    if (frame.bottom > room.bottom)
        frame = frame.translated(0, room.bottom - frame.bottom);
    if (frame.left < room.left || frame.top < room.top) {
        if (room.width() < room.height()) {
            const int h = std::max(1, int(int64_t(room.width()) * height / width));
            const int top = room.top + (room.height() - h) / 2;
            frame = {room.left, top, room.right, top + h};
        } else {
            const int w = std::max(1, int(int64_t(room.height()) * width / height));
            const int left = room.left + (room.width() - w) / 2;
            frame = {left, room.top, left + w, room.bottom};
        }
    }
    m_trimFrame.SetFrame(frame);
    redrawPreview();
}

int CMailDlg::largestRatio() const
{
    const CExportImageInfo* info = const_cast<CMailDlg*>(this)->GetCurrentImage();
    if (!info)
        return 200;
    const int longest = std::max({1, info->storedSize.width(), info->storedSize.height()});
    const double largest = 100.0 * std::sqrt(double(CMTLGetMaxDecodeSize())) / longest;
    return std::max(100, int(std::min(200.0, largest)));
}

void CMailDlg::ratioEdited()
{
    CExportImageInfo* info = GetCurrentImage();
    if (!info || !info->settings)
        return;
    int value = m_ratioEdit->value();
    if (value == info->settings->ratio)
        return;
    const int typed = value;
    value = std::max(value, 1);
    const int largest = largestRatio();
    if (value > largest) {
        if (largest < 200)
            warn(tr("The image size after change exceeds the maximum allowable size.\nThe expansion ratio to reduce "
                    "the image size within the maximum allowable size is used."));
        value = largest;
    }
    info->settings->ratio = value;
    if (value != typed) {
        const QSignalBlocker quiet(m_ratioEdit);
        m_ratioEdit->setValue(value);
    }
}

void CMailDlg::applyToAll()
{
    CExportImageInfo* current = GetCurrentImage();
    const CONVERTSETTINGS settings = current && current->settings ? *current->settings : CONVERTSETTINGS{};
    for (auto& info : images()) {
        if (info.get() == current)
            continue;
        if (!info->settings)
            info->settings = std::make_unique<CONVERTSETTINGS>();
        *info->settings = settings;
    }
}

void CMailDlg::showProperties()
{
    CExportImageInfo* info = GetCurrentImage();
    if (!info || info->path.isEmpty() || FAILED(PrOpenProperty(info->path, this, 0)))
        warn(tr("Could not display the properties."));
}

void CMailDlg::showPreview()
{
    CExportImageInfo* info = GetCurrentImage();
    const QString failure = tr("Cannot show the preview screen.");
    QString converted;
    if (!info || !ConvertForSending(info, &converted, 0, failure, nullptr, nullptr))
        return;
    const QString shown = converted.isEmpty() ? info->path : converted;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(shown))) {
        warn(failure);
        return;
    }
    // The viewer reads it after this dialog has gone.
    for (TempFile& file : m_tempFiles)
        if (file.path == shown)
            file.handedOver = true;
}

void CMailDlg::redrawPreview()
{
    repaint(kPreview.toQRect());
}

void CMailDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // While the previews load on their worker, the area stays black.
    if (m_started)
        canvas().DrawCanvas(painter, kPreview);
    else
        painter.fillRect(kPreview.toQRect(), Qt::black);
    if (m_started && m_trimmingShown)
        m_trimFrame.Draw(painter);
    painter.setPen(exportlook::kGroupOutline);
    painter.drawRect(QRect(39, 9, 362, 272).adjusted(0, 0, -1, -1));
    const QFont font = dialogFont();
    exportlook::DrawGroupFrame(painter, m_conversionGroup.toQRect(), tr("Image Conversion"), font);
    exportlook::DrawGroupFrame(painter, Rect{420, 164, 671, 234}.toQRect(), tr("File Conversion"), font);
}

void CMailDlg::mousePressEvent(QMouseEvent* event)
{
    if (m_started && m_trimmingShown && event->button() == Qt::LeftButton &&
        m_trimFrame.BeginTrack(event->position().toPoint())) {
        redrawPreview();
        return;
    }
    CExportImageDlg::mousePressEvent(event);
}

void CMailDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_started && m_trimmingShown) {
        const QPoint point = event->position().toPoint();
        if (m_trimFrame.tracking()) {
            m_trimFrame.Track(point);
            redrawPreview();
        }
        QCursor cursor;
        if (CTrimRectTracker::CursorForHit(
                m_trimFrame.tracking() ? CTrimRectTracker::kMiddle : m_trimFrame.HitTest(point), &cursor) &&
            !m_trimFrame.tracking())
            setCursor(cursor);
        else if (!m_trimFrame.tracking())
            unsetCursor();
    }
    CExportImageDlg::mouseMoveEvent(event);
}

void CMailDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_trimFrame.tracking() && event->button() == Qt::LeftButton) {
        m_trimFrame.Track(event->position().toPoint());
        m_trimFrame.EndTrack();
        redrawPreview();
    }
    CExportImageDlg::mouseReleaseEvent(event);
}

void CMailDlg::warn(const QString& text)
{
    ShowMessage(this, text, tr("Output"), {QMessageBox::Warning});
}

void CMailDlg::warnWithCaption(const QString& text)
{
    ShowMessage(this, text, exportType() == kMobilePhone ? tr("Mobile Phone") : tr("Mail"), {QMessageBox::Warning});
}

// Conversion

bool CMailDlg::MakeConvertedPath(const CExportImageInfo* info, QString* outPath, int formatIndex)
{
    if (!info || !outPath)
        return false;
    for (const TempFile& file : m_tempFiles)
        if (file.info == info && file.formatIndex == formatIndex) {
            *outPath = file.path;
            return true;
        }
    if (info->path.isEmpty() || formatIndex < 0 || formatIndex >= kOutputFormatCount)
        return false;
    if (m_folder.isEmpty()) {
        // A folder of this dialog's own, which only the user may enter; those of earlier weeks go.
        const QString base = platform::CacheFolder() + QStringLiteral("/mail");
        QDir().mkpath(base);
        const QDateTime oldest = QDateTime::currentDateTime().addSecs(-kKeepFoldersSeconds);
        for (const QFileInfo& old : QDir(base).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (old.lastModified() < oldest)
                QDir(old.filePath()).removeRecursively();
        QTemporaryDir folder(base + QStringLiteral("/send-XXXXXX"));
        if (!folder.isValid())
            return false;
        folder.setAutoRemove(false);
        m_folder = folder.path();
    }
    const QString name = SafeFileName(QFileInfo(info->path).completeBaseName());
    const QString extension = QString::fromLatin1(kOutputFormats[formatIndex].extension);
    QString path = QStringLiteral("%1/%2.%3").arg(m_folder, name, extension);
    for (int number = 1; QFileInfo::exists(path); ++number)
        path = QStringLiteral("%1/%2(%3).%4").arg(m_folder, name).arg(number).arg(extension);
    *outPath = path;
    return true;
}

bool CMailDlg::RememberConvertedFile(const TempFile& file)
{
    if (!file.info || file.path.isEmpty() || file.formatIndex < 0)
        return false;
    for (const TempFile& known : m_tempFiles)
        if (known.info == file.info && known.formatIndex == file.formatIndex && known.path == file.path)
            return true;
    m_tempFiles.push_back(file);
    return true;
}

bool CMailDlg::SaveConvertedPicture(const CExportImageInfo* info, const QString& outPath, CCMDIB& image, int purpose,
                                    const QString& failure, int64_t* fileSize)
{
    if (!info)
        return false;
    const QString noSpace = failure + u'\n' + tr("Disk space is insufficient.");
    if (outPath.isEmpty()) {
        warnWithCaption(noSpace);
        return false;
    }
    const QString folder = QFileInfo(outPath).absolutePath();
    if (!platform::HasRoom(folder, platform::kRoomForPicture)) {
        warnWithCaption(noSpace);
        return false;
    }
    const int formatIndex = info->settings ? info->settings->formatIndex : 0;
    bool keepExif = false;
    image.IsExif(info->path, &keepExif);
    if (kOutputFormats[formatIndex].typeCode != info->typeCode || exportType() == kMobilePhone)
        keepExif = false;
    // The pixels were turned upright: the copied Exif data says so, with the new size and thumbnail.
    const auto write = [&](int quality) {
        return keepExif ? image.ReplaceExifImage(outPath, info->path, quality, kResetOrientation)
                        : image.Save(outPath, quality, nullptr);
    };
    const int targetKB = info->settings ? info->settings->targetKB : -1;
    if (purpose == 1 && targetKB != -1) {
        if (FAILED(write(100))) {
            warn(failure);
            return false;
        }
        const QString temporary = m_folder + QStringLiteral("/~ovcmimageX.jpg");
        QFile::remove(temporary);
        if (FAILED(CMTLxSizeSave(&image, info->path, temporary, uint64_t(targetKB) * 1024,
                                 keepExif ? kKeepExifUpright : kDropExif))) {
            QFile::remove(temporary);
            warn(failure);
            return false;
        }
        QFile::remove(outPath);
        if (!QFile::rename(temporary, outPath)) {
            QFile::remove(temporary);
            warn(failure);
            return false;
        }
    } else if (FAILED(write(99))) {
        warn(failure);
        return false;
    }
    if (fileSize)
        *fileSize = QFileInfo(outPath).size();
    return true;
}

bool CMailDlg::ConvertForSending(CExportImageInfo* info, QString* outPath, int purpose, const QString& failure,
                                 int64_t* fileSize, QSize* outputSize)
{
    if (!info || info->path.isEmpty() || !outPath)
        return false;
    outPath->clear();
    if (!info->settings || !info->hasPicture()) {
        warn(failure);
        return false;
    }
    const CONVERTSETTINGS& settings = *info->settings;
    const int pictureWidth = info->pictureSize.width(), pictureHeight = info->pictureSize.height();
    QSize size;
    if (settings.sizeMode == 0)
        size = {settings.width, settings.height};
    else if (settings.sizeMode == 1)
        size = {std::max(1, pictureWidth * settings.ratio / 100), std::max(1, pictureHeight * settings.ratio / 100)};
    else {
        warn(failure);
        return false;
    }
    // The whole picture is decoded now, one at a time, and let go once it is written.
    UprightPicture whole;
    if (FAILED(LoadUprightPicture(info->path, false, true, &whole))) {
        warn(failure);
        return false;
    }
    CCMDIB image = CCMDIB::FromImage(whole.picture.convertToFormat(QImage::Format_RGB888));
    whole = UprightPicture{};
    // Without a file of its own the picture would go with all its data at its full size: that is a failure.
    if (!MakeConvertedPath(info, outPath, settings.formatIndex)) {
        outPath->clear();
        warn(failure);
        return false;
    }
    if (m_trimmingShown) {
        Rect cell, picture;
        if (FAILED(CExportCanvas::GetCellRect(canvas().layout(), 0, &cell, kPictureGroup)) ||
            FAILED(CExportCanvas::GetPictureRect(info, canvas().layout(), cell, &picture, kOnePictureLayout,
                                                 kPictureGroup))) {
            warn(failure);
            return false;
        }
        const Rect frame = m_trimFrame.rect();
        const double sx = double(pictureWidth) / picture.width(), sy = double(pictureHeight) / picture.height();
        const int x0 = frame.left - picture.left - 1, y0 = frame.top - picture.top - 1;
        const int x1 = frame.right - picture.left, y1 = frame.bottom - picture.top;
        int left = int(x0 * sx), top = int(y0 * sy);
        int right = int(std::ceil(x1 * sx)), bottom = int(std::ceil(y1 * sy));
        left = std::max(0, left);
        top = std::max(0, top);
        right = std::min(right, pictureWidth - 1);
        bottom = std::min(bottom, pictureHeight - 1);
        // The edges are part of the cut-out, as the filter takes them.
        if (FAILED(image.TrimmingFilter(Rect{left, top, right, bottom}))) {
            warn(failure);
            return false;
        }
        if (size != QSize(pictureWidth, pictureHeight)) {
            CCMDIB resized;
            if (FAILED(image.ResizeFilter(size, &resized, kScalePortable)) || FAILED(resized.RecolorFilter(24))) {
                warn(failure);
                return false;
            }
            image = std::move(resized);
        }
    } else if (size != QSize(pictureWidth, pictureHeight)) {
        CCMDIB resized;
        if (FAILED(image.ResizeFilter(size, &resized, kScaleFit)) || FAILED(resized.RecolorFilter(24))) {
            warn(failure);
            return false;
        }
        image = std::move(resized);
    }
    if (!SaveConvertedPicture(info, *outPath, image, purpose, failure, fileSize))
        return false;
    if (outputSize)
        *outputSize = image.GetDimensions();
    RememberConvertedFile({*outPath, settings.formatIndex, info, false});
    return true;
}

void CMailDlg::accept()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString failure = tr("Could not send.");
    if (images().empty()) {
        warn(failure);
        return;
    }
    QStringList paths;
    QList<SENDCHECKENTRY> entries;
    const QString section = QStringLiteral("OvExport\\Mailrova");
    ResetDamagedQuestion(section);
    for (auto& info : images()) {
        // A damaged picture would go out grey where its data are missing: it stays behind unless the user says so.
        if (info->cutShort) {
            QApplication::restoreOverrideCursor();
            const DamagedAnswer damaged = AskAboutDamagedPicture(
                this, section, info->path, false, exportType() == kMobilePhone ? tr("Mobile Phone") : tr("Mail"));
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (damaged == DamagedAnswer::Cancel)
                return;
            if (damaged == DamagedAnswer::Skip)
                continue;
        }
        QString converted;
        int64_t bytes = 0;
        QSize size;
        if (!ConvertForSending(info.get(), &converted, 1, failure, &bytes, &size))
            return;
        const QString file = converted.isEmpty() ? info->path : converted;
        if (converted.isEmpty())
            bytes = info->fileSize;
        entries.append({info->name, int(bytes / 1024), size.width(), size.height(),
                        info->settings ? info->settings->targetKB : 0});
        paths << file;
    }
    if (paths.isEmpty())
        return;
    CSendCheckDlg check;
    check.SetEntries(entries);
    QApplication::restoreOverrideCursor();
    const int answer = check.exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (answer != QDialog::Accepted)
        return;
    CMWriteProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 1);
    HRESULT sent = S_OK;
    if (m_sender) {
        sent = m_sender(this, paths);
    } else {
        switch (mailsender::Send(paths)) {
        case mailsender::Failure::None:
            break;
        case mailsender::Failure::NoClient:
            warn(tr("The standard mail software has not been set. Set the standard mail software."));
            sent = E_FAIL;
            break;
        case mailsender::Failure::NoTool:
            warn(tr("The standard mail software does not support the automatic attachment function. Set standard "
                    "mail software that supports the automatic attachment function."));
            sent = E_FAIL;
            break;
        case mailsender::Failure::ClientFailed:
            warn(tr("The standard mail software does not support the automatic attachment function or cannot run. "
                    "\nCheck the settings of the mail software."));
            sent = E_FAIL;
            break;
        }
    }
    CMWriteProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0);
    if (FAILED(sent))
        return;
    // The mail client reads the files later: they stay.
    for (TempFile& file : m_tempFiles)
        if (paths.contains(file.path))
            file.handedOver = true;
    QDialog::accept();
}

void CMailDlg::removeUnsentFiles()
{
    for (const TempFile& file : m_tempFiles)
        if (!file.handedOver && !file.path.isEmpty())
            QFile::remove(file.path);
    m_tempFiles.clear();
    if (!m_folder.isEmpty())
        QDir().rmdir(m_folder);
}

#include "mail_dialog.moc"
