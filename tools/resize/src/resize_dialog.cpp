#include "resize_dialog.h"

#include "resize_work.h"

#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <cmlibex/new_names.h>
#include <platform/files.h>
#include <platform/folders.h>
#include <toolpanel/read_only_question.h>
#include <toolpanel/save_destination.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

/// How long the choices must rest before a trial starts, and how often a running one is looked at.
constexpr int kTrialDelayMs = 600;
constexpr int kBusyRetryMs = 100;

constexpr NewNameMode kModes[] = {NewNameMode::Overwrite, NewNameMode::Numbered, NewNameMode::Camera,
                                  NewNameMode::NumberedInFolder, NewNameMode::CameraInFolder};

QString SizeText(QSize size)
{
    return ResizeDialog::tr("%1pixel x %2pixel").arg(size.width()).arg(size.height());
}

QString KilobyteText(qint64 kilobytes)
{
    return ResizeDialog::tr("%1KB").arg(kilobytes);
}

} // namespace

ResizeDialog::ResizeDialog(const QString& source, QWidget* parent)
    : QDialog(parent), m_source(source), m_isBmp(QFileInfo(source).suffix().compare("bmp", Qt::CaseInsensitive) == 0),
      m_limit(LongestDecodableSide()), m_trialFolder(platform::PrivateTempFolder() + QStringLiteral("/resize-XXXXXX"))
{
    setWindowTitle(tr("Resize"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // What opening writes, so that Cancel can put it back.
    for (const char* name : {"Message", "SrcWidth", "SrcHeight"}) {
        const QString entry = QString::fromLatin1(name);
        const bool present =
            CMGetProfileString(kResizeSection, entry, QStringLiteral("\x01")) != QStringLiteral("\x01");
        m_before.append({entry, present ? std::optional<int32_t>(int32_t(CMGetProfileInt(kResizeSection, entry, 0)))
                                        : std::nullopt});
    }
    ResetReadOnlyQuestion(kResizeSection);

    // The source as it is shown: a picture that its Exif data turns by a quarter is as wide as it is stored high.
    CCMDIB picture;
    BITMAPINFOHEADER header{};
    QString description;
    if (SUCCEEDED(picture.GetInfo(source, &header, description))) {
        m_sourceSize = QSize(header.biWidth, std::abs(header.biHeight));
        m_bitsPerPixel = header.biBitCount;
    }
    bool isExif = false;
    const int orientation = picture.GetOrientationInfo(source);
    m_quarterTurned = SUCCEEDED(picture.IsExif(source, &isExif)) && isExif && IsQuarterTurned(orientation);
    if (m_quarterTurned)
        m_sourceSize.transpose();
    m_sourceKilobytes = QFileInfo(source).size() / 1000;
    CMWriteProfileInt(kResizeSection, QStringLiteral("SrcWidth"), m_sourceSize.width());
    CMWriteProfileInt(kResizeSection, QStringLiteral("SrcHeight"), m_sourceSize.height());
    if (m_trialFolder.isValid())
        m_trialPath = m_trialFolder.filePath(QStringLiteral("trial.") + QFileInfo(source).suffix());

    auto* fileName = new QLineEdit;
    fileName->setReadOnly(true);
    fileName->setText(source);
    fileName->setCursorPosition(0);
    fileName->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    auto* sourceInfo =
        new QLineEdit(SizeText(m_sourceSize) + QStringLiteral("  /  ") + KilobyteText(m_sourceKilobytes));
    sourceInfo->setReadOnly(true);
    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setTextFormat(Qt::PlainText);
    m_result->setFrameShape(QFrame::StyledPanel);
    auto* files = new QGridLayout;
    files->addWidget(new QLabel(tr("File Name :")), 0, 0);
    files->addWidget(fileName, 0, 1);
    files->addWidget(new QLabel(tr("Original :")), 1, 0);
    files->addWidget(sourceInfo, 1, 1);
    files->addWidget(new QLabel(tr("After resizing :")), 2, 0);
    files->addWidget(m_result, 2, 1);

    auto* sizeBox = new QGroupBox(tr("Size"));
    auto* sizeGrid = new QGridLayout(sizeBox);
    m_modes = new QButtonGroup(this);
    auto* bySize = new QRadioButton(tr("Specify Size :"));
    auto* byPercentage = new QRadioButton(tr("Expansion/reduction ratio :"));
    m_modes->addButton(bySize, kResizeToSize);
    m_modes->addButton(byPercentage, kResizeByPercentage);
    const auto sizeEdit = [this] {
        auto* edit = new QLineEdit;
        edit->setValidator(new QIntValidator(0, 99999, edit));
        edit->setMaxLength(5);
        edit->setMaximumWidth(fontMetrics().averageCharWidth() * 9);
        return edit;
    };
    m_width = sizeEdit();
    m_height = sizeEdit();
    m_width->setObjectName(QStringLiteral("width"));
    m_height->setObjectName(QStringLiteral("height"));
    m_fixed = new QCheckBox(tr("Length-to-width ratio fixed"));
    m_percentage = new QSpinBox;
    m_percentage->setObjectName(QStringLiteral("percentage"));
    m_percentage->setRange(1, 200);
    m_percentage->setWrapping(true);
    m_percentage->setSuffix(QStringLiteral(" %"));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Width")));
    sizeRow->addWidget(m_width);
    sizeRow->addSpacing(12);
    sizeRow->addWidget(new QLabel(tr("Height")));
    sizeRow->addWidget(m_height);
    sizeRow->addStretch();
    sizeGrid->addWidget(bySize, 0, 0);
    sizeGrid->addLayout(sizeRow, 0, 1);
    sizeGrid->addWidget(m_fixed, 1, 1);
    sizeGrid->addWidget(byPercentage, 2, 0);
    sizeGrid->addWidget(m_percentage, 2, 1, Qt::AlignLeft);

    auto* qualityBox = new QGroupBox(tr("Compression Ratio :"));
    auto* qualityGrid = new QGridLayout(qualityBox);
    m_quality = new QSlider(Qt::Horizontal);
    m_quality->setRange(1, 100);
    m_quality->setTickInterval(10);
    m_quality->setPageStep(10);
    m_quality->setTickPosition(QSlider::TicksBelow);
    m_qualityValue = new QLabel;
    m_qualityValue->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    auto* high = new QLabel(tr("High compression\nLow quality"));
    auto* low = new QLabel(tr("Low compression\nHigh quality"));
    low->setAlignment(Qt::AlignRight);
    qualityGrid->addWidget(m_quality, 0, 0, 1, 2);
    qualityGrid->addWidget(m_qualityValue, 0, 2);
    qualityGrid->addWidget(high, 1, 0);
    qualityGrid->addWidget(low, 1, 1);

    m_destination = new SaveDestinationBox(kModes);
    // Camera names are those of JPEG files.
    const bool jpeg = QFileInfo(source).suffix().compare("jpg", Qt::CaseInsensitive) == 0 ||
                      QFileInfo(source).suffix().compare("jpeg", Qt::CaseInsensitive) == 0;
    m_destination->setModeEnabled(NewNameMode::Camera, jpeg);
    m_destination->setModeEnabled(NewNameMode::CameraInFolder, jpeg);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_buttons = {buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel)};
    connect(buttons, &QDialogButtonBox::accepted, this, &ResizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ResizeDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addWidget(sizeBox);
    layout->addWidget(qualityBox);
    layout->addWidget(m_destination);
    layout->addWidget(buttons);

    const ResizeSettings settings = ResizeSettings::read();
    qualityBox->setEnabled(settings.qualityAdjustable);
    m_quality->setValue(settings.quality);
    m_qualityValue->setText(QStringLiteral("%1 %").arg(settings.quality));
    m_destination->setMode(settings.saveMode);
    m_destination->setFolder(settings.folder);
    m_fixed->setChecked(settings.fixed);
    m_modes->button(settings.resizeMode == kResizeByPercentage ? kResizeByPercentage : kResizeToSize)->setChecked(true);
    m_updating = true;
    m_width->setText(QString::number(m_sourceSize.width()));
    m_height->setText(QString::number(m_sourceSize.height()));
    m_percentage->setValue(100);
    m_updating = false;
    m_trialSize = m_sourceSize;
    updateSizeMode();

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ResizeDialog::startTrial);
    connect(m_width, &QLineEdit::textEdited, this, &ResizeDialog::widthTyped);
    connect(m_height, &QLineEdit::textEdited, this, &ResizeDialog::heightTyped);
    connect(m_percentage, &QSpinBox::valueChanged, this, &ResizeDialog::percentageTyped);
    connect(m_fixed, &QCheckBox::toggled, this, [this] {
        if (m_sourceSize.height() >= m_sourceSize.width())
            heightTyped();
        else
            widthTyped();
    });
    connect(m_modes, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) {
            updateSizeMode();
            schedule();
        }
    });
    connect(m_quality, &QSlider::valueChanged, this, [this](int value) {
        m_qualityValue->setText(QStringLiteral("%1 %").arg(value));
        schedule(true);
    });
    schedule(true);
}

