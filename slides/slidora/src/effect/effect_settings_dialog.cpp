#include "effect_settings_dialog.h"

#include "effect_show.h"
#include "wave_audition.h"

#include "controls/hover_bitmap_button.h"
#include "dialogs/show_settings_dialog.h"
#include "files/resource_files.h"
#include "slides/slide_list.h"

#include <cmlib/media_support.h>
#include <cmlib/profile.h>

#include <platform/dialog_folder.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace slidora {

namespace {

constexpr int kTypeList = 1045, kDescription = 1044, kMusicList = 1046, kPlay = 1025, kRemove = 1026, kAdd = 1028;
constexpr int kFramed = 1036, kWhole = 1037, kAutomaticLength = 1038, kWantedLength = 1039, kLength = 1040,
              kSpin = 1041;

bool IsWave(const QString& path)
{
    return path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
}

} // namespace

EffectSettingsDialog::EffectSettingsDialog(EffectShow& show, QWidget* parent)
    : ResourceDialog(kEffectSettingsDialog, parent), m_show(show), m_audition(std::make_unique<WaveAudition>())
{
    m_types = control<QListWidget>(kTypeList);
    m_music = control<QListWidget>(kMusicList);
    m_description = control<QLabel>(kDescription);
    m_length = control<QLineEdit>(kLength);

    // The play button sits at the left of the add button, square and as high as it.
    m_play = new HoverBitmapButton(kPlay, QString(), this);
    if (auto* row = findChild<QWidget*>(QStringLiteral("music-buttons")))
        if (auto* layout = qobject_cast<QHBoxLayout*>(row->layout()))
            layout->insertWidget(0, m_play);
    if (auto* add = control<QPushButton>(kAdd))
        m_play->setFixedSize(add->sizeHint().height(), add->sizeHint().height());
    showPlayImages(true);

    const EffectSettings& settings = m_show.settings();
    control<QRadioButton>(kFramed)->setChecked(true);
    control<QRadioButton>(kAutomaticLength)->setChecked(true);
    m_length->setEnabled(false);
    control<QWidget>(kSpin)->setEnabled(false);
    m_length->setText(QString::number(std::clamp(settings.lengthEdit, kShortestShow, kLongestShow)));

    for (const TextId name : kEffectNames)
        m_types->addItem(Text(name));
    m_types->setCurrentRow(0);
    m_description->setText(Text(kCrossFadeDescription));

    m_music->addItem(Text(kEffectMusic));
    const int count = int(CMGetProfileInt(QLatin1String(kEffectSection), QStringLiteral("ListSoundValue"), 0));
    for (int i = 1; i <= count; ++i) {
        const QString path =
            CMGetProfileString(QLatin1String(kEffectSection), QStringLiteral("SoundFile%1").arg(i, 0, 16));
        if (!path.isEmpty() && QFileInfo::exists(path))
            m_music->addItem(path);
    }
    showPlayImages(m_music->count() >= 2);
    m_music->setCurrentRow(0);
    control<QPushButton>(kRemove)->setEnabled(false);
    m_play->setEnabled(false);

    connect(m_types, &QListWidget::currentRowChanged, this, &EffectSettingsDialog::typeChanged);
    connect(m_music, &QListWidget::currentRowChanged, this, &EffectSettingsDialog::musicChanged);
    connect(control<QPushButton>(kAdd), &QPushButton::clicked, this, &EffectSettingsDialog::addMusic);
    connect(control<QPushButton>(kRemove), &QPushButton::clicked, this, &EffectSettingsDialog::removeMusic);
    connect(m_play, &QAbstractButton::clicked, this, &EffectSettingsDialog::playOrStop);
    connect(m_audition.get(), &WaveAudition::ended, this, &EffectSettingsDialog::auditionEnded);
    connect(control<QRadioButton>(kWantedLength), &QRadioButton::toggled, this, [this](bool on) {
        m_length->setEnabled(on);
        control<QWidget>(kSpin)->setEnabled(on);
    });
    connect(m_length, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_show.settings().lengthEdit = text.toInt(); });
    if (auto* up = control<QWidget>(kSpin)->findChild<QToolButton*>(QStringLiteral("up")))
        connect(up, &QToolButton::clicked, this, [this] { step(1); });
    if (auto* down = control<QWidget>(kSpin)->findChild<QToolButton*>(QStringLiteral("down")))
        connect(down, &QToolButton::clicked, this, [this] { step(-1); });
}

