#include "workers/decode_worker.h"

#include "focus/focus_records.h"
#include "focus/property_info_reader.h"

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
    : m_pool(pool), m_decodeSize(decodeSize), m_deliver(std::move(deliver))
{}

CDecodeWorker::~CDecodeWorker()
{
    Stop();
}

long CDecodeWorker::Start()
{
    Stop();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    return COvWorkerThread::Start();
}

long CDecodeWorker::Stop()
{
    if (m_cancel)
        *m_cancel = true;
    const long result = COvWorkerThread::Stop();
    ++m_generation;
    return result;
}

void CDecodeWorker::SetQueue(std::vector<Item> items)
{
    std::lock_guard lock(m_queueMutex);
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
        m_queue.clear();
        return;
    }
    for (auto item = m_queue.begin(); item != m_queue.end(); ++item)
        if (item->entry.get() == entry) {
            m_queue.erase(item);
            return;
        }
}

int CDecodeWorker::Count() const
{
    std::lock_guard lock(m_queueMutex);
    return static_cast<int>(m_queue.size());
}

void CDecodeWorker::SetFocusQueue(std::vector<FocusItem> items)
{
    std::lock_guard lock(m_queueMutex);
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
        if (frame.entry)
            m_deliver(std::move(frame));
    }
    return true;
}

int CDecodeWorker::Run()
{
    struct Running
    {
        std::future<void> done;
        DecodedFrame frame;
    };
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    const uint64_t generation = m_generation;
    if (!RunFocusPass(cancel, generation))
        return 1;
    std::deque<Running> running;
    size_t submitted = 0; // items at the queue's front that are in `running`
    for (;;) {
        if (StopRequested())
            return 1;
        {
            std::lock_guard lock(m_queueMutex);
            while (static_cast<int>(running.size()) < LookAhead(m_pool) && submitted < m_queue.size()) {
                const Item& item = m_queue[submitted++];
                Running next;
                next.frame.entry = item.entry;
                next.frame.frameId = item.frameId;
                next.frame.generation = generation;
                if (item.entry) {
                    auto record = std::make_shared<CFrameImageBuilder>(*item.entry, m_flags, m_decodeSize);
                    next.frame.record = record;
                    std::shared_ptr<PROPERTY_INFO> block;
                    if (m_cameraFacts)
                        block = std::make_shared<PROPERTY_INFO>();
                    next.frame.block = block;
                    const QSize size = m_decodeSize;
                    next.done = m_pool.Submit([record, block, entry = item.entry, size, cancel] {
                        if (*cancel)
                            return;
                        entry->SetDecodeSize(size);
                        record->GetImage();
                        entry->IsExif();
                        if (block)
                            *block = CameraFacts(*entry);
                    });
                }
                running.push_back(std::move(next));
            }
        }
        if (running.empty())
            return 0;
        Running& front = running.front();
        if (front.done.valid())
            while (front.done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
                if (StopRequested())
                    return 1;
        if (front.frame.entry && !*cancel)
            m_deliver(std::move(front.frame));
        running.pop_front();
        std::lock_guard lock(m_queueMutex);
        m_queue.pop_front();
        --submitted;
    }
}

} // namespace trevant