ResizeDialog::~ResizeDialog()
{
    m_timer.stop();
    if (m_worker.joinable())
        m_worker.join();
    removeTrialFile();
}

void ResizeDialog::updateSizeMode()
{
    const bool bySize = m_modes->checkedId() == kResizeToSize;
    m_width->setEnabled(bySize);
    m_height->setEnabled(bySize);
    m_fixed->setEnabled(bySize);
    m_percentage->setEnabled(!bySize);
}

void ResizeDialog::widthTyped()
{
    if (m_updating || m_height->text().toInt() < 1)
        return;
    const QSize size = FollowWidth(m_sourceSize, m_width->text().toInt(), m_fixed->isChecked(), m_limit);
    m_updating = true;
    m_width->setText(QString::number(size.width()));
    if (size.height() > 0)
        m_height->setText(QString::number(size.height()));
    m_updating = false;
    schedule();
}

void ResizeDialog::heightTyped()
{
    if (m_updating || m_width->text().toInt() < 1)
        return;
    const QSize size = FollowHeight(m_sourceSize, m_height->text().toInt(), m_fixed->isChecked(), m_limit);
    m_updating = true;
    if (size.width() > 0)
        m_width->setText(QString::number(size.width()));
    m_height->setText(QString::number(size.height()));
    m_updating = false;
    schedule();
}

