#include "conversion_dialog.h"

#include <cmlib/profile.h>
#include <toolpanel/save_destination.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

/// The values of "Format".
enum TargetFormat : int {
    kBmp = 1,
    kJpeg = 2,
    kJpegWithNewExif = 3,
    kTiff = 4,
    kTiffWithNewExif = 5,
    kPng = 6,
};

/// The values of the caller's "Single".
enum SharedFormat : int { kMixed = 0, kAllJpeg = 1, kAllBmp = 2, kAllPng = 3, kAllTiff = 4 };

constexpr NewNameMode kModes[] = {NewNameMode::Numbered, NewNameMode::Camera, NewNameMode::NumberedInFolder,
                                  NewNameMode::CameraInFolder};

bool IsShared(int format, int shared)
{
    switch (shared) {
    case kAllJpeg:
        return format == kJpeg || format == kJpegWithNewExif;
    case kAllBmp:
        return format == kBmp;
    case kAllPng:
        return format == kPng;
    case kAllTiff:
        return format == kTiff || format == kTiffWithNewExif;
    default:
        return false;
    }
}

} // namespace

ConversionDialog::ConversionDialog(int sharedFormat, QWidget* parent)
    : QDialog(parent), m_formats(new QButtonGroup(this)), m_destination(new SaveDestinationBox(kModes)),
      m_delete(new QCheckBox(tr("Delete the original pictures once they are converted.")))
{
    setWindowTitle(tr("Format conversion"));

    auto* formatBox = new QGroupBox(tr("Convert to"));
    auto* formatGrid = new QGridLayout(formatBox);
    const struct
    {
        int format;
        QString name;
        QString note;
    } formats[] = {
        {kJpeg, tr("JPEG"), tr("Keeps the Exif information.")},
        {kJpegWithNewExif, tr("JPEG with new Exif information"), tr("Keeps only the shooting date.")},
        {kTiff, tr("TIFF"), {}},
        {kTiffWithNewExif, tr("TIFF with new Exif information"), tr("Keeps only the shooting date.")},
        {kPng, tr("PNG"), {}},
        {kBmp, tr("BMP"), {}},
    };
    int row = 0;
    for (const auto& format : formats) {
        auto* button = new QRadioButton(format.name);
        const bool shared = IsShared(format.format, sharedFormat);
        button->setEnabled(!shared);
        m_formats->addButton(button, format.format);
        formatGrid->addWidget(button, row, 0);
        auto* note = new QLabel(shared ? tr("The pictures are in this format already.") : format.note);
        note->setEnabled(false);
        formatGrid->addWidget(note, row, 1);
        ++row;
    }
    formatGrid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formatBox);
    layout->addWidget(m_destination);
    layout->addWidget(m_delete);
    layout->addSpacing(6);
    layout->addWidget(buttons);

    int format = int(CMGetProfileInt(kConversionSection, QStringLiteral("Format"), -1));
    if (!m_formats->button(format) || !m_formats->button(format)->isEnabled())
        format = IsShared(kJpeg, sharedFormat) ? kPng : kJpeg;
    m_formats->button(format)->setChecked(true);
    m_destination->setMode(int(CMGetProfileInt(kConversionSection, QStringLiteral("SaveMode"), 1)));
    m_destination->setFolder(CMGetProfileString(kConversionSection, QStringLiteral("FolderPath")));
    m_delete->setChecked(CMGetProfileInt(kConversionSection, QStringLiteral("Delete"), 0) == 1);
}

void ConversionDialog::accept()
{
    if (!m_destination->check(windowTitle()))
        return;
    CMWriteProfileInt(kConversionSection, QStringLiteral("Format"), m_formats->checkedId());
    CMWriteProfileInt(kConversionSection, QStringLiteral("SaveMode"), m_destination->mode());
    CMWriteProfileString(kConversionSection, QStringLiteral("FolderPath"), m_destination->folder());
    CMWriteProfileInt(kConversionSection, QStringLiteral("Delete"), m_delete->isChecked() ? 1 : 0);
    QDialog::accept();
}
