#include "host/view.h"

#include "model/sort_filter.h"
#include "support/registry_key.h"

#include <atomic>

namespace trevant {

namespace {

/// One settings pass at a time in the whole process; a nested one (from a dialog's message loop) does nothing.
std::atomic<bool> g_applyingSettings = false;

} // namespace

uint32_t View::GetSortType() const
{
    const CRegistryKey key(keys::kCubeview);
    uint32_t kind = key.GetDword(QStringLiteral("SortType"), sortkind::kDefault);
    if (kind < sortkind::kUnsorted || kind > sortkind::kLast)
        kind = sortkind::kDefault;
    key.SetDwordIfChanged(QStringLiteral("SortType"), kind);
    return kind;
}

void View::SetSortType(uint32_t kind)
{
    CRegistryKey(keys::kCubeview).SetDwordIfChanged(QStringLiteral("SortType"), kind);
    Post(Ov3dMessages::Get().outProjectTask, 1, kind);
}

void View::Sort(uint32_t kind)
{
    WaitCursorGuard wait;
    const PageInfo centre = m_book.Centre();
    m_book.EraseAllSheet();
    bool ascending = true;
    const QChar key = SortLetter(kind, m_settings.useDateTimeOriginal, &ascending);
    if (kind == sortkind::kUnsorted || (kind >= sortkind::kFirst && kind <= sortkind::kLast))
        SetSortType(kind);
    if (!key.isNull()) {
        CgLockScope busy(m_lock);
        FillContext context = MakeFillContext();
        context.shouldContinue = [] { return true; };
        if (key == u't')
            for (const Group& group : m_groups.Groups())
                UpdateRecTimes(*group.page, context);
        // Each group sorts on a thread of its own; shooting dates were read above, all at once.
        FillContext plain = context;
        plain.pool = nullptr;
        m_decode.Pool().ForEach(m_groups.Count(), [&](int g) {
            CThumbnailPage& page = *m_groups.Page(g);
            if (key == u't')
                page.Sort(QStringLiteral("t"), ascending);
            else
                SortPage(page, key, ascending, plain);
        });
    }
    // Without a key the groups keep their order, and the sheets are built again as they stand.
    m_book.CreateAllNullPage();
    m_book.RefreshSheets(centre, true, true, 0);
}

void View::SetFilterType(uint32_t mask)
{
    m_settings.filterMask = mask;
    const uint32_t stored = StoredFilter(mask);
    CRegistryKey(keys::kCubeview).SetDwordIfChanged(QStringLiteral("FilterType"), stored);
    Post(Ov3dMessages::Get().outProjectTask, 2, stored);
}

int View::OnFilter(uint32_t kind)
{
    if (kind > 5)
        return 0;
    const PageInfo centre = m_book.Centre();
    SetFilterType(FilterMask(kind));
    m_decode.Stop();
    if (const CThumbnailPage* page = m_book.CentrePage())
        for (const ThumbnailPtr& copy : page->Entries())
            if (IsFolderEntry(*copy))
                if (const ThumbnailPtr real = copy->GetAlias())
                    real->ClearImage();
    m_book.EraseAllSheet();
    m_book.CreateAllNullPage();
    if (m_book.RefreshSheets(centre, true, false, 0) == 1)
        return 1;
    m_book.EraseAllSheet();
    m_book.CreateAllNullPage();
    m_book.RefreshSheets(centre, true, false, 0);
    ShowFileCount();
    return 0;
}

void View::SetViewModeFlag(uint32_t flags, bool force)
{
    if (m_settings.viewMode != mode::kFocus)
        m_settings.viewModeBeforeFocus = m_settings.viewMode;
    m_settings.viewMode = flags;
    const uint32_t stored = IsZoomMode()                  ? 6
                            : (flags & mode::kFocus)      ? 5
                            : (flags & mode::kCameraInfo) ? 4
                            : (flags & mode::kFileInfo)   ? 3
                                                          : 1;
    const CRegistryKey key(keys::kCubeview);
    const uint32_t old = key.GetDword(QStringLiteral("Mode"), 0);
    key.SetDwordIfChanged(QStringLiteral("Mode"), stored);
    if (old != stored || force)
        Post(Ov3dMessages::Get().outProjectTask, 0, stored);
}

int View::AnimSetting(bool useHEL, uint32_t speed, bool recreate)
{
    if (speed > kAnimSpeedInstant)
        return 0;
    CGFXManager* engine = m_device.Engine();
    if (!engine)
        return 0;
    CUBELUME_SETTING setting;
    if (FAILED(engine->GetGFXSetting(&setting)))
        return 0;
    const CUBELUME_3DDEVICE device = useHEL ? CUBELUME_3DDEVICE_SOFTWARE : CUBELUME_3DDEVICE_HARDWARE;
    const bool changed = device != setting.e3DDevice;
    setting.dwAnimSpeed = speed;
    setting.e3DDevice = device;
    if (FAILED(engine->SetGFXSetting(&setting)))
        return 0;
    if (changed && recreate) {
        if (const HRESULT result = RecreateCG(); FAILED(result)) {
            m_device.SaveException(result);
            return 0;
        }
        m_device.Update();
    }
    return 1;
}

int View::SheetSetting(uint32_t thumbSize, uint32_t sheetCount, uint32_t rate, uint32_t useDateTimeOriginal,
                       uint32_t folderVisible, bool reload)
{
    const PageInfo centre = m_book.Centre();
    constexpr uint32_t kKeep = 255;
    if (thumbSize == kKeep)
        thumbSize = m_settings.thumbSize;
    if (sheetCount == kKeep)
        sheetCount = m_settings.sheetCount;
    if (rate == kKeep)
        rate = m_settings.centerSheetRate;
    const bool dto = useDateTimeOriginal == kKeep ? m_settings.useDateTimeOriginal : useDateTimeOriginal != 0;
    const bool visible = folderVisible == kKeep ? m_settings.folderVisible : folderVisible != 0;
    const bool layoutChanged =
        thumbSize != m_settings.thumbSize || sheetCount != m_settings.sheetCount || rate != m_settings.centerSheetRate;
    const bool dateChanged = dto != m_settings.useDateTimeOriginal;
    const bool visibleChanged = visible != m_settings.folderVisible;
    if (!layoutChanged && !dateChanged && !visibleChanged)
        return 1;
    const bool onlyDate = dateChanged && !layoutChanged && !visibleChanged;
    if (!onlyDate)
        m_book.EraseAllSheet();
    m_settings.thumbSize = thumbSize;
    if (m_thumbSlider)
        m_thumbSlider->setValue(static_cast<int>(thumbSize));
    m_settings.sheetCount = sheetCount;
    m_settings.centerSheetRate = rate;
    m_settings.useDateTimeOriginal = dto;
    m_settings.folderVisible = visible;
    // The pages under the focus view are those of the mode it returns to, so they follow the new values too.
    if (m_settings.Is(mode::kFocus)) {
        LayOutSheetsUnderFocus();
    } else if (CGFXManager* engine = m_device.Engine(); engine && !m_settings.IsInfoMode()) {
        engine->Frame_SetSize(m_settings.ThumbnailSize());
        engine->Sheet_SetSize(static_cast<float>(rate) * 0.01F);
        uint32_t columns = 1;
        uint32_t rows = 1;
        if (SUCCEEDED(engine->Frame_GetCount(&columns, &rows)))
            m_settings.frames = QSize(static_cast<int>(columns), static_cast<int>(rows));
    }
    const CRegistryKey key(keys::kCubeview);
    key.SetDwordIfChanged(QStringLiteral("ThumbSize"), thumbSize);
    key.SetDwordIfChanged(QStringLiteral("SheetCount"), sheetCount);
    key.SetDwordIfChanged(QStringLiteral("CenterSheetRate"), rate);
    key.SetDwordIfChanged(QStringLiteral("UseDateTimeOriginal"), dto ? 1 : 0);
    key.SetDwordIfChanged(QStringLiteral("FolderVisible"), visible ? 1 : 0);
    if (onlyDate) {
        Sort(GetSortType());
        return 1;
    }
    if (!reload)
        return 1;
    // A reload of the groups makes its own empty slots.
    if (!visibleChanged)
        m_book.CreateAllNullPage();
    if (visibleChanged) {
        ReloadAllGroups();
        LayOutSheetsUnderFocus();
        return 1;
    }
    return m_book.RefreshSheets(centre, true, true, 0);
}

int View::CGSettingFromRegistry(bool reload)
{
    CGFXManager* engine = m_device.Engine();
    if (g_applyingSettings || !engine)
        return 0;
    CUBELUME_SETTING setting;
    if (FAILED(engine->GetGFXSetting(&setting)))
        return 0;
    const CRegistryKey key(keys::kCubeview);
    const uint32_t engineSpeed = setting.dwAnimSpeed & 0xFFFF;
    uint32_t speed = key.GetDword(QStringLiteral("AnimationSpeed"), engineSpeed) & 0xFFFF;
    if (speed > kAnimSpeedInstant)
        speed = engineSpeed;
    uint32_t useHEL = key.GetDword(QStringLiteral("UseHEL"), setting.e3DDevice != CUBELUME_3DDEVICE_HARDWARE);
    if (useHEL > 1)
        useHEL = 0;
    uint32_t thumbSize = key.GetDword(QStringLiteral("ThumbSize"), m_settings.thumbSize);
    if (thumbSize > 2)
        thumbSize = m_settings.thumbSize;
    uint32_t sheetCount = key.GetDword(QStringLiteral("SheetCount"), m_settings.sheetCount);
    if (sheetCount > 4)
        sheetCount = m_settings.sheetCount;
    uint32_t rate = key.GetDword(QStringLiteral("CenterSheetRate"), m_settings.centerSheetRate);
    if (rate < 10 || rate > 100)
        rate = m_settings.centerSheetRate;
    g_applyingSettings = true;
    if (!AnimSetting(useHEL != 0, speed, reload)) {
        g_applyingSettings = false;
        return 0;
    }
    const uint32_t dto = key.GetDword(QStringLiteral("UseDateTimeOriginal"), m_settings.useDateTimeOriginal);
    const uint32_t visible = key.GetDword(QStringLiteral("FolderVisible"), m_settings.folderVisible);
    if (thumbSize != m_settings.thumbSize || sheetCount != m_settings.sheetCount ||
        rate != m_settings.centerSheetRate || (dto != 0) != m_settings.useDateTimeOriginal ||
        (visible != 0) != m_settings.folderVisible) {
        if (!SheetSetting(thumbSize, sheetCount, rate, dto != 0, visible != 0, reload)) {
            g_applyingSettings = false;
            return 0;
        }
    }
    g_applyingSettings = false;
    key.SetDwordIfChanged(QStringLiteral("AnimationSpeed"), speed);
    key.SetDwordIfChanged(QStringLiteral("UseHEL"), useHEL);
    key.SetDwordIfChanged(QStringLiteral("ThumbSize"), thumbSize);
    key.SetDwordIfChanged(QStringLiteral("SheetCount"), sheetCount);
    key.SetDwordIfChanged(QStringLiteral("CenterSheetRate"), rate);
    key.SetDwordIfChanged(QStringLiteral("UseDateTimeOriginal"), dto);
    key.SetDwordIfChanged(QStringLiteral("FolderVisible"), visible);
    m_device.Invalidate();
    return 1;
}

} // namespace trevant
