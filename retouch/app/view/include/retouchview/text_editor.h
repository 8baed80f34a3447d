#pragma once

// The in-place text editor: a borderless-looking multi-line edit box over the page, in the text's own font at the
// view's zoom, that grows with what the user types and never wraps. When the editing ends the text becomes a new
// text object of the current frame or replaces the text of the object that was re-opened. The photo view owns one;
// its box exists only while a text is being edited. For the user-interface thread.

#include <letterel/text_attributes.h>
#include <sketchel/shape_attributes.h>

#include <platform/rect.h>

#include <QFont>
#include <QPlainTextEdit>

#include <functional>

namespace retouch {

class CObjText;
class CPhotoView;

class CEditText2D : public QPlainTextEdit
{
    Q_OBJECT

public:
    /// The most characters of a text, line breaks not counted.
    static constexpr int kTextLimit = 100;
    /// The smallest font height of the box, in screen pixels, however far the view is zoomed out.
    static constexpr int kSmallestScreenHeight = 10;

    explicit CEditText2D(CPhotoView* view);
    ~CEditText2D() override;

    /// Opens the box at the client point (x, y) for a new text (`object` null) or over `object`; `resetAfter` makes
    /// the commit of a new text reset the current text attributes to the defaults. False when it could not open.
    bool BeginEdit(int x, int y, const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape,
                   CObjText* object, bool resetAfter);
    /// Closes the box and commits: the object that was changed or made, or null for a blank text.
    CObjText* EndEdit();
    bool IsEditing() const { return m_open; }

    /// The text pane's and the property sheet's change of the attributes being typed with.
    void ApplyAttr(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape);
    void FitToText();

    const letterel::ATR_TXT_2D& Attributes() const { return m_textAttributes; }
    const sketchel::VECSHAPE& Shape() const { return m_shape; }
    CObjText* EditedObject() const { return m_object; }
    /// The text with CR LF line breaks, as text objects keep it.
    QString Text() const;

    // Edit commands while the box is open.
    bool CanCut() const { return textCursor().hasSelection(); }
    bool CanPaste() const;
    bool CanSelectAll() const { return !document()->isEmpty(); }
    bool CanDelete() const { return !document()->isEmpty(); }
    /// −1 nothing to undo, 1 the last change can be undone, 0 it was undone and can be redone.
    int UndoState() const;
    bool CanUndo() const { return UndoState() == 1; }
    bool CanRedo() const { return UndoState() == 0; }
    void Undo();
    void Redo();
    void DeleteCommand();

    /// Told whenever the undo state may have changed, with the new state.
    std::function<void(int state)> onUndoStateChanged;
    /// Told when the editing ends, before the commit, so that the main window drops its kept step.
    std::function<void()> onEditEnding;
    /// Told when a new text was made, so that its add step can be kept.
    std::function<void(CObjText* object)> onTextAdded;

    /// The number of characters of `text` that count toward the limit: every character but the line breaks.
    static int CountedLength(const QString& text);
    static bool IsBlankText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// How many more characters the limit leaves when the selection is replaced.
    int Room() const;
    void PrepFonts();
    void SetAlignment();
    void TellUndoState();
    void OnUserChange();

    CPhotoView* m_view;
    letterel::ATR_TXT_2D m_textAttributes;
    letterel::ATR_TXT_2D m_startAttributes;
    sketchel::VECSHAPE m_shape;
    sketchel::VECSHAPE m_shapeBegin;
    CObjText* m_object = nullptr;
    bool m_resetAfter = false;
    QFont m_font;
    Rect m_initialRect;
    bool m_grown = false;
    int m_undoState = 1;
    bool m_open = false;
    bool m_settingText = false;
};

} // namespace retouch
