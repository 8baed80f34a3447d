#include "workers/decode_control.h"

#include "focus/focus_records.h"
#include "support/last_error.h"
#include "workers/first_folder.h"

#include <pagemodel/cubevault.h>
#include <pagemodel/kinds.h>
#include <platform/process.h>

#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

namespace trevant {

namespace {

// The decode trace, for measuring the road from a folder to its shown thumbnails; off unless QT_LOGGING_RULES has
// "pictavo.trevant.decode.debug=true".
Q_LOGGING_CATEGORY(lcDecode, "pictavo.trevant.decode", QtWarningMsg)

/// How long decoded frames gather before the pane is drawn again.
constexpr int kRepaintDelay = 40;
/// How long they gather while the centre sheet is still incomplete. The centre sheet is drawn the moment its last
/// picture comes in; a drawing of it half full in between would only hold up that moment, since a drawing keeps this
/// thread from taking in frames and the software renderer competes with the decoders for the cores. A slow folder
/// still shows its progress at this pace.
constexpr int kIncompleteRepaintDelay = 200;
/// How long the pane waits at most for a centre sheet whose missing pictures were all begun ahead before it draws it.
constexpr int kAheadWait = 200;
/// How long the decoding of the other sheets waits at most for the drawing of a centre sheet that has become whole.
constexpr int kDrawingPause = 400;
/// How often the user-interface thread fetches decoded frames while the worker runs.
constexpr int kCollectInterval = 10;
/// Bitmaps from this size on wait for everything else of their sheet.
constexpr uint64_t kLargeBitmap = 0xA00000;

} // namespace

Turn TurnOf(const ThumbnailPtr& real)
{
    uint64_t size = 0;
    if (real && real->IsDirectory())
        return Turn::Folder;
    if (real && real->IsBitmap() && real->GetFileSize(size) && size >= kLargeBitmap)
        return Turn::Large;
    return Turn::Picture;
}

DecodeControl::DecodeControl(CgDevice& device, const OvCGPageList& pages, const ViewSettings& settings, int threads)
    : m_device(device), m_slots(pages), m_settings(settings)
{
    Make(threads);
    m_repaint.setSingleShot(true);
    connect(&m_repaint, &QTimer::timeout, this, [this] { m_device.Invalidate(); });
    // Decoded frames are fetched by this thread itself, so that no event has to cross from the worker.
    m_collect.setInterval(kCollectInterval);
    connect(&m_collect, &QTimer::timeout, this, [this] {
        const bool running = m_worker->IsActive();
        Drain();
        if (!running) {
            m_collect.stop();
            firstfolder::Forget();
            // The run is over: the database's cached pages and the allocator's free pages go back to the system,
            // off this thread. The pictures that the sheets show stay.
            m_pool->Submit([] {
                CubevaultReleaseMemory();
                platform::ReturnFreeMemory();
            });
            if (lcDecode().isDebugEnabled()) {
                m_device.WhenShown(
                    [folder = CentreFolder()] { qCDebug(lcDecode, "decoding ended in %s", qUtf8Printable(folder)); });
                // The trace waits for a drawing; one is due already unless the last frames were drawn before.
                if (!m_repaint.isActive())
                    m_device.Invalidate(true);
            }
        }
    });
}

DecodeControl::~DecodeControl()
{
    m_worker.reset();
    m_pool.reset();
    std::lock_guard lock(m_deliveredMutex);
    m_delivered.clear();
}

void DecodeControl::Make(int threads)
{
    m_worker.reset();
    m_pool = std::make_unique<WorkPool>(threads);
    m_worker = std::make_unique<CDecodeWorker>(*m_pool, kDecodeSize, [this](DecodedFrame frame) {
        bool centreIn = false;
        {
            std::lock_guard lock(m_deliveredMutex);
            centreIn = m_centreToCome.erase(frame.entry.get()) && m_centreToCome.empty();
            m_delivered.push_back(std::move(frame));
        }
        if (centreIn)
            m_drainNow.Ask();
    });
}

void DecodeControl::SetThreads(int threads)
{
    Make(threads);
}

void DecodeControl::Start()
{
    m_worker->Stop();
    m_centreComplete = false;
    const int count = m_settings.Slots();
    const int centre = m_settings.Centre();
    std::vector<CDecodeWorker::Item> pictures;
    std::vector<CDecodeWorker::Item> folders;
    std::vector<CDecodeWorker::Item> large;
    bool centreAhead = false;
    {
        std::lock_guard lock(m_slots.mutex);
        if (m_slots.Size() < count || !m_slots.PageAt(centre))
            return;
        // Pictures that are on their way, and nothing else missing: a sheet that is whole already is drawn at once.
        int coming = 0;
        bool covered = true;
        std::set<const CThumbnail*> toCome;
        for (const ThumbnailPtr& copy : m_slots.PageAt(centre)->Entries()) {
            const ThumbnailPtr real = copy->GetAlias();
            if (real && !m_worker->IsDone(real.get()))
                toCome.insert(real.get());
            if (real && m_worker->IsAhead(real.get()))
                ++coming;
            else if (!real || !m_worker->IsDone(real.get()))
                covered = false;
        }
        {
            std::lock_guard delivered(m_deliveredMutex);
            m_centreToCome = std::move(toCome);
        }
        centreAhead = covered && coming > 0;
        std::vector<int> order{centre};
        for (int d = 1; d <= centre; ++d) {
            order.push_back(centre + d);
            order.push_back(centre - d);
        }
        for (const int slot : order) {
            const CThumbnailPage* page = m_slots.PageAt(slot);
            if (!page)
                continue;
            for (const ThumbnailPtr& copy : page->Entries()) {
                ThumbnailPtr real = copy->GetAlias();
                if (real && m_worker->IsDone(real.get()))
                    continue;
                CDecodeWorker::Item item{real, copy->GetUniqueID()};
                switch (TurnOf(real)) {
                case Turn::Folder:
                    folders.push_back(std::move(item));
                    break;
                case Turn::Large:
                    large.push_back(std::move(item));
                    break;
                case Turn::Picture:
                    pictures.push_back(std::move(item));
                    break;
                }
            }
        }
    }
    pictures.insert(pictures.end(), folders.begin(), folders.end());
    pictures.insert(pictures.end(), large.begin(), large.end());
    // Drawn now, the centre sheet would show empty frames just before its pictures come in.
    if (centreAhead)
        m_device.WaitBriefly(kAheadWait);
    m_worker->SetQueue(std::move(pictures));
    // Those pictures come from the work ahead, so the pool's decodes are all for the other sheets: they wait until the
    // centre sheet is on the screen, since this thread needs a core on its way there and the drawing needs all.
    if (centreAhead)
        m_device.WhenShown(m_worker->PauseBriefly(kAheadWait + kDrawingPause));
    // From here on the pictures that the start began ahead are only taken over; the rest are this pool's.
    firstfolder::Yield();
    // The file list shows sizes, depths and dates; the detail list the camera's facts.
    m_worker->SetFrameContent(m_settings.Is(mode::kFileInfo) ? fib::kFileListFrame : fib::kDecodedFrame,
                              m_settings.Is(mode::kCameraInfo));
    BeginThread();
}

void DecodeControl::DecodeAhead(const CThumbnailPage& sheet)
{
    std::vector<ThumbnailPtr> pictures;
    for (const ThumbnailPtr& copy : sheet.Entries())
        if (ThumbnailPtr real = copy->GetAlias(); real && TurnOf(real) == Turn::Picture)
            pictures.push_back(std::move(real));
    m_worker->DecodeAhead(pictures);
}

void DecodeControl::QueueFocus(const std::vector<ThumbnailPtr>& shown, int onlyWindow)
{
    m_worker->Stop();
    CGFXManager* engine = m_device.Engine();
    FOCUS_COUNT count = 0;
    if (!engine || FAILED(engine->Focus_GetWindowCount(&count)))
        return;
    const QSize box = FocusPictureBox(*engine);
    const uint32_t base = FocusSlotBase(count);
    std::vector<CDecodeWorker::FocusItem> items;
    for (int window = 0; window < static_cast<int>(shown.size()) && window < count; ++window) {
        const ThumbnailPtr& copy = shown[static_cast<size_t>(window)];
        if (!copy || (onlyWindow >= 0 && window != onlyWindow))
            continue;
        ThumbnailPtr real = copy->GetAlias() ? copy->GetAlias() : copy;
        const bool adjusted = IsAdjusted(real.get());
        items.push_back({std::move(real), copy->GetUniqueID(), base + static_cast<uint32_t>(window), box, adjusted});
    }
    m_worker->SetFocusQueue(std::move(items));
}

void DecodeControl::BeginThread()
{
    m_worker->Stop();
    if (m_worker->Count() > 0 || m_worker->FocusCount() > 0) {
        m_worker->Start();
        m_collect.start();
    }
}

long DecodeControl::Resume()
{
    if (m_worker->IsActive() || !m_worker->IsInterrupted())
        return 1;
    if (m_worker->Count() == 0 && m_worker->FocusCount() == 0)
        return 1;
    m_collect.start();
    return m_worker->Start();
}

void DecodeControl::Forget(const CThumbnailPage& page)
{
    for (const ThumbnailPtr& copy : page.Entries())
        if (const ThumbnailPtr real = copy->GetAlias())
            m_worker->Forget(real.get());
}

void DecodeControl::Drain()
{
    std::deque<DecodedFrame> frames;
    {
        std::lock_guard lock(m_deliveredMutex);
        frames.swap(m_delivered);
    }
    for (const DecodedFrame& frame : frames)
        Apply(frame);
    if (!frames.empty() && !m_centreComplete)
        ShowCompleteCentre();
}

QString DecodeControl::CentreFolder() const
{
    std::lock_guard lock(m_slots.mutex);
    const CThumbnailPage* page = m_slots.PageAt(m_settings.Centre());
    if (!page || page->Entries().empty())
        return {};
    const ThumbnailPtr real = page->Entries().front()->GetAlias();
    return real ? real->GetParentPath() : QString();
}

int DecodeControl::CompleteCentreCount() const
{
    int count = 0;
    std::lock_guard lock(m_slots.mutex);
    const CThumbnailPage* page = m_slots.PageAt(m_settings.Centre());
    if (!page)
        return -1;
    for (const ThumbnailPtr& copy : page->Entries()) {
        const ThumbnailPtr real = copy->GetAlias();
        if (!real || !m_worker->IsDone(real.get()))
            return -1;
        ++count;
    }
    return count;
}

void DecodeControl::ShowCompleteCentre()
{
    const int count = CompleteCentreCount();
    if (count < 0)
        return;
    m_centreComplete = true;
    m_repaint.stop();
    // The pool begins no further decodes until the sheet is on the screen: the drawing needs the cores, and the
    // software renderer spreads it over all of them.
    m_device.WhenShown(m_worker->PauseBriefly(kDrawingPause));
    if (lcDecode().isDebugEnabled())
        m_device.WhenShown([count, folder = CentreFolder()] {
            qCDebug(lcDecode, "centre sheet shown: %d pictures of %s", count, qUtf8Printable(folder));
        });
    // The frames of the other sheets may gather; the sheet that the user looks at is drawn now, in this turn of the
    // event loop, not after whatever else is waiting in it.
    m_device.EndWait();
    m_device.Update();
}

void DecodeControl::ApplyFocus(const DecodedFrame& frame)
{
    CGFXManager* engine = m_device.Engine();
    CThumbnail& real = *frame.entry;
    const uint32_t id = frame.frameId;
    if (!engine || !m_settings.Is(mode::kFocus) || real.GetUniqueID() != id)
        return;
    if (!real.IsFocusPicture()) {
        // The file changed into one that the focus view cannot show while it was decoded.
        engine->Focus_SelectCursor_Select(id, false);
        engine->Focus_SaveButton_ChangeImage(id, CUBELUME_BUTTON_DISABLED);
        engine->Focus_EffectButton_SetEnable(id, false);
        engine->Focus_TrashButton_ChangeImage(id, CUBELUME_BUTTON_DISABLED);
        engine->Focus_PropertyButton_ChangeImage(id, CUBELUME_TOGGLE_OFF_DISABLED);
        engine->SheetNavi_Frame_Delete(id);
        return;
    }
    const FocusPicture& picture = *frame.focus;
    FOCUS_CREATE create;
    create.dwFrameID = id;
    create.dwSlotCode = picture.slotCode;
    create.image.pDib = picture.picture.bytes();
    if (const BITMAPINFOHEADER* header = picture.picture.header())
        create.image.dwFileSizeLow = header->biSizeImage;
    create.image.nWidth = picture.size.width();
    create.image.nHeight = picture.size.height();
    create.image.szDisplayName = real.GetDisplayName();
    if (picture.kind != DecodeKind::Picture) {
        create.image.dwFileSizeLow = 0;
        create.image.dwFileSizeHigh = 0;
        create.dwMessageID = picture.kind == DecodeKind::Icon ? 2015 : kFocusShowNameOnly;
    }
    const HRESULT result = engine->Focus_SetImage(create);
    if (FAILED(result)) {
        m_device.SaveException(result);
        return;
    }
    const bool slideShow = slideShowRunning && slideShowRunning();
    const uint32_t buttons = slideShow ? ~(kFocusButtonSave | kFocusButtonEffect) : ~uint32_t(kFocusButtonSave);
    engine->Focus_Button_SetEnable(true, buttons, id);
    engine->Focus_SelectCursor_Select(id, real.IsSelect());
    engine->SheetNavi_ShowCursor(id, CUBELUME_FOCUS_SHOW_ON);
    if (!m_repaint.isActive())
        m_repaint.start(kRepaintDelay);
}

void DecodeControl::ApplyNavigator(const DecodedFrame& frame)
{
    CGFXManager* engine = m_device.Engine();
    if (!engine || !frame.entry->IsFocusPicture())
        return;
    SHEETNAVI_CREATE navi;
    navi.image = frame.record->GetImage();
    navi.dwFrameID = frame.frameId;
    if (navi.image.pDib.empty() || navi.image.dwFileSizeLow == 0)
        return;
    HRESULT result = engine->SheetNavi_ChangeImage(navi);
    if (result == gfxm::kNaviNoSuchFrame)
        result = engine->SheetNavi_AddImage(navi);
    if (FAILED(result))
        m_device.SaveException(result);
}

void DecodeControl::Apply(const DecodedFrame& frame)
{
    if (!frame.entry)
        return;
    if (frame.focus) {
        if (frame.generation != m_worker->FocusGeneration())
            return;
        m_worker->RemoveFocus(frame.frameId);
        ApplyFocus(frame);
        return;
    }
    if (!frame.record || frame.generation != m_worker->Generation())
        return;
    CThumbnail& real = *frame.entry;
    CGFXManager* engine = m_device.Engine();
    if (!engine || real.GetUniqueID() != frame.frameId)
        return;
    const uint32_t sheet = engine->Sheet_FoundID(frame.frameId);
    if (sheet == kGfxNoId)
        return;
    const QBIMAGE& image = frame.record->GetImage();
    const HRESULT result = engine->FrameChange(sheet, frame.frameId, &image, frame.block.get());
    engine->FrameSetCut(sheet, frame.frameId, real.IsCut() ? CUBELUME_FRAMECUT_ON : CUBELUME_FRAMECUT_OFF);
    engine->FrameSetSel(sheet, frame.frameId, real.IsSelect() ? CUBELUME_FRAMESELECT_ON : CUBELUME_FRAMESELECT_OFF);
    if (FAILED(result)) {
        m_device.SaveException(result);
        if (LowCode(result) == kOutOfMemoryReason && onRecreate)
            onRecreate();
        return;
    }
    if (m_settings.Is(mode::kFocus)) {
        // The navigator shows the centre page alone.
        const CThumbnailPage* centre = m_slots.PageAt(m_settings.Centre());
        if (centre && centre->GetUniqueID() == sheet)
            ApplyNavigator(frame);
    }
    m_worker->MarkDone(&real);
    if (!m_repaint.isActive())
        m_repaint.start(m_centreComplete ? kRepaintDelay : kIncompleteRepaintDelay);
}

} // namespace trevant
