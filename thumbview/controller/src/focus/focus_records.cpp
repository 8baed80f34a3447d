#include "focus/focus_records.h"

#include "model/groups.h"

#include <cubelume/hit_ids.h>

namespace trevant {

namespace {

/// A picture of one of these kinds has no camera block worth showing.
constexpr uint32_t kNoCameraKinds = FileKind::kRetouchDocument;

} // namespace

uint32_t FocusSlotBase(FOCUS_COUNT count)
{
    switch (count) {
    case 1:
        return 16;
    case 2:
        return 32;
    case 4:
        return 64;
    case 6:
        return 96;
    default:
        return 0;
    }
}

FOCUS_COUNT FocusCountOfPosition(int position)
{
    constexpr FOCUS_COUNT kCounts[] = {1, 2, 4, 6};
    return position >= 0 && position < 4 ? kCounts[position] : 0;
}

int PositionOfFocusCount(FOCUS_COUNT count)
{
    for (int position = 0; position < 4; ++position)
        if (FocusCountOfPosition(position) == count)
            return position;
    return -1;
}

QSize FitInto(QSize picture, QSize box)
{
    const int64_t w = std::max(1, picture.width());
    const int64_t h = std::max(1, picture.height());
    const int64_t boxW = std::max(1, box.width());
    const int64_t boxH = std::max(1, box.height());
    int64_t fitW = boxW;
    int64_t fitH = boxW * h / w;
    if (fitH > boxH) {
        fitH = boxH;
        fitW = boxH * w / h;
    }
    return {static_cast<int>(std::max<int64_t>(1, fitW)), static_cast<int>(std::max<int64_t>(1, fitH))};
}

QSize FocusPictureBox(CGFXManager& engine)
{
    // The engine fits a picture by its aspect, so a very wide and a very tall one give the two sides of the box.
    constexpr int kLong = 1 << 20;
    QSize wide(kLong, 1);
    QSize tall(1, kLong);
    if (FAILED(engine.Focus_GetNeedImageSize(&wide)) || FAILED(engine.Focus_GetNeedImageSize(&tall)))
        return {};
    return {wide.width(), tall.height()};
}

CFocusImageFiller::CFocusImageFiller(CGFXManager& engine) : m_engine(engine)
{
    if (FAILED(m_engine.Focus_GetWindowCount(&m_count)))
        m_count = 0;
    m_base = FocusSlotBase(m_count);
}

HRESULT CFocusImageFiller::AddImage(CThumbnail& entry, const QBIMAGE& image)
{
    if (m_count <= 0 || m_next >= static_cast<uint32_t>(m_count))
        return kFocusWindowsFull;
    if (!entry.IsFocusPicture())
        return E_INVALIDARG;
    FOCUS_CREATE create;
    create.dwFrameID = entry.GetUniqueID();
    create.dwSlotCode = m_base + m_next;
    create.image = image;
    switch (RealOf(&entry)->GetDecodeImageType()) {
    case DecodeKind::Picture:
        create.dwMessageID = kFocusShowPicture;
        break;
    case DecodeKind::Icon:
        create.dwMessageID = 7103;
        break;
    default:
        create.dwMessageID = kFocusShowNameOnly;
        break;
    }
    const HRESULT result = m_engine.Focus_SetImage(create);
    if (SUCCEEDED(result))
        ++m_next;
    return result;
}

CPropertyPanelControl::CPropertyPanelControl(CGFXManager& engine, std::function<void()> redraw)
    : m_engine(engine), m_redraw(std::move(redraw))
{}

CPropertyPanelControl::~CPropertyPanelControl()
{
    m_engine.Property_SetPage(-1);
    m_engine.Property_Show(false);
}

HRESULT CPropertyPanelControl::Show(CThumbnail& entry)
{
    if (const HRESULT result = Fill(entry); FAILED(result))
        return result;
    m_engine.Property_SetPage(-1);
    m_engine.Property_Show(true);
    m_engine.Property_SetPage(m_page);
    if (m_redraw)
        m_redraw();
    return S_OK;
}

HRESULT CPropertyPanelControl::Fill(CThumbnail& entry)
{
    CThumbnail* real = RealOf(&entry);
    if (!entry.IsFocusPicture())
        return E_INVALIDARG;
    GeneralProperties file;
    PictureProperties camera;
    CommentProperties format;
    MovieProperties movie;
    const QString path = entry.GetFullPath();
    const CPropertyInfoReader reader;
    bool blocks = true;
    if (reader.GetPropertyInfo(path, &file, &camera, &format, &movie) == E_HANDLE) {
        // A file whose properties cannot be read still shows what the file system says of it.
        blocks = false;
        reader.GetPropertyInfo(path, &file, nullptr, nullptr, nullptr);
    }
    m_engine.Property_DeleteInfo();
    const PROPERTY_INFO general = file;
    m_engine.Property_AddInfo(&general);
    const uint32_t kind = real->GetType();
    const uint32_t own = entry.GetType();
    if (blocks) {
        if ((kind & kNoCameraKinds) != kNoCameraKinds && own != FileKind::kDvStill && own != FileKind::kTitle) {
            const PROPERTY_INFO block = camera;
            m_engine.Property_AddInfo(&block);
        }
        if (own == FileKind::kDvStill) {
            const PROPERTY_INFO block = movie;
            m_engine.Property_AddInfo(&block);
        }
        const PROPERTY_INFO block = format;
        m_engine.Property_AddInfo(&block);
    }
    m_engine.Property_SetPage(m_page);
    if (m_redraw)
        m_redraw();
    m_shown = real;
    return S_OK;
}

HRESULT CPropertyPanelControl::OnHit(uint32_t hitId)
{
    switch (HitTag(hitId)) {
    case kHitPropertyClose:
        m_engine.Property_CloseButton_ChangeImage(CUBELUME_BUTTON_HIGHLIGHTED);
        m_engine.Property_Show(false);
        if (m_redraw)
            m_redraw();
        return S_OK;
    case kHitPropertyPrevious:
        return Turn(false);
    case kHitPropertyNext:
        return Turn(true);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CPropertyPanelControl::Turn(bool forward)
{
    const int count = m_engine.PropGetMaxPage();
    int page = m_engine.Property_GetPage() + (forward ? 1 : -1);
    if (page > count - 1)
        page = 0;
    if (page < 0)
        page = std::max(0, count - 1);
    const HRESULT result = m_engine.Property_SetPage(page);
    if (SUCCEEDED(result) && m_redraw)
        m_redraw();
    m_page = page;
    return result;
}

} // namespace trevant
