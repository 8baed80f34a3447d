// The core of the process: its one scenario, preview and export, and the flat entry points over it.

#include "analysis.h"
#include "exporter.h"
#include "music.h"
#include "preview.h"
#include "scenario.h"

#include <slidecorex/slide_core.h>
#include <slidecorex/slidecorex.h>

#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace slidecorex {

struct SlideCore::State
{
    bool initialised = false;
    bool pal = false;
    QString errorPicture;
    bool made = false;
    Scenario scenario;
    std::vector<int16_t> music;
    QPointer<PreviewSurface> preview;
    std::unique_ptr<Exporter> exporter;
};

namespace {

void Tick(const CoreProgress& progress)
{
    if (progress.tick)
        progress.tick();
}

/// Adds an entry for each of `paths` that the list lacks.
void AddEntries(const QStringList& paths, Analysis& list)
{
    for (int i = 0; i < paths.size(); ++i) {
        const bool present = std::any_of(list.begin(), list.end(), [&](const ANALYSIS_ENTRY& entry) {
            return entry.index == i && entry.path == paths[i];
        });
        if (present)
            continue;
        ANALYSIS_ENTRY entry;
        entry.path = paths[i];
        entry.index = i;
        list.push_back(std::move(entry));
    }
}

void DetectFaces(Analysis& list, const CoreProgress& progress, bool closer)
{
    const int total = int(list.size());
    int current = 0;
    for (ANALYSIS_ENTRY& entry : list) {
        ++current;
        if (progress.picture)
            progress.picture(0, current, total);
        entry.detected = FindFaces(entry.path, closer);
    }
}

} // namespace

SlideCore::SlideCore() : m_state(std::make_unique<State>()) {}

SlideCore::~SlideCore() = default;

SlideCore& SlideCore::Get()
{
    static SlideCore core;
    return core;
}

CoreResult SlideCore::start(bool pal)
{
    if (m_state->initialised)
        return kCoreFailed;
    m_state->initialised = true;
    m_state->pal = pal;
    return kCoreDone;
}

void SlideCore::exit()
{
    m_state->exporter.reset();
    delete m_state->preview.data();
    *m_state = State{};
}

CoreResult SlideCore::analyse(const QStringList& paths, Analysis& list, bool closer, const CoreProgress& progress)
{
    AddEntries(paths, list);
    DetectFaces(list, progress, closer);
    return kCoreDone;
}

CoreResult SlideCore::addPictures(const QStringList& paths, Analysis& list)
{
    AddEntries(paths, list);
    return kCoreDone;
}

CoreResult SlideCore::detectFaces(Analysis& list, bool closer, const CoreProgress& progress)
{
    DetectFaces(list, progress, closer);
    return kCoreDone;
}

void SlideCore::setErrorPicture(const QString& path)
{
    m_state->errorPicture = path;
}

int32_t SlideCore::shortestShow(const QString& musicPath) const
{
    if (musicPath.isEmpty())
        return kShortestShowSeconds;
    std::vector<int16_t> samples;
    return ReadMusic(musicPath, samples) ? kShortestShowSeconds : kCoreFailed;
}

CoreResult SlideCore::createScenario(const ScenarioChoice& choice, const Analysis& list, ScenarioMade* made,
                                     const CoreProgress& progress)
{
    State& core = *m_state;
    if (!core.initialised || core.exporter)
        return kCoreNotReady;
    if (choice.effect < 0 || choice.effect >= kEffectTypeCount ||
        (choice.wantedSeconds != kFittedLength &&
         (choice.wantedSeconds < kShortestShowSeconds || choice.wantedSeconds > kLongestShowSeconds)))
        return kCoreFailed;
    std::vector<int16_t> music;
    if (!choice.musicPath.isEmpty() && !ReadMusic(choice.musicPath, music))
        return kCoreFailed;
    Tick(progress);
    Scenario scenario = BuildScenario(choice.effect, choice.framedOnRegions ? 1 : 0, choice.wantedSeconds, list);
    if (scenario.slides.empty())
        return kCoreFailed;
    scenario.pal = core.pal;
    scenario.music = choice.musicPath;
    scenario.errorPicture = core.errorPicture;
    Tick(progress);
    delete core.preview.data();
    core.scenario = std::move(scenario);
    core.music = std::move(music);
    core.made = true;
    if (made)
        *made = {core.scenario.length, int32_t(core.scenario.slides.size())};
    return kCoreDone;
}

