#include <browserdialogs/options_dialog.h>
#include <browserdialogs/setting_panel.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ovidra {

namespace {

const QString kView = QStringLiteral("Cubeview");
const QString kRotation = QStringLiteral("Tool1\\Pivotrix");

int Read(const QString& section, const char* name, int fallback)
{
    return int(CMGetProfileInt(section, QString::fromLatin1(name), fallback));
}

void Write(const QString& section, const char* name, int value)
{
    CMWriteProfileInt(section, QString::fromLatin1(name), value);
}

/// Two or more choices that keep `*value`, by the value of each button.
QGroupBox* Choices(const QString& title, int* value, std::initializer_list<std::pair<QString, int>> choices,
                   QObject* owner)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    for (const auto& [text, id] : choices) {
        auto* button = new QRadioButton(text);
        group->addButton(button, id);
        layout->addWidget(button);
        button->setChecked(id == *value);
    }
    QObject::connect(group, &QButtonGroup::idClicked, owner, [value](int id) { *value = id; });
    return box;
}

/// A slider with its caption and end labels, which keeps its position in `*value` through `store` at every change,
/// by mouse or by keyboard.
QSlider* AddSlider(QGridLayout* grid, int row, const QString& caption, const QString& low, const QString& high,
                   int maximum, int position, std::function<void(int)> store)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, maximum);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setValue(position);
    slider->setMinimumWidth(180);
    QObject::connect(slider, &QSlider::valueChanged, slider, std::move(store));
    auto* label = new QLabel(caption);
    label->setBuddy(slider);
    auto* lowLabel = new QLabel(low);
    auto* highLabel = new QLabel(high);
    grid->addWidget(label, row, 0);
    grid->addWidget(lowLabel, row, 1, Qt::AlignRight);
    grid->addWidget(slider, row, 2);
    grid->addWidget(highLabel, row, 3);
    slider->setProperty("labels", QVariant::fromValue(QList<QObject*>{label, lowLabel, highLabel}));
    return slider;
}

void EnableWithLabels(QSlider* slider, bool enabled)
{
    slider->setEnabled(enabled);
    for (QObject* label : slider->property("labels").value<QList<QObject*>>())
        static_cast<QWidget*>(label)->setEnabled(enabled);
}

} // namespace

