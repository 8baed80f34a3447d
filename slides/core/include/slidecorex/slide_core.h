#pragma once

// The slide show core for the program that links it: the same one scenario, preview and export of the process as the
// flat entry points of slidecorex.h, which are thin wrappers over this class, but with pictures as lists of paths,
// their analysis as values, the modes and options as named values and the progress as two callbacks. User-interface
// thread only, but for `exportProgress`.

#include <slidecorex/slidecorex.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace slidecorex {

/// The analysis of the pictures, an entry for each, owned by the caller.
using Analysis = std::vector<ANALYSIS_ENTRY>;

/// What the core's calls give.
enum CoreResult : int32_t {
    kCoreDone = 0,
    kCoreFailed = -1,   ///< the request cannot be met: a second start, a bad length, music that cannot be read
    kCoreNotReady = -2, ///< not started, no scenario, no preview, or an export is running
};

/// What a long call reports while it works.
struct CoreProgress
{
    /// A step is done: the caller may repaint.
    std::function<void()> tick;
    /// The analysis reached picture `current` (from 1) of `total` in its `step` (from 0).
    std::function<void(int step, int current, int total)> picture;
};

/// A wanted length that asks for a show fitted to the pictures.
inline constexpr int32_t kFittedLength = -1;

/// What a scenario is built from, beside the analysis.
struct ScenarioChoice
{
    EffectType effect = kEffectCrossFade;
    /// In seconds, or kFittedLength.
    int32_t wantedSeconds = kFittedLength;
    /// Each picture framed on its region.
    bool framedOnRegions = false;
    /// Empty: no music.
    QString musicPath;
};

/// What a built scenario holds.
struct ScenarioMade
{
    int32_t length = 0; ///< in units
    int32_t used = 0;   ///< the pictures that fit
};

class PICTAVO_API SlideCore
{
public:
    /// The core of the process.
    static SlideCore& Get();

    SlideCore(const SlideCore&) = delete;
    SlideCore& operator=(const SlideCore&) = delete;

    /// Ready for PAL (25 frames a second, 720 x 576) or NTSC (29.97, 720 x 480). Once per process.
    CoreResult start(bool pal);
    /// Releases the scenario, the preview and a running export; the core may be started again.
    void exit();

    /// Adds an entry for each of `paths` that `list` lacks, at its index, and finds the faces of every entry;
    /// `closer` looks closer, for pan and zoom.
    CoreResult analyse(const QStringList& paths, Analysis& list, bool closer, const CoreProgress& progress = {});
    /// Adds an entry for each of `paths` that `list` lacks, without looking at the pictures.
    CoreResult addPictures(const QStringList& paths, Analysis& list);
    /// Finds the faces of every entry and sets its detected rectangle.
    CoreResult detectFaces(Analysis& list, bool closer, const CoreProgress& progress = {});

    /// The picture shown in place of a file that cannot be read; empty: a plain error panel.
    void setErrorPicture(const QString& path);
    /// The shortest show for the music, in seconds; negative when the music cannot be read. Empty: no music.
    int32_t shortestShow(const QString& musicPath) const;
    /// Builds the scenario from the analysis; `made` gets its length and the pictures used.
    CoreResult createScenario(const ScenarioChoice& choice, const Analysis& list, ScenarioMade* made = nullptr,
                              const CoreProgress& progress = {});

    /// The preview plays in `window`, in the area of its child named "preview-area" (else the whole window).
    CoreResult showPreview(QWidget* window);
    void removePreview();
    /// The scenario's length in units; 0 without one.
    int32_t length() const;
    /// The pictures that the scenario shows; 0 without one.
    int32_t pictureCount() const;
    CoreResult play();
    CoreResult pause();
    CoreResult stop();
    CoreResult seek(int32_t position);
    /// The preview's position in units; 0 without a preview.
    int32_t position() const;

    /// Starts writing the scenario to `path` on a worker; `window` gets the notifications.
    CoreResult startExport(QObject* window, const QString& path, ExportKind kind);
    /// Frames written and frames in all; any thread.
    std::pair<int32_t, int32_t> exportProgress() const;
    /// Ends the export; one that has not finished writes nothing.
    void stopExport();

private:
    SlideCore();
    ~SlideCore();

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace slidecorex