void ResizeDialog::percentageTyped()
{
    if (m_updating)
        return;
    const int fitted = FitPercentage(m_sourceSize, m_percentage->value(), m_limit);
    if (fitted != m_percentage->value()) {
        m_updating = true;
        m_percentage->setValue(fitted);
        m_updating = false;
    }
    schedule();
}

ResizeDialog::Trial ResizeDialog::wanted() const
{
    Trial trial;
    trial.quality = m_quality->value();
    if (m_modes->checkedId() == kResizeByPercentage)
        trial.size = ScaledSize(m_sourceSize, m_percentage->value());
    else
        trial.size = QSize(std::max(1, m_width->text().toInt()), std::max(1, m_height->text().toInt()));
    return trial;
}

void ResizeDialog::schedule(bool recalculate)
{
    m_recalculate = m_recalculate || recalculate;
    m_timer.start(kTrialDelayMs);
}

void ResizeDialog::startTrial()
{
    if (m_worker.joinable()) {
        m_timer.start(kBusyRetryMs);
        return;
    }
    const Trial trial = wanted();
    if (trial.size == m_trialSize && !m_recalculate && !m_first)
        return;
    m_recalculate = false;
    m_trialSize = trial.size;
    if (m_isBmp) {
        // An uncompressed picture's size follows from its measures.
        m_resultKilobytes = Kilobytes(BmpFileSize(trial.size, m_bitsPerPixel));
        m_first = false;
        showResult();
        return;
    }
    for (QWidget* button : m_buttons)
        button->setEnabled(false);
    m_result->setText(tr("Calculating..."));
    removeTrialFile();
    // The worker has its own copies, and the stored size is the one before the Exif turn.
    const QString source = m_source;
    const QString path = m_trialPath;
    const QSize stored = m_quarterTurned ? trial.size.transposed() : trial.size;
    m_worker = std::jthread([this, source, path, stored, trial] {
        qint64 bytes = 0;
        const HRESULT result = path.isEmpty() ? E_FAIL : ResizeInto(source, path, stored, trial.quality, &bytes);
        QMetaObject::invokeMethod(
            this, [this, trial, result, bytes] { trialEnded(trial, result, bytes); }, Qt::QueuedConnection);
    });
}

