// The photo view's texts: the attributes that the text panes read and change, the drops of text shapes and styles,
// and the mouse that opens and closes the in-place editor.

#include "retouchview/photo_view.h"
#include "retouchview/text_editor.h"
#include "retouchview/tools.h"

#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>
#include <retouchdoc/text_styles.h>

#include <QApplication>
#include <QMouseEvent>

namespace retouch {

namespace {

/// Opens and closes the in-place editor from the view's mouse, before the tools see the click.
class TextMouse : public QObject
{
public:
    explicit TextMouse(CPhotoView* view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::LeftButton || !m_view->IsTextEditing())
                return false;
            CObjText* edited = m_view->EndTextEdit();
            if (!edited)
                return false;
            const QPoint page = m_view->Mapping().ClientToPage(press->position().toPoint());
            if (!m_view->Document()->HitTestObject(m_view->CurrentFrame(), page)) {
                // A click beside every object only ends the typing and leaves the text selected.
                m_view->Select(edited);
                return true;
            }
            m_view->InvalidateObject(edited);
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto* click = static_cast<QMouseEvent*>(event);
            if (click->button() != Qt::LeftButton || m_view->CurrentFrame() < 0 || m_view->IsZoomMode())
                return false;
            m_view->EditTextAt(click->position().toPoint());
            return true;
        }
        return false;
    }

private:
    CPhotoView* m_view;
};

bool SameShape(const sketchel::VECSHAPE& a, const sketchel::VECSHAPE& b)
{
    return a == b;
}

} // namespace

CEditText2D& CPhotoView::TextEditor()
{
    if (!m_textEditor) {
        m_textEditor = new CEditText2D(this);
        viewport()->installEventFilter(new TextMouse(this));
    }
    return *m_textEditor;
}

bool CPhotoView::IsTextEditing() const
{
    return m_textEditor && m_textEditor->IsEditing();
}

CObjText* CPhotoView::EndTextEdit()
{
    if (!IsTextEditing())
        return nullptr;
    // The arrow keys move the selected objects again.
    retouch::ActiveTool = kActiveSelect;
    CObjText* text = m_textEditor->EndEdit();
    emit Edited();
    return text;
}

bool CPhotoView::HasSelectedText() const
{
    return std::any_of(m_selection.begin(), m_selection.end(),
                       [](const CObjComm* object) { return object->Class() == ObjectClass::Text; });
}

void CPhotoView::GetTextAttr(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const
{
    if (IsTextEditing()) {
        *attributes = m_textEditor->Attributes();
        *shape = m_textEditor->Shape();
        return;
    }
    for (const CObjComm* object : m_selection) {
        if (object->Class() == ObjectClass::Text) {
            static_cast<const CObjText*>(object)->GetAttr(attributes, shape);
            return;
        }
    }
    *attributes = retouch::Attributes().currentTextAttr;
    *shape = retouch::Attributes().currentTextShape;
}

void CPhotoView::SetTextAttr(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape)
{
    if (IsTextEditing()) {
        m_textEditor->ApplyAttr(attributes, shape);
        m_textEditor->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!HasSelectedText()) {
        retouch::Attributes().currentTextAttr = attributes;
        retouch::Attributes().currentTextShape = shape;
        return;
    }
    RecordSelectionChange();
    bool changed = false;
    for (CObjComm* object : m_selection) {
        if (object->Class() != ObjectClass::Text)
            continue;
        auto* text = static_cast<CObjText*>(object);
        letterel::ATR_TXT_2D now;
        sketchel::VECSHAPE nowShape;
        text->GetAttr(&now, &nowShape);
        if (now == attributes && SameShape(nowShape, shape))
            continue;
        InvalidateObject(text);
        text->SetAttr(attributes, shape);
        InvalidateObject(text);
        changed = true;
    }
    if (changed) {
        m_document->SetModifiedFlag(true);
        emit Edited();
    }
}

void CPhotoView::SetSelTextAttrField(const letterel::ATR_TXT_2D* attributes, const sketchel::VECSHAPE* shape, int part)
{
    if (m_currentFrame < 0 || !HasSelectedText())
        return;
    RecordSelectionChange();
    for (CObjComm* object : m_selection) {
        if (object->Class() != ObjectClass::Text)
            continue;
        auto* text = static_cast<CObjText*>(object);
        InvalidateObject(text);
        text->SetAttrPart(attributes, shape, part);
        InvalidateObject(text);
    }
    m_document->SetModifiedFlag(true);
    emit Edited();
}

bool CPhotoView::DropTextShape(QPoint client, int shapeIndex)
{
    if (m_currentFrame < 0)
        return false;
    EndTextEdit();
    SetZoomMode(false);
    if (!m_document->CanAddObjects(1, nullptr))
        return false;
    const letterel::ATR_TXT_2D attributes = retouch::Attributes().currentTextAttr;
    sketchel::VECSHAPE shape = retouch::Attributes().currentTextShape;
    IndexToShape(shapeIndex, &shape);
    DeselectAll();
    retouch::ActiveTool = kActiveTextEditing;
    return TextEditor().BeginEdit(client.x(), client.y(), attributes, shape, nullptr, true);
}

bool CPhotoView::DropTextStyle(QPoint client, const letterel::ATR_TXT_2D* attributes, const sketchel::VECSHAPE* shape)
{
    if (m_currentFrame < 0)
        return false;
    EndTextEdit();
    SetZoomMode(false);
    if (!attributes || !shape) {
        QApplication::beep();
        return false;
    }
    if (!m_document->CanAddObjects(1, nullptr))
        return false;
    DeselectAll();
    retouch::ActiveTool = kActiveTextEditing;
    return TextEditor().BeginEdit(client.x(), client.y(), *attributes, *shape, nullptr, false);
}

bool CPhotoView::EditTextAt(QPoint client)
{
    if (m_currentFrame < 0)
        return false;
    EndTextEdit();
    CObjComm* hit = m_document->HitTestObject(m_currentFrame, Mapping().ClientToPage(client));
    if (!hit || hit->Class() != ObjectClass::Text)
        return false;
    auto* text = static_cast<CObjText*>(hit);
    retouch::ActiveTool = kActiveTextEditing;
    DeselectAll();
    letterel::ATR_TXT_2D attributes;
    sketchel::VECSHAPE shape;
    text->GetAttr(&attributes, &shape);
    return TextEditor().BeginEdit(client.x(), client.y(), attributes, shape, text, false);
}

void CPhotoView::RecordSelectionChange()
{
    if (m_undoKeeper)
        m_undoKeeper->KeepUndoStep(std::make_unique<CUndoModifyCmd>(m_document, this, m_currentFrame, m_selection));
}

} // namespace retouch