EffectSettingsDialog::~EffectSettingsDialog() = default;

void EffectSettingsDialog::showPlayImages(bool first)
{
    if (first)
        m_play->loadBitmaps(kMusicPlayNormal, kMusicPlayPressed, kMusicPlayHot, kMusicPlayDisabled);
    else
        m_play->loadBitmaps(kMusicStopNormal, kMusicStopPressed, kMusicStopHot, kMusicStopDisabled);
}

void EffectSettingsDialog::typeChanged(int row)
{
    m_description->setText(row >= 0 && row < int(std::size(kEffectDescriptions)) ? Text(kEffectDescriptions[row])
                                                                                 : QString());
}

void EffectSettingsDialog::step(int delta)
{
    const int value = std::clamp(m_length->text().toInt() + delta, kShortestShow, kLongestShow);
    m_length->setText(QString::number(value));
}

void EffectSettingsDialog::musicChanged()
{
    const int row = m_music->currentRow();
    auto* remove = control<QPushButton>(kRemove);
    if (row > 0) {
        m_play->setEnabled(true);
        if (!m_playing) {
            remove->setEnabled(true);
            showPlayImages(true);
        } else {
            remove->setEnabled(false);
        }
    } else {
        remove->setEnabled(false);
        if (!m_playing)
            m_play->setEnabled(false);
    }
}

void EffectSettingsDialog::addMusic()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), platform::DialogStartFolder(m_show.slides().workedOnPath()),
                                     Text(kWaveFilter), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // Names that differ in case are different files.
    for (int i = 1; i < m_music->count(); ++i)
        if (m_music->item(i)->text() == path)
            return;
    if (path.size() >= kPathLimit)
        return Warn(this, Text(kPathTooLong));
    if (!IsWave(path))
        return Warn(this, Text(kChooseWaveFile));
    if (!CMTLCheckSupportAudio(path))
        return Warn(this, Text(kSoundCannotPlay));
    m_music->addItem(path);
    if (m_music->currentRow() < 0)
        m_music->setCurrentRow(0);
    if (m_music->count() >= 2 && m_music->currentRow() > 0) {
        control<QPushButton>(kRemove)->setEnabled(true);
        m_play->setEnabled(true);
        showPlayImages(true);
    }
}

void EffectSettingsDialog::removeMusic()
{
    const int row = m_music->currentRow();
    if (row <= 0)
        return;
    delete m_music->takeItem(row);
    if (m_music->count() < 2) {
        control<QPushButton>(kRemove)->setEnabled(false);
        m_play->setEnabled(false);
        showPlayImages(false);
        return;
    }
    m_music->setCurrentRow(std::min(row - 1 > 0 ? row - 1 : m_music->count() - 1, m_music->count() - 1));
    musicChanged();
}

void EffectSettingsDialog::playOrStop()
{
    if (m_playing) {
        m_audition->stop();
        m_playing = false;
        showPlayImages(true);
        if (m_music->currentRow() == 0)
            m_play->setEnabled(false);
        musicChanged();
        return;
    }
    QListWidgetItem* item = m_music->currentItem();
    if (!item || m_music->currentRow() == 0 || !IsWave(item->text()))
        return;
    if (!m_audition->play(item->text(), this))
        return;
    m_playing = true;
    showPlayImages(false);
    control<QPushButton>(kRemove)->setEnabled(false);
}

void EffectSettingsDialog::auditionEnded()
{
    m_playing = false;
    showPlayImages(true);
    musicChanged();
}

QString EffectSettingsDialog::musicPath() const
{
    const int row = m_music->currentRow();
    if (row > 0) {
        const QString path = m_music->item(row)->text();
        if (IsWave(path))
            return path;
    }
    return AutomaticMusic(m_types->currentRow());
}

