#include "retouchdoc/photo_document.h"

#include "retouchdoc/settings.h"

#include <codecel/codec_still_image.h>

#include <QFileInfo>

#include <algorithm>

namespace retouch {

namespace {

/// How far an object that a layout change pushes against its frame's left or top edge stays inside.
constexpr int kRelayoutMarginX = 5;
constexpr int kRelayoutMarginY = 4;

/// An object's rectangle after its frame moved from `from` to `to`.
Rect RelaidRect(const Rect& object, const Rect& from, const Rect& to)
{
    const Rect m = object.translated(to.left - from.left, to.top - from.top);
    if (from == to || from.width() == 0 || from.height() == 0)
        return m; // an empty old frame gives no scale: the object only moves
    const double sx = double(to.width()) / from.width();
    const double sy = double(to.height()) / from.height();
    Rect r;
    r.left = to.left + static_cast<int>((m.left - to.left) * sx);
    if (r.left <= to.left)
        r.left = to.left + kRelayoutMarginX;
    r.top = to.top + static_cast<int>((m.top - to.top) * sy);
    if (r.top <= to.top)
        r.top = to.top + kRelayoutMarginY;
    r.right = r.left + static_cast<int>((m.right - m.left) * sx);
    r.bottom = r.top + static_cast<int>((m.bottom - m.top) * sy);
    return r;
}

bool SameShape(const sketchel::VECSHAPE& a, const sketchel::VECSHAPE& b)
{
    return a.shape == b.shape && a.options == b.options && a.attributes == b.attributes;
}

} // namespace

LAYOUTDEF::LAYOUTDEF() : frameShapes{DefaultFrameStyle()} {}

sketchel::VECSHAPE DefaultFrameStyle()
{
    sketchel::VECSHAPE shape;
    shape.shape = sketchel::kShapeRectangle;
    shape.options = 0;
    shape.attributes = {0, sketchel::kBrushSquare, 0, 0, 100, 0, 0};
    return shape;
}

PHOTOFRAME::PHOTOFRAME() = default;

CPhotoDoc::CPhotoDoc() = default;

CPhotoDoc::~CPhotoDoc() = default;

int CPhotoDoc::ObjectCount() const
{
    size_t total = 0;
    for (const PHOTOFRAME& frame : m_frames)
        total += frame.objects.size();
    return static_cast<int>(total);
}

Rect CPhotoDoc::GetFrameRect(int frame) const
{
    if (frame == -1)
        return {0, 0, m_pageSize.width(), m_pageSize.height()};
    return m_frames[size_t(frame)].frameRect;
}

sketchel::VECSHAPE CPhotoDoc::GetFrameShape(int frame) const
{
    return m_frames[size_t(frame)].shape;
}

void CPhotoDoc::SetPhotoPath(int frame, const QString& path)
{
    m_frames[size_t(frame)].photoPath = path;
}

bool CPhotoDoc::SetPhoto(int frame, const QString& path)
{
    if (path.isEmpty())
        return true;
    std::unique_ptr<basisel::CDib24> photo = codecel::CCodecStImg().LoadImageA(path, true);
    if (!photo || photo->IsEmpty())
        return false;
    SetPhoto(frame, path, std::move(photo));
    return true;
}

void CPhotoDoc::SetPhoto(int frame, const QString& path, std::unique_ptr<basisel::CDib24> photo)
{
    PHOTOFRAME& f = m_frames[size_t(frame)];
    f.photoPath = path;
    f.photo = std::move(photo);
    SetModifiedFlag();
}

Rect CPhotoDoc::GetPhotoRect(int frame) const
{
    const PHOTOFRAME& f = m_frames[size_t(frame)];
    const Rect r = f.frameRect.normalized();
    if (r.isEmpty() || !f.photo || f.photo->IsEmpty())
        return r;
    int w = f.photo->GetWidth();
    int h = f.photo->GetHeight();
    if (w > r.width() || h > r.height()) {
        const double scale = std::min(double(r.width()) / w, double(r.height()) / h);
        w = static_cast<int>(w * scale);
        h = static_cast<int>(h * scale);
    }
    const int left = r.left + (r.width() - w) / 2;
    const int top = r.top + (r.height() - h) / 2;
    return {left, top, left + w, top + h};
}

ObjectList* CPhotoDoc::ObjectsOf(int frame)
{
    if (frame < 0 || frame >= FrameCount())
        return nullptr;
    return &m_frames[size_t(frame)].objects;
}

void CPhotoDoc::AddObject(int frame, std::unique_ptr<CObjComm> object)
{
    ObjectList* list = ObjectsOf(frame);
    if (!list || !object)
        return;
    object->m_document = this;
    list->push_back(std::move(object));
    SetModifiedFlag();
}

void CPhotoDoc::AddObjects(int frame, ObjectList objects)
{
    const bool any = !objects.empty();
    for (auto& object : objects)
        AddObject(frame, std::move(object));
    if (any)
        SetModifiedFlag();
}

std::unique_ptr<CObjComm> CPhotoDoc::RemoveObject(int frame, const CObjComm* object)
{
    std::unique_ptr<CObjComm> removed;
    if (ObjectList* list = ObjectsOf(frame)) {
        const auto found =
            std::find_if(list->begin(), list->end(), [object](const auto& o) { return o.get() == object; });
        if (found != list->end()) {
            removed = std::move(*found);
            list->erase(found);
        }
    }
    SetModifiedFlag();
    return removed;
}

ObjectList CPhotoDoc::RemoveObjects(int frame, const std::vector<const CObjComm*>& objects)
{
    ObjectList removed;
    for (const CObjComm* object : objects) {
        if (std::unique_ptr<CObjComm> o = RemoveObject(frame, object))
            removed.push_back(std::move(o));
    }
    if (!objects.empty())
        SetModifiedFlag();
    return removed;
}

std::vector<const CObjComm*> CPhotoDoc::StackingOrder(int frame) const
{
    std::vector<const CObjComm*> order;
    for (const auto& object : m_frames[size_t(frame)].objects)
        order.push_back(object.get());
    return order;
}

bool CPhotoDoc::MoveToEnd(int frame, const CObjComm* object, int direction)
{
    ObjectList* list = ObjectsOf(frame);
    if (!list)
        return true;
    const auto found = std::find_if(list->begin(), list->end(), [object](const auto& o) { return o.get() == object; });
    if (found == list->end())
        return true;
    const bool toBack = direction > 0;
    if ((toBack && found == list->begin()) || (!toBack && found == list->end() - 1))
        return true;
    if (m_host)
        m_host->RecordStackingOrder(frame, object, StackingOrder(frame));
    if (toBack)
        std::rotate(list->begin(), found, found + 1);
    else
        std::rotate(found, found + 1, list->end());
    SetModifiedFlag();
    return true;
}

bool CPhotoDoc::MoveOneStep(int frame, const CObjComm* object, int direction)
{
    ObjectList* list = ObjectsOf(frame);
    if (!list)
        return false;
    const auto found = std::find_if(list->begin(), list->end(), [object](const auto& o) { return o.get() == object; });
    if (found == list->end())
        return false;
    const bool forward = direction > 0;
    if ((forward && found == list->end() - 1) || (!forward && found == list->begin()))
        return false;
    if (m_host)
        m_host->RecordStackingOrder(frame, object, StackingOrder(frame));
    std::iter_swap(found, forward ? found + 1 : found - 1);
    SetModifiedFlag();
    return true;
}

CObjComm* CPhotoDoc::HitTestObject(int frame, QPoint point, int margin) const
{
    if (frame < 0 || frame >= FrameCount())
        return nullptr;
    const Rect test{point.x() - margin, point.y() - margin, point.x() + margin, point.y() + margin};
    const ObjectList& list = m_frames[size_t(frame)].objects;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->HitTest(test))
            return it->get();
    }
    return nullptr;
}