CoreResult SlideCore::showPreview(QWidget* window)
{
    State& core = *m_state;
    if (!core.made || !window)
        return kCoreNotReady;
    delete core.preview.data();
    core.preview = new PreviewSurface(window, core.scenario, core.music);
    return kCoreDone;
}

void SlideCore::removePreview()
{
    delete m_state->preview.data();
}

int32_t SlideCore::length() const
{
    return m_state->made ? m_state->scenario.length : 0;
}

int32_t SlideCore::pictureCount() const
{
    return m_state->made ? int32_t(m_state->scenario.slides.size()) : 0;
}

CoreResult SlideCore::play()
{
    if (!m_state->preview)
        return kCoreNotReady;
    m_state->preview->play();
    return kCoreDone;
}

CoreResult SlideCore::pause()
{
    return m_state->preview && m_state->preview->pause() ? kCoreDone : kCoreNotReady;
}

CoreResult SlideCore::stop()
{
    if (!m_state->preview)
        return kCoreNotReady;
    m_state->preview->stop();
    return kCoreDone;
}

CoreResult SlideCore::seek(int32_t position)
{
    if (!m_state->preview)
        return kCoreNotReady;
    m_state->preview->seek(position);
    return kCoreDone;
}

int32_t SlideCore::position() const
{
    return m_state->preview ? m_state->preview->position() : 0;
}

CoreResult SlideCore::startExport(QObject* window, const QString& path, ExportKind kind)
{
    State& core = *m_state;
    if (!core.made || core.exporter || path.isEmpty() || (kind != kExportAvi && kind != kExportMpeg))
        return kCoreNotReady;
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return kCoreFailed;
    VideoFormat format;
    format.kind = kind;
    format.pal = core.pal;
    core.exporter = std::make_unique<Exporter>(core.scenario, core.music, path, format, window);
    return kCoreDone;
}

std::pair<int32_t, int32_t> SlideCore::exportProgress() const
{
    const Exporter* exporter = m_state->exporter.get();
    return exporter ? std::pair{exporter->done(), exporter->total()} : std::pair{0, 0};
}

void SlideCore::stopExport()
{
    m_state->exporter.reset();
}

} // namespace slidecorex

// The entry points: a command text becomes its paths, the modes their meanings, and the callback's codes the
// progress.

namespace {

using slidecorex::CoreProgress;
using slidecorex::SlideCore;

/// Runs `work` over the entries of a list of the flat entry points as values; the list's entries then take the
/// values, in place, and new ones are appended. Its empty places are passed over.
template <class Work>
int32_t OverEntries(AnalysisList& list, Work work)
{
    std::vector<ANALYSIS_ENTRY*> held;
    slidecorex::Analysis values;
    for (ANALYSIS_ENTRY* entry : list)
        if (entry) {
            held.push_back(entry);
            values.push_back(*entry);
        }
    const int32_t result = work(values);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i < held.size())
            *held[i] = std::move(values[i]);
        else
            list.push_back(new ANALYSIS_ENTRY(std::move(values[i])));
    }
    return result;
}

CoreProgress ProgressOf(const QMSVCallback& callback)
{
    if (!callback)
        return {};
    return {[callback] { callback(kCallbackTick, 0, 0); },
            [callback](int step, int current, int total) {
                const auto packed = uint32_t(std::min(current, 0xFFFF)) | uint32_t(std::min(total, 0xFFFF)) << 16;
                callback(kCallbackAnalysing, uint32_t(step), int32_t(packed));
            }};
}

} // namespace

QEvent::Type SlideCoreNotifyEvent::eventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QString QMSVCommandText(const QStringList& paths)
{
    return slidecorex::CommandText(paths);
}