void EffectSettingsDialog::accepting()
{
    EffectSettings& settings = m_show.settings();
    settings.effectType = std::max(0, m_types->currentRow());
    settings.musicPath = musicPath();
    if (!EffectShow::InitialiseCore(this)) {
        settings.result = 0;
        return reject();
    }
    if (control<QRadioButton>(kWantedLength)->isChecked()) {
        const int length = m_length->text().toInt();
        if (length < kShortestShow || length > kLongestShow) {
            m_length->setText(QString::number(std::clamp(length, kShortestShow, kLongestShow)));
            m_length->selectAll();
            m_length->setFocus();
            Warn(this, Text(kEnterNumberInRange).arg(kShortestShow).arg(kLongestShow));
            return;
        }
        int minimum = -1;
        if (m_music->currentRow() == 0) {
            minimum = slidecorex::SlideCore::Get().shortestShow(settings.musicPath);
            if (minimum < 0) {
                Warn(this, Text(kEffectShowNotMade));
                settings.result = 0;
                return reject();
            }
        }
        if (minimum > length) {
            const bool yes = Ask(this, Text(kMusicNeedsLength).arg(minimum).arg(kLongestShow).arg(minimum));
            m_length->setText(QString::number(minimum));
            if (!yes) {
                m_length->selectAll();
                m_length->setFocus();
                return;
            }
            settings.wantedLength = minimum;
        } else {
            settings.wantedLength = length;
        }
    } else {
        settings.wantedLength = -1;
    }
    // The option is read first, so that the analysis works with the one that the user chose.
    settings.option = control<QRadioButton>(kFramed)->isChecked() ? 1 : 0;
    if (!analyse())
        return;
    QTimer::singleShot(0, this, &EffectSettingsDialog::buildScenario);
}

bool EffectSettingsDialog::analyse()
{
    EffectSettings& settings = m_show.settings();
    slidecorex::Analysis& list = m_show.analysis();
    slidecorex::SlideCore& core = slidecorex::SlideCore::Get();
    list.clear();
    m_description->setText(Text(kLookingAtPictures));
    const QStringList paths = m_show.corePaths();
    settings.pictureCount = int(paths.size());
    if (paths.isEmpty())
        return true;
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    slidecorex::CoreProgress progress;
    progress.picture = [this](int step, int current, int total) {
        QString text = Text(kLookingStep);
        text.replace(QLatin1String("%1"), QString::number(step + 1));
        m_description->setText(QStringLiteral("%1 (%2/%3)").arg(text).arg(current).arg(total));
        m_description->repaint();
    };
    const bool closer = settings.effectType == kEffectPanZoom;
    core.addPictures(paths, list);
    const SlideList& slides = m_show.slides();
    for (ANALYSIS_ENTRY& entry : list) {
        if (entry.index < 0 || entry.index >= slides.count() || slides.at(entry.index).path != entry.path)
            continue;
        const CSlideItem& slide = slides.at(entry.index);
        // A region switched off is the user's choice too.
        if (!slide.regionRect.isEmpty() || slide.regionRect == Rect{-1, -1, -1, -1}) {
            entry.region = slide.regionRect;
            entry.regionFlags = slide.regionFlag;
        }
    }
    core.detectFaces(list, closer, progress);
    QApplication::restoreOverrideCursor();
    return true;
}

void EffectSettingsDialog::buildScenario()
{
    EffectSettings& settings = m_show.settings();
    setEnabled(true);
    slidecorex::SlideCore& core = slidecorex::SlideCore::Get();
    core.setErrorPicture(ErrorPicture());
    slidecorex::ScenarioMade made;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    slidecorex::CoreProgress progress;
    progress.tick = [this] {
        m_description->setText(m_description->text() + u'.');
        m_description->repaint();
    };
    const slidecorex::CoreResult built =
        core.createScenario(m_show.scenarioChoice(), m_show.analysis(), &made, progress);
    QApplication::restoreOverrideCursor();
    if (built != slidecorex::kCoreDone) {
        Warn(this, Text(kEffectShowNotMade));
        settings.result = 0;
        return reject();
    }
    core.removePreview();
    if (made.used < settings.pictureCount) {
        const auto answer = QMessageBox::warning(this, Text(kProgramCaption), Text(kPicturesLeftOutOfLength),
                                                 QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            // The scenario that stands does not hold every picture: it is not taken.
            settings.result = 0;
            return;
        }
    }
    settings.result = 1;
    accept();
}

void EffectSettingsDialog::saveMusicList() const
{
    const int count = m_music->count();
    CMWriteProfileInt(QLatin1String(kEffectSection), QStringLiteral("ListSoundValue"), count - 1);
    for (int i = 1; i < count; ++i)
        CMWriteProfileString(QLatin1String(kEffectSection), QStringLiteral("SoundFile%1").arg(i, 0, 16),
                             m_music->item(i)->text());
}

void EffectSettingsDialog::done(int result)
{
    saveMusicList();
    m_audition->stop();
    m_playing = false;
    ResourceDialog::done(result);
}

} // namespace slidora
