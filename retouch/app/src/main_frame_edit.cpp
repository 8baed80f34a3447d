// The main window's editing commands on drawn objects, and the files that a file manager drops on the page.

#include "main_frame.h"

#include <retouchui/drawing_property_dialog.h>

#include <retouchdoc/object_clipboard.h>
#include <retouchdoc/settings.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <algorithm>

namespace retouch {

void CMainFrame::BuildEditCommands(QMenu* edit)
{
    edit->addSeparator();
    const auto command = [&](const QString& text, void (CPhotoView::*run)(), QList<QKeySequence> keys) {
        QAction* action = edit->addAction(text, this, [this, run] {
            if (!TextEditCommand(run))
                (m_view->*run)();
            UpdateTitle();
            UpdateCommands();
        });
        action->setShortcuts(keys);
        return action;
    };
    m_cut = command(tr("Cu&t"), &CPhotoView::OnEditCut,
                    {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    m_copy = command(tr("&Copy"), &CPhotoView::OnEditCopy,
                     {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    m_paste = command(tr("&Paste"), &CPhotoView::OnEditPaste,
                      {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    m_delete = command(tr("&Delete"), &CPhotoView::OnEditDelete, {QKeySequence(Qt::Key_Delete)});
    edit->addSeparator();
    m_selectAll = command(tr("Select &All"), &CPhotoView::OnEditSelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)});

    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        m_clipboardObjects = ClipboardHoldsObjects();
        connect(clipboard, &QClipboard::dataChanged, this, [this] {
            m_clipboardObjects = ClipboardHoldsObjects();
            UpdateCommands();
        });
    }
    connect(m_view, &CPhotoView::SelectionChanged, this, &CMainFrame::UpdateCommands);
}

void CMainFrame::BuildObjectMenu()
{
    QMenu* object = AddMenu(tr("&Object"));
    object->addAction(tr("&Text Property..."), this, &CMainFrame::OnTextProperty);
    m_drawingProperty = object->addAction(tr("&Drawing Property..."), this, &CMainFrame::OnDrawingProperty);
    object->addSeparator();
    using Stacking = CPhotoView::Stacking;
    for (const auto& [text, where] :
         {std::pair{tr("Send to &Front"), Stacking::ToFront}, std::pair{tr("Send to &Back"), Stacking::ToBack},
          std::pair{tr("Send F&orward"), Stacking::Forward}, std::pair{tr("Send Back&ward"), Stacking::Backward}}) {
        m_stacking.push_back(object->addAction(text, this, [this, where] {
            m_view->Arrange(where);
            UpdateCommands();
        }));
    }
    connect(object, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
}

void CMainFrame::OnDrawingProperty()
{
    if (m_view->CurrentFrame() < 0)
        return;
    sketchel::SHPATR attributes;
    int kind = CDlgDrawProp::kKindLine;
    m_view->GetDrawAttr(&attributes, &kind);
    // A line has no inside to fill; the attributes for new objects serve every kind.
    const auto& selection = m_view->Selection();
    const bool shapeSelected = std::any_of(selection.begin(), selection.end(), [](const CObjComm* object) {
        return object->Class() == ObjectClass::Line || object->Class() == ObjectClass::Rect ||
               object->Class() == ObjectClass::Circle;
    });
    CDlgDrawProp dialog(&attributes, true, true, !(shapeSelected && kind == CDlgDrawProp::kKindLine), kind, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.GetAttr(attributes);
    m_view->SetDrawAttr(attributes, -1, 0);
    UpdateTitle();
    UpdateCommands();
}

void CMainFrame::DropFiles(const QList<QUrl>& files, QPoint client)
{
    if (files.isEmpty())
        return;
    raise();
    activateWindow();
    // Only the first file counts.
    const QString path = files.front().isLocalFile() ? files.front().toLocalFile() : files.front().toString();
    if (path.isEmpty())
        return;
    if (files.front().isLocalFile() && IsSupportedImage(path)) {
        if (m_view->DropPhoto(client, path)) {
            if (HasExtension(m_document.GetPathName(), QStringLiteral("qrt"))) {
                m_document.SetModifiedFlag();
            } else {
                m_document.SetPathName(path);
                m_document.SetTitle(QFileInfo(path).completeBaseName());
                AddRecentFile(path);
            }
        }
    } else if (files.front().isLocalFile() && HasExtension(path, QStringLiteral("qrt"))) {
        if (SaveModified())
            OpenDocumentFile(path);
    } else {
        ShowMessage(tr("The specified file %1 cannot be identified as a supported type.").arg(path));
    }
    UpdateTitle();
    UpdateCommands();
    m_view->setFocus();
}

} // namespace retouch