bool CPhotoDoc::CanAddObjects(int count, QString* message) const
{
    if (ObjectCount() + count <= kMaxObjects)
        return true;
    const QString text = tr("Too many objects. Maximum number of objects is %1.").arg(kMaxObjects);
    if (message)
        *message = text;
    else if (m_host)
        m_host->ShowMessage(text);
    return false;
}

void CPhotoDoc::EmptyFrame(PHOTOFRAME& frame)
{
    frame.photoPath.clear();
    frame.photo.reset();
    frame.objects.clear();
}

bool CPhotoDoc::Relayout(QSize page, const std::vector<Rect>& rects, const std::vector<sketchel::VECSHAPE>& shapes,
                         int count, int backgroundType, const void* background)
{
    if (count <= 0 || rects.size() < size_t(count) || shapes.size() < size_t(count))
        return false;
    std::vector<Rect> targets(rects.begin(), rects.begin() + count);
    if (count == 1) {
        const bool hasPhoto = !m_frames.empty() && m_frames[0].photo && !m_frames[0].photo->IsEmpty();
        page = hasPhoto ? m_frames[0].photo->GetSize() : kDefaultPage;
        targets[0] = {0, 0, page.width(), page.height()};
    }

    int last = -1;
    for (int i = 0; i < FrameCount(); ++i) {
        if (m_frames[size_t(i)].HoldsSomething())
            last = i;
    }
    // Cancelling keeps the page whole, and the caller is told that nothing changed.
    if (count <= last &&
        (!m_host || !m_host->AskOkCancel(tr("You have selected a new layout with less frames than current "
                                            "layout.  This will cause excess photos and objects discarded.  "
                                            "Do you want to continue?"))))
        return false;

    if (page != m_pageSize) {
        m_pageSize = page;
        if (m_view)
            m_view->FitZoomToSize(page);
    }
    m_backgroundType = backgroundType;
    if (background) {
        if (backgroundType == kBackgroundSolid)
            m_backgroundColour = *static_cast<const COLORREF*>(background);
        else
            m_gradient = *static_cast<const basisel::CLR_GRAD*>(background);
    }

    const int oldCount = FrameCount();
    for (int i = count; i < oldCount; ++i)
        EmptyFrame(m_frames[size_t(i)]);
    m_frames.resize(size_t(count));

    for (int i = 0; i < count; ++i) {
        PHOTOFRAME& frame = m_frames[size_t(i)];
        const Rect from = frame.frameRect;
        const Rect to = targets[size_t(i)];
        frame.frameRect = to;
        frame.shape = shapes[size_t(i)];
        for (auto& object : frame.objects)
            object->SetRect(RelaidRect(object->m_rect, from, to));
    }

    if (m_view) {
        if (count != oldCount)
            m_view->SetHighlightedFrame(0);
        m_view->UpdateAllViews();
    }
    return true;
}

