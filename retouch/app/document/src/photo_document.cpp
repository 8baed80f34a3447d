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

bool SameShape(const VECSHAPE& a, const VECSHAPE& b)
{
    return a.nShape == b.nShape && a.dwOptn == b.dwOptn && a.shpAtr == b.shpAtr;
}

} // namespace

LAYOUTDEF::LAYOUTDEF() : vsFrames{DefaultFrameStyle()} {}

VECSHAPE DefaultFrameStyle()
{
    VECSHAPE shape;
    shape.nShape = ShapeRectangle;
    shape.dwOptn = 0;
    shape.shpAtr = {0, BrushSquare, 0, 0, 100, 0, 0};
    return shape;
}

PHOTOFRAME::PHOTOFRAME() = default;

CPhotoDoc::CPhotoDoc() = default;

CPhotoDoc::~CPhotoDoc() = default;

int CPhotoDoc::ObjectCount() const
{
    size_t total = 0;
    for (const PHOTOFRAME& frame : m_aFrames)
        total += frame.listObjects.size();
    return static_cast<int>(total);
}

Rect CPhotoDoc::GetFrameRect(int frame) const
{
    if (frame == -1)
        return {0, 0, m_sizePage.width(), m_sizePage.height()};
    return m_aFrames[size_t(frame)].rcFrame;
}

VECSHAPE CPhotoDoc::GetFrameShape(int frame) const
{
    return m_aFrames[size_t(frame)].vecShape;
}

void CPhotoDoc::SetPhotoPath(int frame, const QString& path)
{
    m_aFrames[size_t(frame)].strPhotoPath = path;
}

bool CPhotoDoc::SetPhoto(int frame, const QString& path)
{
    if (path.isEmpty())
        return true;
    std::unique_ptr<CDib24> photo = CCodecStImg().LoadImageA(path, true);
    if (!photo || photo->IsEmpty())
        return false;
    SetPhoto(frame, path, std::move(photo));
    return true;
}

void CPhotoDoc::SetPhoto(int frame, const QString& path, std::unique_ptr<CDib24> photo)
{
    PHOTOFRAME& f = m_aFrames[size_t(frame)];
    f.strPhotoPath = path;
    f.pPhoto = std::move(photo);
    SetModifiedFlag();
}

Rect CPhotoDoc::GetPhotoRect(int frame) const
{
    const PHOTOFRAME& f = m_aFrames[size_t(frame)];
    const Rect r = f.rcFrame.normalized();
    if (r.isEmpty() || !f.pPhoto || f.pPhoto->IsEmpty())
        return r;
    int w = f.pPhoto->GetWidth();
    int h = f.pPhoto->GetHeight();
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
    return &m_aFrames[size_t(frame)].listObjects;
}

void CPhotoDoc::AddObject(int frame, std::unique_ptr<CObjComm> object)
{
    ObjectList* list = ObjectsOf(frame);
    if (!list || !object)
        return;
    object->m_pDoc = this;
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
    for (const auto& object : m_aFrames[size_t(frame)].listObjects)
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
    const ObjectList& list = m_aFrames[size_t(frame)].listObjects;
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
    frame.strPhotoPath.clear();
    frame.pPhoto.reset();
    frame.listObjects.clear();
}

bool CPhotoDoc::Relayout(QSize page, const std::vector<Rect>& rects, const std::vector<VECSHAPE>& shapes, int count,
                         int backgroundType, const void* background)
{
    if (count <= 0 || rects.size() < size_t(count) || shapes.size() < size_t(count))
        return false;
    std::vector<Rect> targets(rects.begin(), rects.begin() + count);
    if (count == 1) {
        const bool hasPhoto = !m_aFrames.empty() && m_aFrames[0].pPhoto && !m_aFrames[0].pPhoto->IsEmpty();
        page = hasPhoto ? m_aFrames[0].pPhoto->GetSize() : kDefaultPage;
        targets[0] = {0, 0, page.width(), page.height()};
    }

    int last = -1;
    for (int i = 0; i < FrameCount(); ++i) {
        if (m_aFrames[size_t(i)].HoldsSomething())
            last = i;
    }
    // Cancelling keeps the page whole, and the caller is told that nothing changed.
    if (count <= last &&
        (!m_host || !m_host->AskOkCancel(tr("You have selected a new layout with less frames than current "
                                            "layout.  This will cause excess photos and objects discarded.  "
                                            "Do you want to continue?"))))
        return false;

    if (page != m_sizePage) {
        m_sizePage = page;
        if (m_view)
            m_view->FitZoomToSize(page);
    }
    m_nBkType = backgroundType;
    if (background) {
        if (backgroundType == BackgroundSolid)
            m_clrBk = *static_cast<const COLORREF*>(background);
        else
            m_clrGrad = *static_cast<const CLR_GRAD*>(background);
    }

    const int oldCount = FrameCount();
    for (int i = count; i < oldCount; ++i)
        EmptyFrame(m_aFrames[size_t(i)]);
    m_aFrames.resize(size_t(count));

    for (int i = 0; i < count; ++i) {
        PHOTOFRAME& frame = m_aFrames[size_t(i)];
        const Rect from = frame.rcFrame;
        const Rect to = targets[size_t(i)];
        frame.rcFrame = to;
        frame.vecShape = shapes[size_t(i)];
        for (auto& object : frame.listObjects)
            object->SetRect(RelaidRect(object->m_rcObj, from, to));
    }

    if (m_view) {
        if (count != oldCount)
            m_view->SetHighlightedFrame(0);
        m_view->UpdateAllViews();
    }
    return true;
}

