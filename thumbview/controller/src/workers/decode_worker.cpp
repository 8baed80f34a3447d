#include "workers/decode_worker.h"

#include "focus/focus_records.h"
#include "focus/property_info_reader.h"
#include "workers/first_folder.h"

#include <pagemodel/kinds.h>

#include <chrono>

namespace trevant {

namespace {

/// The block of the detail list: the DV camera's facts for a DV still, a still camera's for every other file.
PROPERTY_INFO CameraFacts(const CThumbnail& entry)
{
    PictureProperties camera;
    MovieProperties movie;
    if (FAILED(CPropertyInfoReader().GetPropertyInfo(entry.GetFullPath(), nullptr, &camera, nullptr, &movie)))
        return {};
    if (entry.GetType() == FileKind::kDvStill)
        return movie;
    return camera;
}

/// How far the pool may run ahead of the frame that is delivered next.
int LookAhead(const WorkPool& pool)
{
    return pool.ThreadCount() * 2;
}

} // namespace

CDecodeWorker::CDecodeWorker(WorkPool& pool, QSize decodeSize, Deliver deliver)
    : m_pool(pool), m_decodeSize(decodeSize), m_deliver(std::move(deliver)),
      m_cancel(std::make_shared<std::atomic<bool>>(false)), m_aheadCancel(std::make_shared<std::atomic<bool>>(false))
{}

CDecodeWorker::~CDecodeWorker()
{
    *m_cancel = true;
    *m_aheadCancel = true;
    m_pause->Open();
    COvWorkerThread::Stop();
}

long CDecodeWorker::Start()
{
    COvWorkerThread::Stop();
    return COvWorkerThread::Start();
}

long CDecodeWorker::Stop()
{
    return COvWorkerThread::Stop();
}

void CDecodeWorker::Pause::Close(std::chrono::milliseconds limit)
{
    std::lock_guard lock(m_mutex);
    m_closed = true;
    m_until = std::chrono::steady_clock::now() + limit;
}

void CDecodeWorker::Pause::Open()
{
    {
        std::lock_guard lock(m_mutex);
        m_closed = false;
    }
    m_opened.notify_all();
}

void CDecodeWorker::Pause::Pass()
{
    std::unique_lock lock(m_mutex);
    if (m_closed)
        m_opened.wait_until(lock, m_until, [this] { return !m_closed; });
}

std::function<void()> CDecodeWorker::PauseBriefly(int ms)
{
    m_pause->Close(std::chrono::milliseconds(ms));
    return [pause = std::weak_ptr<Pause>(m_pause)] {
        if (const std::shared_ptr<Pause> held = pause.lock())
            held->Open();
    };
}

void CDecodeWorker::Renew()
{
    m_pause->Open();
    *m_cancel = true;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_running.clear();
    ++m_generation;
}

void CDecodeWorker::SetQueue(std::vector<Item> items)
{
    std::lock_guard lock(m_queueMutex);
    Renew();
    m_queue.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

void CDecodeWorker::Append(Item item)
{
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(item));
}

void CDecodeWorker::Remove(const CThumbnail* entry)
{
    std::lock_guard lock(m_queueMutex);
    if (!entry) {
        Renew();
        m_queue.clear();
        return;
    }
    // A job that runs already finishes on the pool; its frame is simply not handed over.
    for (auto job = m_running.begin(); job != m_running.end(); ++job)
        if (job->frame.entry.get() == entry) {
            m_running.erase(job);
            return;
        }
    for (auto item = m_queue.begin(); item != m_queue.end(); ++item)
        if (item->entry.get() == entry) {
            m_queue.erase(item);
            return;
        }
}

void CDecodeWorker::DecodeAhead(const std::vector<ThumbnailPtr>& entries)
{
    std::lock_guard lock(m_queueMutex);
    for (const ThumbnailPtr& entry : entries) {
        if (!entry || m_ahead.contains(entry.get()))
            continue;
        // What a queued job asks of the entry, so that the job finds all of it made.
        auto decode = [entry, size = m_decodeSize, cancel = m_aheadCancel] {
            if (*cancel)
                return;
            entry->SetDecodeSize(size);
            firstfolder::TakeOver(*entry);
            CFrameImageBuilder(*entry, fib::kDecodedFrame, size).GetImage();
            entry->IsExif();
        };
        m_ahead.emplace(entry.get(), Ahead{entry, m_pool.Submit(std::move(decode)).share()});
    }
}

void CDecodeWorker::ForgetAhead()
{
    std::lock_guard lock(m_queueMutex);
    *m_aheadCancel = true;
    m_aheadCancel = std::make_shared<std::atomic<bool>>(false);
    m_ahead.clear();
}

bool CDecodeWorker::IsAhead(const CThumbnail* entry) const
{
    std::lock_guard lock(m_queueMutex);
    return m_ahead.contains(entry);
}

int CDecodeWorker::Count() const
{
    std::lock_guard lock(m_queueMutex);
    return static_cast<int>(m_running.size() + m_queue.size());
}

void CDecodeWorker::SetFocusQueue(std::vector<FocusItem> items)
{
    std::lock_guard lock(m_queueMutex);
    ++m_focusGeneration;
    m_focusQueue.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

void CDecodeWorker::RemoveFocus(uint32_t frameId)
{
    std::lock_guard lock(m_queueMutex);
    std::erase_if(m_focusQueue, [frameId](const FocusItem& item) { return item.frameId == frameId; });
}

int CDecodeWorker::FocusCount() const
{
    std::lock_guard lock(m_queueMutex);
    return static_cast<int>(m_focusQueue.size());
}

bool CDecodeWorker::RunFocusPass(const std::shared_ptr<std::atomic<bool>>& cancel, uint64_t generation)
{
    std::vector<FocusItem> items;
    {
        std::lock_guard lock(m_queueMutex);
        items.assign(m_focusQueue.begin(), m_focusQueue.end());
    }
    // All windows at once: there are at most six, and each wants a large picture.
    std::vector<std::pair<std::future<void>, DecodedFrame>> running;
    for (const FocusItem& item : items) {
        DecodedFrame frame;
        frame.entry = item.entry;
        frame.frameId = item.frameId;
        frame.generation = generation;
        auto picture = std::make_shared<FocusPicture>();
        picture->slotCode = item.slotCode;
        frame.focus = picture;
        std::future<void> done;
        if (item.entry)
            done = m_pool.Submit([picture, entry = item.entry, box = item.box, adjusted = item.adjusted, cancel] {
                if (*cancel)
                    return;
                QSize original;
                entry->GetOriginalImageSize(original);
                if ((entry->GetAngle() / 9000) % 2 != 0)
                    original.transpose();
                picture->size = FitInto(original, box);
                uint32_t kind = 0;
                if (adjusted)
                    entry->GetColorTransformImage(picture->picture, picture->size, &kind, false, &picture->kind);
                else
                    entry->DecodeImage(picture->picture, picture->size, &kind, false, &picture->kind);
            });
        running.emplace_back(std::move(done), std::move(frame));
    }
    for (auto& [done, frame] : running) {
        if (done.valid())
            while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
                if (StopRequested())
                    return false;
        if (StopRequested() || *cancel)
            return false;
        if (!frame.entry)
            continue;
        // Handed over, the picture is not decoded again by the next start, unless a new set of windows comes.
        std::lock_guard lock(m_queueMutex);
        if (frame.generation != m_focusGeneration)
            return false;
        std::erase_if(m_focusQueue, [id = frame.frameId](const FocusItem& item) { return item.frameId == id; });
        m_deliver(std::move(frame));
    }
    return true;
}

int CDecodeWorker::Run()
{
    std::shared_ptr<std::atomic<bool>> cancel;
    uint64_t focusGeneration = 0;
    {
        std::lock_guard lock(m_queueMutex);
        cancel = m_cancel;
        focusGeneration = m_focusGeneration;
    }
    if (!RunFocusPass(cancel, focusGeneration))
        return 1;
    for (;;) {
        if (StopRequested())
            return 1;
        Job* front = nullptr;
        {
            std::lock_guard lock(m_queueMutex);
            while (static_cast<int>(m_running.size()) < LookAhead(m_pool) && !m_queue.empty()) {
                const Item item = std::move(m_queue.front());
                m_queue.pop_front();
                Job next;
                next.frame.entry = item.entry;
                next.frame.frameId = item.frameId;
                if (item.entry) {
                    auto record = std::make_shared<CFrameImageBuilder>(*item.entry, m_flags, m_decodeSize);
                    next.frame.record = record;
                    std::shared_ptr<PROPERTY_INFO> block;
                    if (m_cameraFacts)
                        block = std::make_shared<PROPERTY_INFO>();
                    next.frame.block = block;
                    const QSize size = m_decodeSize;
                    // The pool starts its jobs in the order given, so a decode begun ahead of this job runs already
                    // when the job starts: the wait is for work under way, never for work behind it.
                    std::shared_future<void> ahead;
                    if (const auto found = m_ahead.find(item.entry.get()); found != m_ahead.end()) {
                        ahead = std::move(found->second.done);
                        m_ahead.erase(found);
                    }
                    next.done =
                        m_pool.Submit([record, block, entry = item.entry, size, cancel, ahead, pause = m_pause] {
                            if (*cancel)
                                return;
                            if (ahead.valid()) {
                                ahead.wait();
                            } else {
                                pause->Pass();
                                if (*cancel)
                                    return;
                            }
                            entry->SetDecodeSize(size);
                            firstfolder::TakeOver(*entry);
                            record->GetImage();
                            entry->IsExif();
                            if (block)
                                *block = CameraFacts(*entry);
                        });
                }
                m_running.push_back(std::move(next));
            }
            if (m_running.empty())
                return 0;
            front = &m_running.front();
        }
        // Only this thread takes jobs off the front, and the queue is changed only while it is stopped.
        if (front->done.valid())
            while (front->done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
                if (StopRequested())
                    return 1;
        std::lock_guard lock(m_queueMutex);
        // A stop leaves the jobs that run in place, so that the next start hands their frames over: nothing that
        // was taken from the queue is lost, and nothing is decoded twice.
        DecodedFrame frame = std::move(m_running.front().frame);
        m_running.pop_front();
        frame.generation = m_generation;
        if (frame.entry && !*cancel)
            m_deliver(std::move(frame));
    }
}

} // namespace trevant
