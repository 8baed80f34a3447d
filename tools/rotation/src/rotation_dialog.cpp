#include "rotation_dialog.h"

#include "rotation_settings.h"

#include <cmlib/decode_budget.h>
#include <cmlib/profile.h>
#include <platform/art.h>
#include <toolpanel/save_destination.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewSide = 180;
constexpr NewNameMode kModes[] = {NewNameMode::Overwrite, NewNameMode::Numbered, NewNameMode::Camera,
                                  NewNameMode::NumberedInFolder, NewNameMode::CameraInFolder};

QImage ReadPreview(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!CMTLMayReadImage(reader))
        return {};
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kPreviewSide || size.height() > kPreviewSide))
        reader.setScaledSize(size.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

RotationDialog::RotationDialog(const QString& firstPicture, QWidget* parent)
    : QDialog(parent), m_picture(ReadPreview(firstPicture)), m_preview(new QLabel), m_angles(new QButtonGroup(this)),
      m_methods(new QButtonGroup(this)), m_destination(new SaveDestinationBox(kModes))
{
    setWindowTitle(tr("Rotate"));

    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(kPreviewSide + 16, kPreviewSide + 16);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setStyleSheet(QStringLiteral("QLabel#preview { background: #E9EEF0; }"));
    auto* name = new QLabel(QFileInfo(firstPicture).fileName());
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignHCenter);
    name->setMaximumWidth(kPreviewSide + 16);
    name->setWordWrap(true);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(m_preview);
    pictureColumn->addWidget(name);
    pictureColumn->addStretch();

    auto* angleBox = new QGroupBox(tr("Direction"));
    auto* angleLayout = new QVBoxLayout(angleBox);
    const struct
    {
        int angle;
        const char* art;
        QString text;
    } angles[] = {
        {90, ":/Pivotrix/rotate-right.svg", tr("90° clockwise")},
        {270, ":/Pivotrix/rotate-left.svg", tr("90° counterclockwise")},
        {180, ":/Pivotrix/rotate-half.svg", tr("180°")},
    };
    for (const auto& angle : angles) {
        auto* button = new QRadioButton(angle.text);
        button->setIcon(platform::ArtIcon(QString::fromLatin1(angle.art)));
        button->setIconSize(QSize(24, 24));
        m_angles->addButton(button, angle.angle);
        angleLayout->addWidget(button);
    }

    auto* methodBox = new QGroupBox(tr("Method"));
    auto* methodLayout = new QVBoxLayout(methodBox);
    auto* pixels = new QRadioButton(tr("Rotate image."));
    auto* tag = new QRadioButton(tr("Rotate Exif information."));
    m_methods->addButton(pixels, kRotatePixels);
    m_methods->addButton(tag, kRotateTag);
    auto* note = new QLabel(tr("Exif pictures then keep their image data and only get a new orientation, which "
                               "viewers follow. Other pictures are always rotated."));
    note->setWordWrap(true);
    note->setContentsMargins(24, 0, 0, 0);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    note->setFont(small);
    methodLayout->addWidget(pixels);
    methodLayout->addWidget(tag);
    methodLayout->addWidget(note);

    auto* top = new QHBoxLayout;
    top->addLayout(pictureColumn);
    auto* choices = new QVBoxLayout;
    choices->addWidget(angleBox);
    choices->addWidget(methodBox);
    top->addLayout(choices, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_destination);
    layout->addWidget(buttons);

    const RotationSettings settings = RotationSettings::read();
    if (QAbstractButton* button = m_angles->button(settings.angle))
        button->setChecked(true);
    else
        m_angles->button(90)->setChecked(true);
    m_methods->button(settings.method == kRotateTag ? kRotateTag : kRotatePixels)->setChecked(true);
    m_destination->setMode(settings.saveMode);
    m_destination->setFolder(settings.folder);

    connect(m_angles, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            showPreview();
    });
    showPreview();
}

void RotationDialog::accept()
{
    if (!m_destination->check(windowTitle()))
        return;
    RotationSettings settings;
    settings.angle = m_angles->checkedId();
    settings.method = m_methods->checkedId();
    settings.saveMode = m_destination->mode();
    settings.folder = m_destination->folder();
    settings.write();
    QDialog::accept();
}

void RotationDialog::showPreview()
{
    if (m_picture.isNull()) {
        m_preview->setPixmap(platform::ArtIcon(QStringLiteral(":/Pivotrix/rotate-right.svg")).pixmap(64, 64));
        return;
    }
    const QImage turned = m_picture.transformed(QTransform().rotate(m_angles->checkedId()));
    m_preview->setPixmap(QPixmap::fromImage(turned));
}