bool CPhotoDoc::Relayout(QSize page, const std::vector<Rect>& rects, const std::vector<sketchel::VECSHAPE>& shapes,
                         int count)
{
    return Relayout(page, rects, shapes, count, m_backgroundType,
                    m_backgroundType == kBackgroundSolid ? static_cast<const void*>(&m_backgroundColour) : &m_gradient);
}

bool CPhotoDoc::IsLayoutChanged(const LAYOUTDEF& layout) const
{
    if (layout.frameCount != FrameCount() || layout.frameRects.size() < size_t(layout.frameCount) ||
        layout.frameShapes.size() < size_t(layout.frameCount))
        return true;
    for (int i = 0; i < layout.frameCount; ++i) {
        const PHOTOFRAME& frame = m_frames[size_t(i)];
        if (layout.frameCount != 1 && layout.frameRects[size_t(i)] != frame.frameRect)
            return true;
        if (!SameShape(layout.frameShapes[size_t(i)], frame.shape))
            return true;
    }
    if (layout.frameCount != 1 && (layout.width != m_pageSize.width() || layout.height != m_pageSize.height()))
        return true;
    if (layout.backgroundType != m_backgroundType)
        return true;
    if (layout.backgroundType == kBackgroundSolid)
        return layout.backgroundColour != m_backgroundColour;
    if (layout.backgroundType != kBackgroundGradient)
        return false;
    const basisel::CLR_GRAD& a = layout.gradient;
    const basisel::CLR_GRAD& b = m_gradient;
    return a.colourSpace != b.colourSpace || a.interpolation != b.interpolation ||
           a.shadeDirection != b.shadeDirection || a.reserved != b.reserved || a.colour1 != b.colour1 ||
           a.colour2 != b.colour2;
}

LAYOUTDEF CPhotoDoc::CurrentLayout() const
{
    LAYOUTDEF layout;
    layout.width = m_pageSize.width();
    layout.height = m_pageSize.height();
    layout.backgroundType = static_cast<int16_t>(m_backgroundType);
    layout.backgroundColour = m_backgroundColour;
    layout.gradient = m_gradient;
    layout.frameCount = FrameCount();
    layout.frameRects.clear();
    layout.frameShapes.clear();
    for (int i = 0; i < FrameCount(); ++i) {
        layout.frameRects.push_back(GetFrameRect(i));
        layout.frameShapes.push_back(GetFrameShape(i));
    }
    return layout;
}

