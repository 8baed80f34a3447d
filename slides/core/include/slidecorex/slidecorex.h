#pragma once

// The slide show core: it analyses pictures, builds an effect slide show with music (a scenario), plays it in a
// preview window and renders it to a video file. A scenario is a timeline in 1/30 s; one function draws its frame for
// a position, and the preview and the export both call it.
//
// The core keeps one scenario for the process. Every call but the export's progress belongs to the user-interface
// thread; the export itself runs on a worker of the core, over a copy of the scenario. Every call gives 0 for success.

#include <platform/export.h>
#include <platform/rect.h>

#include <QEvent>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <list>

class QObject;
class QWidget;

/// The analysis of one picture.
struct ANALYSIS_ENTRY
{
    QString path;
    /// Found by the analysis, in the upright picture's pixels: around the faces in it, empty without any.
    Rect detected;
    /// Chosen by the user, in the same pixels; (-1, -1, -1, -1) when the user switched the region off.
    Rect region;
    /// kRegionSet when `region` holds the user's choice.
    int32_t regionFlags = 0;
    /// The picture's position in the slide list.
    int32_t index = 0;
};

/// The core's analysis entries. `AnzrDeleteImageList` releases them.
using AnalysisList = std::list<ANALYSIS_ENTRY*>;

/// Bit of `ANALYSIS_ENTRY::regionFlags`.
inline constexpr int32_t kRegionSet = 1;

/// What a core call reports while it works, and the codes of it.
using QMSVCallback = std::function<int32_t(int32_t code, uint32_t a, int32_t b)>;
inline constexpr int32_t kCallbackBind = 0;
/// A tick of a long call: the caller repaints.
inline constexpr int32_t kCallbackTick = 1124;
/// A picture of the analysis: `a` the step from 0, `b` the current picture in the low 16 bits and the total above.
inline constexpr int32_t kCallbackAnalysing = 1826;

/// Posted to the preview or export window.
class PICTAVO_API SlideCoreNotifyEvent : public QEvent
{
public:
    static QEvent::Type eventType();
    explicit SlideCoreNotifyEvent(int code) : QEvent(eventType()), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};
inline constexpr int kNotifyFinished = 1;
inline constexpr int kNotifyError = 2;
inline constexpr int kNotifyIgnored = 3;
inline constexpr int kNotifyFailed = 4;

/// Positions and lengths are in units of 1/30 s.
inline constexpr int kUnitsPerSecond = 30;

/// The effect types.
enum EffectType : int32_t {
    kEffectCrossFade = 0,
    kEffectSlide = 1,
    kEffectWipe = 2,
    kEffectPanZoom = 3,
    kEffectPrints = 4,
    kEffectTypeCount = 5
};

/// The kinds of export.
enum ExportKind : int32_t { kExportAvi = 0, kExportMpeg = 1 };

/// Ready for `tvSystem` (0: 29.97 frames a second, 720 x 480; else 25, 720 x 576). Once per process.
PICTAVO_API int32_t QMSVInit(int32_t tvSystem);
/// Releases what the core holds: the scenario, the preview, a running export.
PICTAVO_API int32_t QMSVExit();

/// The command text that names these pictures to the analysis, each path whole.
PICTAVO_API QString QMSVCommandText(const QStringList& paths);

/// Fills `list` with an entry for each picture of `command` ("5|Explorer|1|" then "path|0||" for each), and the
/// region of the faces in it (mode 2 and 3 look closer, for pan and zoom).
PICTAVO_API int32_t QMSVAnalysis(const QString& command, AnalysisList* list, const QMSVCallback& callback,
                                 int32_t mode);
/// Adds the pictures of `command` that the list lacks, in their order.
PICTAVO_API int32_t QMSVSimilarImageOnTimeLine(const QString& command, AnalysisList* list, const QMSVCallback& callback,
                                               int32_t mode);
/// Finds the faces of every entry and sets its detected rectangle; the region follows it until the user sets one.
PICTAVO_API int32_t qmsvFaceDetection(const QString& command, AnalysisList* list, const QMSVCallback& callback,
                                      int32_t mode);
/// Releases every entry of the list and empties it.
PICTAVO_API void AnzrDeleteImageList(AnalysisList* list);

/// The picture shown in place of a file that cannot be read; empty: a plain error panel.
PICTAVO_API int32_t QMSVSetErrImg(const QString& path);
/// The shortest show for the music, in seconds; negative when the music cannot be read. Empty: no music.
PICTAVO_API int32_t QMSVGetPlayMinTimeBGM(const QString& musicPath);

/// Builds the scenario: `wantedLength` in seconds, -1 for one fitted to the pictures. `*length` gets the length in
/// units, `*used` the number of pictures that fit. With `option` 1 each picture is framed on its region.
PICTAVO_API int32_t QMSVCreateScenario(int32_t effectType, int32_t* length, int32_t wantedLength, int32_t* used,
                                       int32_t option, const AnalysisList* list, const QString& musicPath,
                                       const QMSVCallback& callback);

/// The preview plays in `window`, in the area of its child named "preview-area" (else the whole window).
PICTAVO_API int32_t QMSVSetPreview(QWidget* window);
PICTAVO_API int32_t QMSVMRemovePreview();
/// The scenario's length in units; `length` may be null.
PICTAVO_API int32_t QMSVGetLength(int32_t* length);
PICTAVO_API int32_t QMSVPlay();
PICTAVO_API int32_t QMSVPause();
PICTAVO_API int32_t QMSVStop();
PICTAVO_API int32_t QMSVSeek(int32_t position);
/// The preview's position in units; `position` may be null.
PICTAVO_API int32_t QMSVGetPosition(int32_t* position);

/// Starts writing the scenario to `path` (kind ExportKind) on a worker; `window` gets the notifications. The file
/// takes its name only when it is whole: a cancel or a failure leaves what was there.
PICTAVO_API int32_t QMSVExport(QObject* window, const QString& path, int32_t kind, int32_t reserved);
/// Frames written and frames in all; any thread.
PICTAVO_API int32_t QMSVGetExportProgress(int32_t* done, int32_t* total);
/// Ends the export; one that has not finished writes nothing.
PICTAVO_API int32_t QMSVStopExport();
