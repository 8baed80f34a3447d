#pragma once

#include "scene/frame_records.h"
#include "workers/work_pool.h"
#include "workers/worker_thread.h"

#include <pagemodel/thumbnail.h>

#include <QSize>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace trevant {

/// A picture for a focus window, decoded at the size at which the window shows it.
struct FocusPicture
{
    uint32_t slotCode = 0;
    QSize size;
    PackedDib picture;
    DecodeKind kind = DecodeKind::None;
};

/// One decoded frame, or one focus window's picture, on its way to the user-interface thread.
struct DecodedFrame
{
    ThumbnailPtr entry; ///< the real entry
    uint32_t frameId = 0;
    uint64_t generation = 0;
    std::shared_ptr<CFrameImageBuilder> record;
    std::shared_ptr<FocusPicture> focus;
    /// The camera's facts for the detail list, when it is shown.
    std::shared_ptr<PROPERTY_INFO> block;
};

/// Gives the frames of the sheets and the focus windows their pictures. The focus windows come first: their pictures
/// are decoded side by side on the pool and handed over in window order. Its thread walks the queue and keeps the pool
/// busy a little ahead of it; each finished frame is handed to `deliver` in queue order, from the worker's thread, and
/// the user-interface thread applies it. A stop does not wait for a decode that runs: the job finishes on the pool and
/// the next start hands its frame over. Only a new queue (or emptying it) drops the jobs that run, and starts a new
/// generation, whose results alone are current.
///
/// The queue and the done set belong to the user-interface thread while the worker is stopped.
class CDecodeWorker : public COvWorkerThread
{
public:
    using Deliver = std::function<void(DecodedFrame)>;

    CDecodeWorker(WorkPool& pool, QSize decodeSize, Deliver deliver);
    ~CDecodeWorker() override;

    long Start() override;
    long Stop() override;

    /// The entries to decode, each with the frame that shows it; null entries are dropped when their turn comes.
    struct Item
    {
        ThumbnailPtr entry;
        uint32_t frameId = 0;
    };
    void SetQueue(std::vector<Item> items);
    void Append(Item item);
    /// Removes the first item of that real entry; a null entry empties the queue.
    void Remove(const CThumbnail* entry);
    int Count() const;

    /// A focus window's picture to decode: the window's slot code and the box that the picture fills.
    struct FocusItem
    {
        ThumbnailPtr entry;
        uint32_t frameId = 0;
        uint32_t slotCode = 0;
        QSize box;
        bool adjusted = false;
    };
    /// The pictures of the focus windows, in window order; they go before the queue.
    void SetFocusQueue(std::vector<FocusItem> items);
    int FocusCount() const;
    /// A window's picture has been put in; until then every start decodes it again.
    void RemoveFocus(uint32_t frameId);

    void MarkDone(const CThumbnail* entry) { m_done.insert(entry); }
    bool IsDone(const CThumbnail* entry) const { return m_done.contains(entry); }
    void Forget(const CThumbnail* entry) { m_done.erase(entry); }
    void ForgetAll() { m_done.clear(); }

    /// What each frame record holds (`fib` bits), and whether the camera's facts are read as well. Only while the
    /// worker is stopped.
    void SetFrameContent(uint32_t flags, bool cameraFacts)
    {
        m_flags = flags;
        m_cameraFacts = cameraFacts;
    }

    /// Begins decoding these real entries on the pool at once, from any thread, before a queue holds them: a folder
    /// that opens decodes its first sheet while the view makes its sheets. An entry that a queue then holds waits for
    /// its decode there instead of decoding it again.
    void DecodeAhead(const std::vector<ThumbnailPtr>& entries);
    /// Drops the decodes begun ahead that no queue took over; those that run already end by themselves.
    void ForgetAhead();
    /// Whether the decode of this real entry was begun ahead and no job has taken it over yet.
    bool IsAhead(const CThumbnail* entry) const;

    /// Keeps the queue's jobs that have not begun from beginning, until the function that this gives is called (from
    /// any thread, also after the worker is gone), a new queue is set, or `ms` have passed: the cores are left to the
    /// drawing of a sheet that has just become whole. The jobs that run go on; pictures begun ahead are not held.
    std::function<void()> PauseBriefly(int ms);

    /// The generation whose results are current; every new queue starts a new one.
    uint64_t Generation() const { return m_generation; }
    /// The same for the focus windows' pictures; every new set of them starts a new one.
    uint64_t FocusGeneration() const { return m_focusGeneration; }

protected:
    int Run() override;

private:
    /// Drops the jobs that run and starts a new generation; with the queue's lock held.
    void Renew();
    /// Decodes the focus windows' pictures; false when a stop was asked for.
    bool RunFocusPass(const std::shared_ptr<std::atomic<bool>>& cancel, uint64_t generation);

    WorkPool& m_pool;
    const QSize m_decodeSize;
    Deliver m_deliver;
    uint32_t m_flags = fib::kDecodedFrame;
    bool m_cameraFacts = false;
    mutable std::mutex m_queueMutex;
    /// The jobs that were taken from the queue and not handed over yet, in queue order.
    struct Job
    {
        std::future<void> done;
        DecodedFrame frame;
    };
    std::deque<Job> m_running;
    std::deque<Item> m_queue;
    std::deque<FocusItem> m_focusQueue;
    std::set<const CThumbnail*> m_done;
    std::atomic<uint64_t> m_generation = 1;
    std::atomic<uint64_t> m_focusGeneration = 1;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    /// The decodes begun ahead, by real entry; each holds its entry until a job takes it over.
    struct Ahead
    {
        ThumbnailPtr entry;
        std::shared_future<void> done;
    };
    std::map<const CThumbnail*, Ahead> m_ahead;
    std::shared_ptr<std::atomic<bool>> m_aheadCancel;
    /// Where the queue's jobs wait while the worker is paused.
    class Pause
    {
    public:
        void Close(std::chrono::milliseconds limit);
        void Open();
        void Pass();

    private:
        std::mutex m_mutex;
        std::condition_variable m_opened;
        bool m_closed = false;
        std::chrono::steady_clock::time_point m_until;
    };
    std::shared_ptr<Pause> m_pause = std::make_shared<Pause>();
};

} // namespace trevant
