#pragma once

#include "model/view_settings.h"
#include "scene/cg_device.h"
#include "scene/page_slots.h"
#include "workers/decode_worker.h"
#include "workers/work_pool.h"

#include <platform/urgent_call.h>

#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>
#include <mutex>
#include <set>

namespace trevant {

/// Where an entry goes in a sheet's share of the queue: pictures, then folders, then very large bitmaps.
enum class Turn {
    Picture,
    Folder,
    Large,
};
Turn TurnOf(const ThumbnailPtr& real);

/// Decides what the decode worker decodes and applies what it delivers: the centre sheet first, then outward, and
/// within a sheet pictures before folders before very large bitmaps. Frames are changed in queue order on the
/// user-interface thread, and the pane is drawn again a little later, once for many frames.
class DecodeControl : public QObject
{
public:
    DecodeControl(CgDevice& device, const OvCGPageList& pages, const ViewSettings& settings, int threads = 0);
    ~DecodeControl() override;

    WorkPool& Pool() { return *m_pool; }
    /// Makes the pool anew with this many threads, 0 for one a core. Only while the worker is stopped.
    void SetThreads(int threads);
    CDecodeWorker& Worker() { return *m_worker; }

    /// Queues the entries of the shown sheets that are not decoded yet and starts the worker.
    void Start();
    /// Starts the worker on what is queued, if anything.
    void BeginThread();
    long Stop() { return m_worker->Stop(); }
    bool IsActive() const { return m_worker->IsActive(); }
    /// Whether frames of the last run are still to be applied, or the drawing that shows them is still to come. The
    /// worker's thread may have ended already: what it delivered last is fetched a moment later.
    bool IsApplying() const { return m_collect.isActive() || m_repaint.isActive(); }
    /// Starts the worker again when its last run was stopped before its end.
    long Resume();
    void ClearQueue() { m_worker->Remove(nullptr); }
    /// Begins decoding the pictures of `sheet` before the sheet is shown, from any thread; the queue that `Start` makes
    /// takes them over in its usual order.
    void DecodeAhead(const CThumbnailPage& sheet);
    void ForgetAhead() { m_worker->ForgetAhead(); }

    /// The pictures that the focus windows show, in window order: they are decoded first, at the size of a window,
    /// from the next start on. With `onlyWindow`, only that window's picture is decoded again.
    void QueueFocus(const std::vector<ThumbnailPtr>& shown, int onlyWindow = -1);
    void ClearFocusQueue() { m_worker->SetFocusQueue({}); }
    /// The focus windows show these real entries automatically adjusted.
    void AddAdjusted(const CThumbnail* real) { m_adjusted.insert(real); }
    void RemoveAdjusted(const CThumbnail* real) { m_adjusted.erase(real); }
    void ClearAdjusted() { m_adjusted.clear(); }
    bool IsAdjusted(const CThumbnail* real) const { return m_adjusted.contains(real); }
    /// Lets the entries of a page be decoded again.
    void Forget(const CThumbnailPage& page);
    void ForgetAll() { m_worker->ForgetAll(); }

    /// Called on the user-interface thread for a failure that asks for a new device.
    std::function<void()> onRecreate;
    /// Whether the slide show program runs, which takes the effect buttons away.
    std::function<bool()> slideShowRunning;

private:
    void Apply(const DecodedFrame& frame);
    void ApplyFocus(const DecodedFrame& frame);
    void ApplyNavigator(const DecodedFrame& frame);
    void Make(int threads);
    /// Applies what the worker handed over since the last call.
    void Drain();
    /// The number of pictures of the centre sheet once each of them has been applied, else -1.
    int CompleteCentreCount() const;
    /// Draws the centre sheet at once when its last picture has come in, and with the decode trace on tells when the
    /// pane shows it; once a run.
    void ShowCompleteCentre();
    /// The folder of the first entry of the centre sheet, for the trace.
    QString CentreFolder() const;

    CgDevice& m_device;
    const OvCGPageList& m_slots;
    const ViewSettings& m_settings;
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<CDecodeWorker> m_worker;
    QTimer m_repaint;
    QTimer m_collect;
    /// The frames that the worker has delivered and the user-interface thread has not applied yet.
    std::mutex m_deliveredMutex;
    std::deque<DecodedFrame> m_delivered;
    std::set<const CThumbnail*> m_adjusted;
    bool m_centreComplete = false;
    /// The pictures of the centre sheet that are still to come, under `m_deliveredMutex`: the delivery of the last is
    /// applied at once, ahead of the window's paints and layouts that wait, and the sheet drawn.
    std::set<const CThumbnail*> m_centreToCome;
    platform::UrgentCall m_drainNow{[this] { Drain(); }};
};

} // namespace trevant
