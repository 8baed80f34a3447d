// The core's calls over the one scenario of the process.

#include "analysis.h"
#include "exporter.h"
#include "music.h"
#include "preview.h"
#include "scenario.h"

#include <slidecorex/slidecorex.h>

#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace {

using namespace slidecorex;

constexpr int32_t kFailed = -1;
constexpr int32_t kNotReady = -2;

struct Core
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

Core& TheCore()
{
    static Core core;
    return core;
}

void Tell(const QMSVCallback& callback, int32_t code, uint32_t a, int32_t b)
{
    if (callback)
        callback(code, a, b);
}

/// Adds an entry for each path of `command` that the list lacks.
void AddEntries(const QString& command, AnalysisList* list)
{
    const QStringList paths = CommandPaths(command);
    for (int i = 0; i < paths.size(); ++i) {
        const bool present = std::any_of(list->begin(), list->end(), [&](const ANALYSIS_ENTRY* entry) {
            return entry && entry->index == i && entry->path == paths[i];
        });
        if (present)
            continue;
        auto* entry = new ANALYSIS_ENTRY;
        entry->path = paths[i];
        entry->index = i;
        list->push_back(entry);
    }
}

void DetectFaces(AnalysisList* list, const QMSVCallback& callback, bool closer)
{
    const uint32_t total = uint32_t(std::min<size_t>(list->size(), 0xFFFF));
    uint32_t current = 0;
    for (ANALYSIS_ENTRY* entry : *list) {
        if (!entry)
            continue;
        ++current;
        Tell(callback, kCallbackAnalysing, 0, int32_t(std::min<uint32_t>(current, 0xFFFF) | total << 16));
        entry->detected = FindFaces(entry->path, closer);
    }
}

} // namespace

QEvent::Type SlideCoreNotifyEvent::eventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QString QMSVCommandText(const QStringList& paths)
{
    return CommandText(paths);
}

int32_t QMSVInit(int32_t tvSystem)
{
    Core& core = TheCore();
    if (core.initialised)
        return kFailed;
    core.initialised = true;
    core.pal = tvSystem != 0;
    return 0;
}

int32_t QMSVExit()
{
    Core& core = TheCore();
    core.exporter.reset();
    delete core.preview.data();
    core = Core{};
    return 0;
}

int32_t QMSVAnalysis(const QString& command, AnalysisList* list, const QMSVCallback& callback, int32_t mode)
{
    if (!list)
        return kFailed;
    AddEntries(command, list);
    DetectFaces(list, callback, mode >= 2);
    return 0;
}

int32_t QMSVSimilarImageOnTimeLine(const QString& command, AnalysisList* list, const QMSVCallback&, int32_t)
{
    if (!list)
        return kFailed;
    AddEntries(command, list);
    return 0;
}

int32_t qmsvFaceDetection(const QString&, AnalysisList* list, const QMSVCallback& callback, int32_t mode)
{
    if (!list)
        return kFailed;
    DetectFaces(list, callback, mode == 3);
    return 0;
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
    TheCore().errorPicture = path;
    return 0;
}

int32_t QMSVGetPlayMinTimeBGM(const QString& musicPath)
{
    if (musicPath.isEmpty())
        return kShortestShowSeconds;
    std::vector<int16_t> samples;
    return ReadMusic(musicPath, samples) ? kShortestShowSeconds : kFailed;
}

int32_t QMSVCreateScenario(int32_t effectType, int32_t* length, int32_t wantedLength, int32_t* used, int32_t option,
                           const AnalysisList* list, const QString& musicPath, const QMSVCallback& callback)
{
    Core& core = TheCore();
    if (!core.initialised || !list || core.exporter)
        return kNotReady;
    if (effectType < 0 || effectType >= kEffectTypeCount ||
        (wantedLength != -1 && (wantedLength < kShortestShowSeconds || wantedLength > kLongestShowSeconds)))
        return kFailed;
    std::vector<int16_t> music;
    if (!musicPath.isEmpty() && !ReadMusic(musicPath, music))
        return kFailed;
    Tell(callback, kCallbackTick, 0, 0);
    Scenario scenario = BuildScenario(effectType, option, wantedLength, *list);
    if (scenario.slides.empty())
        return kFailed;
    scenario.pal = core.pal;
    scenario.music = musicPath;
    scenario.errorPicture = core.errorPicture;
    Tell(callback, kCallbackTick, 0, 0);
    delete core.preview.data();
    core.scenario = std::move(scenario);
    core.music = std::move(music);
    core.made = true;
    if (length)
        *length = core.scenario.length;
    if (used)
        *used = int32_t(core.scenario.slides.size());
    return 0;
}

int32_t QMSVSetPreview(QWidget* window)
{
    Core& core = TheCore();
    if (!core.made || !window)
        return kNotReady;
    delete core.preview.data();
    core.preview = new PreviewSurface(window, core.scenario, core.music);
    return 0;
}

int32_t QMSVMRemovePreview()
{
    delete TheCore().preview.data();
    return 0;
}

int32_t QMSVGetLength(int32_t* length)
{
    const Core& core = TheCore();
    const int32_t units = core.made ? core.scenario.length : 0;
    if (length)
        *length = units;
    return units;
}

int32_t QMSVPlay()
{
    Core& core = TheCore();
    if (!core.preview)
        return kNotReady;
    core.preview->play();
    return 0;
}

int32_t QMSVPause()
{
    Core& core = TheCore();
    return core.preview && core.preview->pause() ? 0 : kNotReady;
}

int32_t QMSVStop()
{
    Core& core = TheCore();
    if (!core.preview)
        return kNotReady;
    core.preview->stop();
    return 0;
}

int32_t QMSVSeek(int32_t position)
{
    Core& core = TheCore();
    if (!core.preview)
        return kNotReady;
    core.preview->seek(position);
    return 0;
}

int32_t QMSVGetPosition(int32_t* position)
{
    const Core& core = TheCore();
    const int32_t at = core.preview ? core.preview->position() : 0;
    if (position)
        *position = at;
    return at;
}

int32_t QMSVExport(QObject* window, const QString& path, int32_t kind, int32_t)
{
    Core& core = TheCore();
    if (!core.made || core.exporter || path.isEmpty() || (kind != kExportAvi && kind != kExportMpeg))
        return kNotReady;
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return kFailed;
    VideoFormat format;
    format.kind = kind;
    format.pal = core.pal;
    core.exporter = std::make_unique<Exporter>(core.scenario, core.music, path, format, window);
    return 0;
}

int32_t QMSVGetExportProgress(int32_t* done, int32_t* total)
{
    const Core& core = TheCore();
    const int32_t d = core.exporter ? core.exporter->done() : 0;
    const int32_t t = core.exporter ? core.exporter->total() : 0;
    if (done)
        *done = d;
    if (total)
        *total = t;
    return 0;
}

int32_t QMSVStopExport()
{
    TheCore().exporter.reset();
    return 0;
}