int32_t QMSVInit(int32_t tvSystem)
{
    return SlideCore::Get().start(tvSystem != 0);
}

int32_t QMSVExit()
{
    SlideCore::Get().exit();
    return 0;
}

int32_t QMSVAnalysis(const QString& command, AnalysisList* list, const QMSVCallback& callback, int32_t mode)
{
    if (!list)
        return slidecorex::kCoreFailed;
    return OverEntries(*list, [&](slidecorex::Analysis& entries) {
        return SlideCore::Get().analyse(slidecorex::CommandPaths(command), entries, mode >= 2, ProgressOf(callback));
    });
}

int32_t QMSVSimilarImageOnTimeLine(const QString& command, AnalysisList* list, const QMSVCallback&, int32_t)
{
    if (!list)
        return slidecorex::kCoreFailed;
    return OverEntries(*list, [&](slidecorex::Analysis& entries) {
        return SlideCore::Get().addPictures(slidecorex::CommandPaths(command), entries);
    });
}

int32_t qmsvFaceDetection(const QString&, AnalysisList* list, const QMSVCallback& callback, int32_t mode)
{
    if (!list)
        return slidecorex::kCoreFailed;
    return OverEntries(*list, [&](slidecorex::Analysis& entries) {
        return SlideCore::Get().detectFaces(entries, mode == 3, ProgressOf(callback));
    });
}

void AnzrDeleteImageList(AnalysisList* list)
{
    if (!list)
        return;
    for (ANALYSIS_ENTRY* entry : *list)
        delete entry;
    list->clear();
}

int32_t QMSVSetErrImg(const QString& path)
{
    SlideCore::Get().setErrorPicture(path);
    return 0;
}

int32_t QMSVGetPlayMinTimeBGM(const QString& musicPath)
{
    return SlideCore::Get().shortestShow(musicPath);
}

int32_t QMSVCreateScenario(int32_t effectType, int32_t* length, int32_t wantedLength, int32_t* used, int32_t option,
                           const AnalysisList* list, const QString& musicPath, const QMSVCallback& callback)
{
    if (!list)
        return slidecorex::kCoreNotReady;
    slidecorex::Analysis entries;
    for (const ANALYSIS_ENTRY* entry : *list)
        if (entry)
            entries.push_back(*entry);
    slidecorex::ScenarioMade made;
    const slidecorex::CoreResult result = SlideCore::Get().createScenario(
        {EffectType(effectType), wantedLength, option == 1, musicPath}, entries, &made, ProgressOf(callback));
    if (result == slidecorex::kCoreDone) {
        if (length)
            *length = made.length;
        if (used)
            *used = made.used;
    }
    return result;
}

int32_t QMSVSetPreview(QWidget* window)
{
    return SlideCore::Get().showPreview(window);
}

int32_t QMSVMRemovePreview()
{
    SlideCore::Get().removePreview();
    return 0;
}

int32_t QMSVGetLength(int32_t* length)
{
    const int32_t units = SlideCore::Get().length();
    if (length)
        *length = units;
    return units;
}

int32_t QMSVPlay()
{
    return SlideCore::Get().play();
}

int32_t QMSVPause()
{
    return SlideCore::Get().pause();
}

int32_t QMSVStop()
{
    return SlideCore::Get().stop();
}

int32_t QMSVSeek(int32_t position)
{
    return SlideCore::Get().seek(position);
}

int32_t QMSVGetPosition(int32_t* position)
{
    const int32_t at = SlideCore::Get().position();
    if (position)
        *position = at;
    return at;
}

int32_t QMSVExport(QObject* window, const QString& path, int32_t kind, int32_t)
{
    return SlideCore::Get().startExport(window, path, ExportKind(kind));
}

int32_t QMSVGetExportProgress(int32_t* done, int32_t* total)
{
    const auto [d, t] = SlideCore::Get().exportProgress();
    if (done)
        *done = d;
    if (total)
        *total = t;
    return 0;
}

int32_t QMSVStopExport()
{
    SlideCore::Get().stopExport();
    return 0;
}