CBrowserOptionsPage::CBrowserOptionsPage(QWidget* parent) : QWidget(parent)
{
    m_byShootingDate = Read(kView, "UseDateTimeOriginal", 0);
    m_showFolders = Read(kView, "FolderVisible", 0);
    m_centerSheetRate = Read(kView, "CenterSheetRate", 70);
    m_sheetCount = Read(kView, "SheetCount", 1);
    m_animationSpeed = Read(kView, "AnimationSpeed", 5);
    m_emulation = Read(kView, "UseHEL", 0);

    auto* order = Choices(tr("Order"), &m_byShootingDate,
                          {{tr("Arrange files by shooting date."), 1}, {tr("Arrange files by modify date."), 0}}, this);
    auto* folders = new QCheckBox(tr("Show folders in the browser."));
    folders->setChecked(m_showFolders != 0);
    connect(folders, &QCheckBox::toggled, this, [this](bool on) { m_showFolders = on ? 1 : 0; });

    auto* sheets = new QGroupBox(tr("Display"));
    auto* grid = new QGridLayout(sheets);
    QSlider* size = AddSlider(grid, 0, tr("Sheet Size :"), tr("Small"), tr("Large"), 2, (m_centerSheetRate - 60) / 10,
                              [this](int position) { m_centerSheetRate = (position + 6) * 10; });
    size->setObjectName(QStringLiteral("sheetSize"));
    auto* listOnly = new QLabel(tr("Settable only for \nlist display."));
    listOnly->setEnabled(false);
    grid->addWidget(listOnly, 1, 2, 1, 2);
    QSlider* count = AddSlider(grid, 2, tr("Number of display sheets :"), tr("Few"), tr("Many"), 4, m_sheetCount,
                               [this](int position) { m_sheetCount = position; });
    count->setObjectName(QStringLiteral("sheetCount"));
    QSlider* speed = AddSlider(grid, 3, tr("Animation speed :"), tr("Slow"), tr("Fast"), 10, m_animationSpeed,
                               [this](int position) { m_animationSpeed = position; });
    speed->setObjectName(QStringLiteral("animationSpeed"));
    grid->setColumnStretch(2, 1);

    const int mode = Read(kView, "Mode", 1);
    const bool listDisplay = mode < 3 || mode > 6;
    EnableWithLabels(size, listDisplay);
    listOnly->setVisible(!listDisplay);
    EnableWithLabels(speed, Read(kView, "EnableAnimationSpeed", 1) != 0);

    auto* hardware = Choices(tr("Hardware support for screen drawing"), &m_emulation,
                             {{tr("Use."), 0}, {tr("Do not use."), 1}}, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(order);
    layout->addWidget(folders);
    layout->addWidget(sheets);
    layout->addWidget(hardware);
    layout->addStretch();
}

void CBrowserOptionsPage::Save() const
{
    Write(kView, "UseHEL", m_emulation);
    Write(kView, "AnimationSpeed", m_animationSpeed);
    Write(kView, "SheetCount", m_sheetCount);
    Write(kView, "CenterSheetRate", m_centerSheetRate);
    Write(kView, "FolderVisible", m_showFolders);
    Write(kView, "UseDateTimeOriginal", m_byShootingDate);
}

CRotationOptionsPage::CRotationOptionsPage(QWidget* parent) : QWidget(parent)
{
    m_direction = Read(kRotation, "Rotation", 90) == 90 ? 90 : 270;
    m_rotateImage = Read(kRotation, "Exif", 1) != 0 ? 1 : 0;
    m_showPanel = Read(kRotation, "PanelON/OFF", 0) == 1 ? 1 : 0;
    // The rotation tool's own dialog also saves into a folder (4 and 8); those choices are kept as they are.
    m_saveMode = Read(kRotation, "SaveMode", 1);
    if (m_saveMode != 0 && m_saveMode != 1 && m_saveMode != 2 && m_saveMode != 4 && m_saveMode != 8)
        m_saveMode = 0;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Choices(tr("Direction"), &m_direction,
                              {{tr("Clockwise Rotation."), 90}, {tr("Anticlockwise Rotation."), 270}}, this));
    layout->addWidget(Choices(tr("Method"), &m_rotateImage,
                              {{tr("Rotate actual image."), 1}, {tr("Rotate Exif information."), 0}}, this));
    layout->addWidget(Choices(tr("Setting panel"), &m_showPanel,
                              {{tr("Show setting panel before rotating."), 1}, {tr("Hide setting panel."), 0}}, this));
    auto* save = Choices(tr("Save"), &m_saveMode,
                         {{tr("Overwrite original picture."), 0},
                          {tr("Save with the original image filename followed by a number."), 1},
                          {tr("Specify a file name that allows the file to be displayed on digital cameras or "
                              "digital video cameras.\n(Please note that only JPEG images can be displayed.)"),
                           2}},
                         this);
    layout->addWidget(save);
    layout->addStretch();
}

void CRotationOptionsPage::Save() const
{
    Write(kRotation, "SaveMode", m_saveMode);
    Write(kRotation, "PanelON/OFF", m_showPanel);
    Write(kRotation, "Exif", m_rotateImage);
    Write(kRotation, "Rotation", m_direction);
}

COptionsDlg::COptionsDlg(QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget), m_browserPage(new CBrowserOptionsPage),
      m_rotationPage(new CRotationOptionsPage)
{
    setWindowTitle(tr("Option"));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(m_browserPage, tr("Browser"));
    m_tabs->addTab(m_rotationPage, tr("Rotate"));

    for (const QString& file : platform::FindModules(CMTLGetExeDir(), QStringLiteral("kxs"))) {
        platform::Module module(file);
        const auto create = PICTAVO_BIND(module, CreatePanel);
        if (!create)
            continue;
        QWidget* panel = create(this);
        if (!panel)
            continue;
        QString title;
        const auto titleOf = PICTAVO_BIND(module, GetTitle);
        if (!titleOf || titleOf(&title) != 0)
            title.clear();
        m_tabs->addTab(panel, title);
        m_panels.push_back(std::move(module));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void COptionsDlg::accept()
{
    m_rotationPage->Save();
    m_browserPage->Save();
    QDialog::accept();
}

} // namespace ovidra
