#include "effect_show.h"

#include "effect_settings_dialog.h"
#include "preview_dialog.h"
#include "region_dialog.h"
#include "video_export.h"

#include "files/resource_files.h"
#include "files/run_aside.h"
#include "window/slidora_view.h"

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/profile.h>

#include <QApplication>

namespace slidora {

namespace {

/// The core is initialised once for the process.
bool s_coreReady = false;
/// Where the answers "for all" about damaged pictures hold for one export.
const QString kDamagedSection = QStringLiteral("Slidora");

} // namespace

EffectShow::EffectShow(CSlidoraView& view) : m_view(view) {}

EffectShow::~EffectShow()
{
    if (s_coreReady) {
        slidecorex::SlideCore::Get().exit();
        s_coreReady = false;
    }
}

const SlideList& EffectShow::slides() const
{
    return m_view.slides();
}

int EffectShow::SlideLimit()
{
    return int(CMGetProfileInt(QLatin1String(kSlidoraSection), QStringLiteral("EffectSlideFileMax"), 300));
}

bool EffectShow::InitialiseCore(QWidget* owner)
{
    if (s_coreReady)
        return true;
    const int tvSystem = int(CMGetProfileInt(QLatin1String(kSlidoraSection), QStringLiteral("TvSystem"), 0));
    if (slidecorex::SlideCore::Get().start(tvSystem != 0) != slidecorex::kCoreDone) {
        Warn(owner, Text(kEffectShowNotMade));
        return false;
    }
    s_coreReady = true;
    return true;
}

QStringList EffectShow::corePaths() const
{
    QStringList paths;
    const SlideList& slides = m_view.slides();
    const int count = std::min(slides.count(), SlideLimit());
    for (int i = 0; i < count; ++i)
        paths.append(slides.at(i).path);
    return paths;
}

slidecorex::ScenarioChoice EffectShow::scenarioChoice() const
{
    return {EffectType(m_settings.effectType), m_settings.wantedLength, m_settings.option == 1, m_settings.musicPath};
}

bool EffectShow::analysisMatches() const
{
    // Only the slides that went to the core can have entries.
    const QStringList paths = corePaths();
    if (int(m_analysis.size()) != paths.size())
        return false;
    for (int i = 0; i < paths.size(); ++i) {
        const bool found = std::any_of(m_analysis.begin(), m_analysis.end(), [&](const ANALYSIS_ENTRY& entry) {
            return entry.index == i && entry.path == paths[i];
        });
        if (!found)
            return false;
    }
    return true;
}

void EffectShow::rebuildAnalysis()
{
    m_analysis.clear();
    const QStringList paths = corePaths();
    if (!paths.isEmpty()) {
        // Pan and zoom framed on the regions looks closer at the faces.
        const bool closer = m_settings.effectType == kEffectPanZoom && m_settings.option == 1;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        slidecorex::SlideCore::Get().analyse(paths, m_analysis, closer, {[this] { m_view.repaint(); }, {}});
        QApplication::restoreOverrideCursor();
        const SlideList& slides = m_view.slides();
        for (ANALYSIS_ENTRY& entry : m_analysis) {
            if (entry.index < 0 || entry.index >= slides.count() || slides.at(entry.index).path != entry.path)
                continue;
            entry.region = slides.at(entry.index).regionRect;
            entry.regionFlags = slides.at(entry.index).regionFlag;
        }
    }
    m_view.effectState().scenarioOutOfDate = true;
}

void EffectShow::editSettings()
{
    const SlideList& slides = m_view.slides();
    const int limit = SlideLimit();
    if (slides.count() > limit)
        Warn(&m_view, Text(kEffectPictureLimit).arg(limit + 1).arg(limit));
    EffectSettingsDialog dialog(*this, m_view.window());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    auto& state = m_view.effectState();
    if (accepted) {
        state.scenarioMade = m_settings.result == 1;
        state.settingsMade = true;
        state.scenarioOutOfDate = false;
        SlideList& list = m_view.slides();
        for (int i = 0; i < list.count(); ++i) {
            CSlideItem& slide = list.at(i);
            slide.displayFlag = 0;
            slide.displayRect = {};
            for (const ANALYSIS_ENTRY& entry : m_analysis)
                if (entry.index == i && entry.path == slide.path) {
                    slide.regionRect = entry.region;
                    slide.regionFlag = entry.regionFlags;
                }
        }
    } else if (m_settings.result == 0) {
        // A build that failed or was given up leaves no scenario behind.
        state.scenarioMade = false;
    }
    m_view.effectChanged();
}

void EffectShow::preview()
{
    if (m_view.kind() != 1)
        return;
    auto& state = m_view.effectState();
    if (state.settingsMade && !analysisMatches())
        rebuildAnalysis();
    if (state.scenarioOutOfDate && state.settingsMade) {
        if (!InitialiseCore(&m_view)) {
            state.scenarioMade = false;
            m_view.effectChanged();
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool built =
            slidecorex::SlideCore::Get().createScenario(scenarioChoice(), m_analysis) == slidecorex::kCoreDone;
        QApplication::restoreOverrideCursor();
        state.scenarioOutOfDate = false;
        state.scenarioMade = built;
        m_view.effectChanged();
        if (!built) {
            Warn(&m_view, Text(kEffectShowNotMade));
            return;
        }
    }
    if (state.scenarioMade && state.settingsMade) {
        EffectPreviewDialog player(m_view.window());
        player.exec();
    }
}

void EffectShow::editRegion()
{
    const int index = m_view.slides().selected();
    if (index < 0 || index >= m_view.slides().count())
        return;
    if (!analysisMatches())
        rebuildAnalysis();
    RegionDialog dialog(index, m_analysis, m_view.slides(), m_view.window());
    dialog.exec();
    // Regions saved while stepping stay even after cancel: the scenario is out of date whenever one was.
    if (dialog.changed())
        m_view.effectState().scenarioOutOfDate = true;
    m_view.effectChanged();
}

void EffectShow::save()
{
    const auto& state = m_view.effectState();
    if (!state.scenarioMade || !state.settingsMade || state.scenarioOutOfDate)
        return;
    VideoKindDialog kind(m_view.window());
    if (kind.exec() != QDialog::Accepted)
        return;
    ResetDamagedQuestion(kDamagedSection);
    bool narrowed = false;
    ExportVideo(m_view.window(), kind.kind() == kVideoAvi ? kExportAvi : kExportMpeg, slides().workedOnPath(),
                [&] { return leaveOutDamaged(narrowed); });
    if (!narrowed)
        return;
    // The preview and the next export show every slide again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool rebuilt =
        slidecorex::SlideCore::Get().createScenario(scenarioChoice(), m_analysis) == slidecorex::kCoreDone;
    QApplication::restoreOverrideCursor();
    if (!rebuilt) {
        m_view.effectState().scenarioMade = false;
        m_view.effectChanged();
        Warn(&m_view, Text(kEffectShowNotMade));
    }
}

bool EffectShow::leaveOutDamaged(bool& narrowed)
{
    slidecorex::SlideCore& core = slidecorex::SlideCore::Get();
    std::vector<const ANALYSIS_ENTRY*> ordered;
    for (const ANALYSIS_ENTRY& entry : m_analysis)
        ordered.push_back(&entry);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ANALYSIS_ENTRY* a, const ANALYSIS_ENTRY* b) { return a->index < b->index; });
    // A show of a set length holds no more pictures than it does now; the place of one skipped goes to the next.
    const size_t room = std::min(ordered.size(), size_t(std::max(core.pictureCount(), 0)));
    slidecorex::Analysis kept;
    bool skipped = false;
    for (const ANALYSIS_ENTRY* entry : ordered) {
        if (kept.size() == room)
            break;
        const QString path = entry->path;
        if (RunAside([&] { return CCMDIB::IsCutShortFile(path); })) {
            const DamagedAnswer answer =
                AskAboutDamagedPicture(m_view.window(), kDamagedSection, path, false, Text(kProgramCaption));
            if (answer == DamagedAnswer::Cancel)
                return false;
            if (answer == DamagedAnswer::Skip) {
                skipped = true;
                continue;
            }
        }
        kept.push_back(*entry);
    }
    if (!skipped)
        return true;
    if (kept.empty()) {
        Warn(m_view.window(), Text(kNoSlideToWrite));
        return false;
    }
    // The pictures that stay close up, as the slides would without those left out.
    for (size_t i = 0; i < kept.size(); ++i)
        kept[i].index = int32_t(i);
    narrowed = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool built = core.createScenario(scenarioChoice(), kept) == slidecorex::kCoreDone;
    QApplication::restoreOverrideCursor();
    if (!built)
        Warn(m_view.window(), Text(kEffectShowNotMade));
    return built;
}

} // namespace slidora
