// The main window's part in texts: the Text and Text Attributes tabs, the text property sheet, and the in-place
// editor's share of the Edit commands.

#include "main_frame.h"
#include "text_shape_pane.h"
#include "text_style_pane.h"

#include <retouchui/editing_panels.h>
#include <retouchui/icon_list.h>
#include <retouchui/text_property_sheet.h>

#include <retouchview/text_editor.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>
#include <retouchdoc/text_styles.h>

#include <uictrl/design_tab_ctrl.h>

#include <QVBoxLayout>

namespace retouch {

void CMainFrame::SetUpTextPanes()
{
    m_textPane = new CDlgPaneText(m_view);
    m_textStylePane = new CDlgPaneTextStyle(m_view, TextStyleFolder());
    for (auto [page, pane] :
         {std::pair<QWidget*, QWidget*>{m_editingBar->PageWidget(CDlgBarEditing::kText), m_textPane},
          std::pair<QWidget*, QWidget*>{m_editingBar->PageWidget(CDlgBarEditing::kTextAttributes), m_textStylePane}}) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pane);
    }
    connect(m_textPane, &CDlgPaneText::DetailsRequested, this, &CMainFrame::OnTextProperty);
    // The Text tab shows the target's attributes whenever it comes into view.
    connect(m_editingBar->Tabs(), &CDesignTabCtrl::currentChanged, this, [this] {
        if (m_textPane->isVisible())
            m_textPane->Refresh();
    });

    CEditText2D& editor = m_view->TextEditor();
    editor.onUndoStateChanged = [this](int state) {
        m_textEditUndoState = state;
        UpdateCommands();
    };
    editor.onEditEnding = [this] { DropUndoStep(); };
    editor.onTextAdded = [this](CObjText* text) {
        KeepUndoStep(std::make_unique<CUndoAddCmd>(&m_document, m_view, m_view->CurrentFrame(),
                                                   std::vector<const CObjComm*>{text}));
    };
}

bool CMainFrame::TextEditCommand(void (CPhotoView::*command)())
{
    if (!m_view->IsTextEditing())
        return false;
    CEditText2D& editor = m_view->TextEditor();
    if (command == &CPhotoView::OnEditCut)
        editor.cut();
    else if (command == &CPhotoView::OnEditCopy)
        editor.copy();
    else if (command == &CPhotoView::OnEditPaste)
        editor.paste();
    else if (command == &CPhotoView::OnEditDelete)
        editor.DeleteCommand();
    else if (command == &CPhotoView::OnEditSelectAll)
        editor.selectAll();
    editor.setFocus(Qt::OtherFocusReason);
    return true;
}

void CMainFrame::UpdateTextEditCommands()
{
    const CEditText2D& editor = m_view->TextEditor();
    m_cut->setEnabled(editor.CanCut());
    m_copy->setEnabled(editor.CanCut());
    m_paste->setEnabled(editor.CanPaste());
    m_delete->setEnabled(editor.CanDelete());
    m_selectAll->setEnabled(editor.CanSelectAll());
}

void CMainFrame::EndTextEditing()
{
    if (m_view && m_view->IsTextEditing()) {
        m_view->EndTextEdit();
        UpdateTitle();
        UpdateCommands();
    }
}

bool CMainFrame::TextEditUndo(bool redo)
{
    if (!m_view->IsTextEditing())
        return false;
    if (redo)
        m_view->TextEditor().Redo();
    else
        m_view->TextEditor().Undo();
    UpdateCommands();
    return true;
}

void CMainFrame::DropTextIcon(int kind, int index, QPoint client)
{
    if (kind == CWndIconLst::kDragTextShape) {
        m_view->DropTextShape(client, index);
    } else {
        letterel::ATR_TXT_2D attributes;
        sketchel::VECSHAPE shape = DefaultTextShapeRecord();
        const bool chosen = m_textStylePane->GetStyle(&attributes, &shape);
        m_view->DropTextStyle(client, chosen ? &attributes : nullptr, chosen ? &shape : nullptr);
    }
    UpdateTitle();
    UpdateCommands();
}

void CMainFrame::OnTextProperty()
{
    if (m_view->CurrentFrame() < 0)
        return;
    letterel::ATR_TXT_2D attributes;
    sketchel::VECSHAPE shape = DefaultTextShapeRecord();
    m_view->GetTextAttr(&attributes, &shape);
    CDlgText2DProperty sheet(attributes, shape, TextureFolder(), this);
    sheet.SetView(m_view);
    if (sheet.exec() != QDialog::Accepted)
        return;
    m_view->SetTextAttr(sheet.TextPage().m_attr, sheet.ShapePage().m_shape);
    if (m_textPane->isVisible())
        m_textPane->Refresh();
    UpdateTitle();
    UpdateCommands();
}

} // namespace retouch