void ResizeDialog::trialEnded(Trial trial, HRESULT result, qint64 bytes)
{
    if (m_worker.joinable())
        m_worker.join();
    for (QWidget* button : m_buttons)
        button->setEnabled(true);
    if (FAILED(result)) {
        m_madeTrial.reset();
        if (m_first) {
            ShowMessage(this, ResizeErrorText(result, ResizeStage::Opening), tr("Resize"));
            QDialog::reject();
            return;
        }
        ShowMessage(this, ResizeErrorText(result, ResizeStage::Trial), tr("Resize"));
        // Back to the picture's own size, which must work.
        m_updating = true;
        m_modes->button(kResizeToSize)->setChecked(true);
        m_width->setText(QString::number(m_sourceSize.width()));
        m_height->setText(QString::number(m_sourceSize.height()));
        m_updating = false;
        m_first = true;
        m_recalculate = true;
        startTrial();
        return;
    }
    m_first = false;
    m_madeTrial = trial;
    m_resultKilobytes = Kilobytes(bytes);
    showResult();
}

void ResizeDialog::showResult()
{
    m_result->setText(SizeText(m_trialSize) + QStringLiteral("  /  ") + KilobyteText(m_resultKilobytes));
}

ResizeSettings ResizeDialog::chosen() const
{
    ResizeSettings settings;
    settings.saveMode = m_destination->mode();
    settings.folder = m_destination->folder();
    settings.resizeMode = m_modes->checkedId();
    settings.width = std::max(1, m_width->text().toInt());
    settings.height = std::max(1, m_height->text().toInt());
    settings.percentage = m_percentage->value();
    settings.quality = m_quality->value();
    return settings;
}

void ResizeDialog::removeTrialFile()
{
    if (!m_trialPath.isEmpty())
        QFile::remove(m_trialPath);
    m_madeTrial.reset();
}

bool ResizeDialog::finalResize()
{
    QString written;
    bool cancelled = false;
    const HRESULT result = ResizeWithQuestion(this, m_source, &written, &cancelled);
    if (cancelled)
        return false;
    if (FAILED(result)) {
        ShowResizeError(this, result, m_source);
        return false;
    }
    m_written = written;
    return true;
}

void ResizeDialog::accept()
{
    if (m_worker.joinable() || !m_destination->check(tr("Resize")))
        return;
    const ResizeSettings settings = chosen();
    settings.write();
    // The dialog gives both sides itself.
    CMWriteProfileInt(kResizeSection, QStringLiteral("Fix"), 0);
    if (!CheckResizeNameLength(this, m_source) || !CheckResizeDiskSpace(this, m_source))
        return;
    const QString destination = FileNewName(m_source, settings.folder, NewNameMode(settings.saveMode));
    // The trial can stand in only for a new file that holds what the choices ask for now.
    const bool trialFits =
        !m_isBmp && m_madeTrial && *m_madeTrial == wanted() && settings.saveMode != int(NewNameMode::Overwrite);
    bool done = false;
    if (trialFits && SUCCEEDED(platform::RenameWithoutReplacing(m_trialPath, destination))) {
        m_written = destination;
        done = true;
    }
    removeTrialFile();
    const bool written = done || finalResize();
    CMWriteProfileInt(kResizeSection, QStringLiteral("Fix"), m_fixed->isChecked() ? 1 : 0);
    if (written)
        QDialog::accept();
    else
        QDialog::reject();
}

void ResizeDialog::reject()
{
    if (m_worker.joinable())
        return;
    m_timer.stop();
    removeTrialFile();
    if (result() != QDialog::Accepted) {
        for (const auto& [entry, value] : m_before) {
            if (value)
                CMWriteProfileInt(kResizeSection, entry, *value);
            else
                CMRemoveProfileKey(kResizeSection, entry);
        }
    }
    QDialog::reject();
}