namespace {

/// Applies a chosen layout record; its background is the colour or the gradient that its type names.
bool ApplyLayout(CPhotoDoc& document, const LAYOUTDEF& layout)
{
    const int type = layout.backgroundType;
    const void* background = type == kBackgroundSolid ? static_cast<const void*>(&layout.backgroundColour)
                                                      : static_cast<const void*>(&layout.gradient);
    return document.Relayout({layout.width, layout.height}, layout.frameRects, layout.frameShapes, layout.frameCount,
                             type, background);
}

} // namespace

QString CPhotoDoc::DefaultTitle() const
{
    if (!m_pathName.isEmpty())
        return {};
    const std::optional<QString> name = m_host ? m_host->TemplateDocumentName() : std::nullopt;
    if (!name)
        return {};
    QString title = name->isEmpty() ? tr("Untitled") : *name;
    if (FrameCount() >= 2) {
        title = tr("Multiple");
    } else if (FrameCount() == 1 && !m_frames[0].photoPath.isEmpty()) {
        title = QFileInfo(m_frames[0].photoPath).completeBaseName();
    }
    return title;
}

bool CPhotoDoc::OnNewDocument(NewPage request)
{
    if (request == NewPage::Keep)
        return true;

    if (!m_host || !m_host->HasActiveDocument()) {
        DeleteContents();
        SetModifiedFlag(false);
        m_pathName.clear();
        if (m_host)
            m_host->SwitchToLayoutMode();
        sketchel::VECSHAPE shape = DefaultFrameStyle();
        const COLORREF black = 0;
        Relayout({0, 0}, {Rect{}}, {shape}, 1, kBackgroundSolid, &black);
        return true;
    }

    if (request == NewPage::ForFilling)
        return true;
    LAYOUTDEF layout = CurrentLayout();
    if (!m_host->ChooseLayout(layout, retouch::GetLayoutDir()))
        return false;
    DeleteContents();
    SetModifiedFlag(false);
    m_pathName.clear();
    m_host->SwitchToLayoutMode();
    ApplyLayout(*this, layout);
    return true;
}

bool CPhotoDoc::OnOpenDocument(const QString& path)
{
    if (m_host)
        m_host->ShowBusy(true);
    const HRESULT hr = ReadProject(path);
    if (FAILED(hr)) {
        if (m_host)
            m_host->ShowBusy(false);
        return false;
    }
    m_pathName = path;
    m_projectFormat = true;
    if (m_host) {
        if (FrameCount() == 1)
            m_host->SwitchToEditMode();
        else
            m_host->SwitchToLayoutMode();
    }
    if (m_view)
        m_view->UpdateAllViews();
    SetModifiedFlag(false);
    if (m_host)
        m_host->ShowBusy(false);
    return true;
}

void CPhotoDoc::DeleteContents()
{
    if (m_view) {
        if (m_host)
            m_host->ResetTool();
        m_view->DeselectAll();
        m_view->SetHighlightedFrame(0);
    }
    m_pageSize = {0, 0};
    m_frames.clear();
    if (m_host)
        m_host->ContentsDeleted();
}

bool CPhotoDoc::CanChangeLayout() const
{
    return m_view && m_view->CurrentFrame() == -1;
}

void CPhotoDoc::OnChangeLayout()
{
    if (!CanChangeLayout() || !m_host)
        return;
    LAYOUTDEF layout = CurrentLayout();
    if (m_host->ChooseLayout(layout, retouch::GetLayoutDir()))
        ChangeLayout(layout);
}

bool CPhotoDoc::ChangeLayout(const LAYOUTDEF& layout)
{
    if (!IsLayoutChanged(layout))
        return false;
    if (IsModified() && m_host) {
        const DocumentHost::Choice choice = m_host->AskYesNoCancel(
            tr("Edit information can not be entirely recovered after layout change. \nFor later editing of the "
               "current content, saving it in *.qrt format \nis recommended. Save it now ?"));
        if (choice == DocumentHost::Choice::Cancel)
            return false;
        if (choice == DocumentHost::Choice::Yes) {
            m_projectFormat = true;
            const bool saved = m_host->SaveAs();
            m_projectFormat = false;
            // Without the copy that the user asked for, the page stays as it is.
            if (!saved)
                return false;
        }
    }
    if (!ApplyLayout(*this, layout))
        return false;
    SetModifiedFlag();
    if (m_pathName.isEmpty())
        m_title = DefaultTitle();
    return true;
}

} // namespace retouch