bool CPhotoDoc::Relayout(QSize page, const std::vector<Rect>& rects, const std::vector<VECSHAPE>& shapes, int count)
{
    return Relayout(page, rects, shapes, count, m_nBkType,
                    m_nBkType == BackgroundSolid ? static_cast<const void*>(&m_clrBk) : &m_clrGrad);
}

bool CPhotoDoc::IsLayoutChanged(const LAYOUTDEF& layout) const
{
    if (layout.nFrames != FrameCount() || layout.rcFrames.size() < size_t(layout.nFrames) ||
        layout.vsFrames.size() < size_t(layout.nFrames))
        return true;
    for (int i = 0; i < layout.nFrames; ++i) {
        const PHOTOFRAME& frame = m_aFrames[size_t(i)];
        if (layout.nFrames != 1 && layout.rcFrames[size_t(i)] != frame.rcFrame)
            return true;
        if (!SameShape(layout.vsFrames[size_t(i)], frame.vecShape))
            return true;
    }
    if (layout.nFrames != 1 && (layout.nWidth != m_sizePage.width() || layout.nHeight != m_sizePage.height()))
        return true;
    if (layout.nBkType != m_nBkType)
        return true;
    if (layout.nBkType == BackgroundSolid)
        return layout.clrBk != m_clrBk;
    if (layout.nBkType != BackgroundGradient)
        return false;
    const CLR_GRAD& a = layout.clrGrad;
    const CLR_GRAD& b = m_clrGrad;
    return a.nClrSpc != b.nClrSpc || a.nInterp != b.nInterp || a.nShdDir != b.nShdDir || a.reserved != b.reserved ||
           a.clr1 != b.clr1 || a.clr2 != b.clr2;
}

LAYOUTDEF CPhotoDoc::CurrentLayout() const
{
    LAYOUTDEF layout;
    layout.nWidth = m_sizePage.width();
    layout.nHeight = m_sizePage.height();
    layout.nBkType = static_cast<int16_t>(m_nBkType);
    layout.clrBk = m_clrBk;
    layout.clrGrad = m_clrGrad;
    layout.nFrames = FrameCount();
    layout.rcFrames.clear();
    layout.vsFrames.clear();
    for (int i = 0; i < FrameCount(); ++i) {
        layout.rcFrames.push_back(GetFrameRect(i));
        layout.vsFrames.push_back(GetFrameShape(i));
    }
    return layout;
}

namespace {

/// Applies a chosen layout record; its background is the colour or the gradient that its type names.
bool ApplyLayout(CPhotoDoc& document, const LAYOUTDEF& layout)
{
    const int type = layout.nBkType;
    const void* background =
        type == BackgroundSolid ? static_cast<const void*>(&layout.clrBk) : static_cast<const void*>(&layout.clrGrad);
    return document.Relayout({layout.nWidth, layout.nHeight}, layout.rcFrames, layout.vsFrames, layout.nFrames, type,
                             background);
}

} // namespace

QString CPhotoDoc::DefaultTitle() const
{
    if (!m_strPathName.isEmpty())
        return {};
    const std::optional<QString> name = m_host ? m_host->TemplateDocumentName() : std::nullopt;
    if (!name)
        return {};
    QString title = name->isEmpty() ? tr("Untitled") : *name;
    if (FrameCount() >= 2) {
        title = tr("Multiple");
    } else if (FrameCount() == 1 && !m_aFrames[0].strPhotoPath.isEmpty()) {
        title = QFileInfo(m_aFrames[0].strPhotoPath).completeBaseName();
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
        m_strPathName.clear();
        if (m_host)
            m_host->SwitchToLayoutMode();
        VECSHAPE shape = DefaultFrameStyle();
        const COLORREF black = 0;
        Relayout({0, 0}, {Rect{}}, {shape}, 1, BackgroundSolid, &black);
        return true;
    }

    if (request == NewPage::ForFilling)
        return true;
    LAYOUTDEF layout = CurrentLayout();
    if (!m_host->ChooseLayout(layout, retouch::GetLayoutDir()))
        return false;
    DeleteContents();
    SetModifiedFlag(false);
    m_strPathName.clear();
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
    m_strPathName = path;
    m_bProjectFormat = true;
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
    m_sizePage = {0, 0};
    m_aFrames.clear();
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
            m_bProjectFormat = true;
            const bool saved = m_host->SaveAs();
            m_bProjectFormat = false;
            // Without the copy that the user asked for, the page stays as it is.
            if (!saved)
                return false;
        }
    }
    if (!ApplyLayout(*this, layout))
        return false;
    SetModifiedFlag();
    if (m_strPathName.isEmpty())
        m_strTitle = DefaultTitle();
    return true;
}

} // namespace retouch
