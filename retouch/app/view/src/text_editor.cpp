#include "retouchview/text_editor.h"

#include "retouchview/photo_view.h"

#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>

#include <letterel/text_2d.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace retouch {

namespace {

/// The box's text keeps this distance from its border.
constexpr int kInset = 4;

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

/// The length in UTF-16 units of the character at `at`: 2 for a surrogate pair.
qsizetype CharacterLength(const QString& text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

/// The first `count` counted characters of `text`, line breaks kept.
QString LeftCounted(const QString& text, int count)
{
    int counted = 0;
    for (qsizetype at = 0; at < text.size(); at += CharacterLength(text, at)) {
        if (IsLineBreak(text[at]))
            continue;
        if (counted == count)
            return text.left(at);
        ++counted;
    }
    return text;
}

} // namespace

CEditText2D::CEditText2D(CPhotoView* view) : QPlainTextEdit(view->viewport()), m_view(view)
{
    setObjectName(QStringLiteral("TextEditor"));
    hide();
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setTabChangesFocus(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    document()->setDocumentMargin(kInset - 1);
    m_shape = retouch::DefaultTextShapeRecord();
    connect(document(), &QTextDocument::contentsChanged, this, &CEditText2D::OnUserChange);
}

CEditText2D::~CEditText2D() = default;

int CEditText2D::CountedLength(const QString& text)
{
    int counted = 0;
    for (qsizetype at = 0; at < text.size(); at += CharacterLength(text, at)) {
        if (!IsLineBreak(text[at]))
            ++counted;
    }
    return counted;
}

bool CEditText2D::IsBlankText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), IsLineBreak);
}

QString CEditText2D::Text() const
{
    QString text = toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

bool CEditText2D::CanPaste() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void CEditText2D::PrepFonts()
{
    letterel::ATR_TXT_2D scaled = m_textAttributes;
    scaled.Scale(m_view->Mapping().Zoom());
    letterel::CText2D::PrepFont(&m_font, scaled);
    // However far out the view is zoomed, the text being typed stays readable; the stored size does not change.
    if (m_font.pixelSize() < kSmallestScreenHeight)
        m_font.setPixelSize(kSmallestScreenHeight);
    setFont(m_font);
    document()->setDefaultFont(m_font);
}

void CEditText2D::SetAlignment()
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(m_textAttributes.IsAlignCenter()  ? Qt::AlignHCenter
                        : m_textAttributes.IsAlignRight() ? Qt::AlignRight
                                                          : Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
}

bool CEditText2D::BeginEdit(int x, int y, const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape,
                            CObjText* object, bool resetAfter)
{
    m_object = object;
    m_resetAfter = resetAfter;
    m_textAttributes = attributes;
    m_startAttributes = attributes;
    m_shape = shape;
    m_shapeBegin = shape;
    PrepFonts();
    SetAlignment();

    const QFontMetrics metrics(m_font);
    const PageMapping view = m_view->Mapping();
    Rect box;
    if (object) {
        if (!object->m_textAttributes.IsVertText()) {
            box = view.PageToClientRect(object->m_rect.normalized());
        } else {
            // A vertical text is typed in a horizontal box centred on the object.
            letterel::ATR_TXT_2D horizontal = m_textAttributes;
            horizontal.orient = letterel::kTextHorizontal;
            const QSize size = object->MeasureBody(horizontal);
            const Rect r = object->m_rect.normalized();
            const int cx = (r.left + r.right) / 2;
            const int cy = (r.top + r.bottom) / 2;
            const int w = size.width() + 10;
            const int h = size.height() + 10;
            box = view.PageToClientRect(Rect{cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h});
        }
        const QRect client = m_view->viewport()->rect();
        if (box.left < client.left())
            box = box.translated(client.left() - box.left, 0);
        else if (box.right > client.right() + 1)
            box = box.translated(client.right() + 1 - box.right, 0);
        m_view->SetSkippedObject(object);
        m_view->InvalidateObject(object);
    } else {
        const int width = 10 * metrics.averageCharWidth();
        const int height = metrics.height();
        box = Rect{x - width / 2, y - height / 2, x - width / 2 + width, y - height / 2 + height}.inflated(5, 5);
    }

    m_settingText = true;
    if (object) {
        QString text = object->m_text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        setPlainText(LeftCounted(text, kTextLimit));
    } else {
        clear();
    }
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    m_settingText = false;

    m_grown = false;
    m_initialRect = box;
    setGeometry(box.toQRect());
    m_open = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    moveCursor(QTextCursor::End);
    m_undoState = 1;
    TellUndoState();
    FitToText();
    return true;
}

CObjText* CEditText2D::EndEdit()
{
    if (!m_open)
        return nullptr;
    if (onEditEnding)
        onEditEnding();
    CPhotoDoc* document = m_view->Document();
    const bool changedAttributes = m_object && (m_textAttributes != m_startAttributes || !(m_shape == m_shapeBegin));
    if (this->document()->isModified() || changedAttributes)
        document->SetModifiedFlag(true);

    const QString text = Text();
    const QPoint topLeft = geometry().topLeft();
    m_open = false;
    hide();
    m_view->SetSkippedObject(nullptr);
    const int frame = m_view->CurrentFrame();
    CObjText* result = nullptr;

    if (IsBlankText(text)) {
        if (m_object && frame >= 0) {
            m_view->InvalidateObject(m_object);
            m_view->Document()->RemoveObject(frame, m_object);
        }
    } else if (m_object) {
        m_object->SetText(text);
        m_object->SetAttr(m_textAttributes, m_shape);
        m_view->InvalidateObject(m_object);
        result = m_object;
    } else if (frame >= 0) {
        const QPoint page = m_view->Mapping().ClientToPage(topLeft);
        auto made = std::make_unique<CObjText>(Rect{page.x(), page.y(), page.x() + 20, page.y() + 20});
        made->SetText(text);
        made->SetAttr(m_textAttributes, m_shape);
        result = made.get();
        document->AddObject(frame, std::move(made));
        document->SetModifiedFlag(true);
        m_view->InvalidateObject(result);
        if (onTextAdded)
            onTextAdded(result);
        if (m_resetAfter) {
            retouch::AttributeSets& sets = retouch::Attributes();
            sets.currentTextAttr = sets.defaultTextAttr;
            sets.currentTextShape = sets.defaultTextShape;
        }
    }
    m_object = nullptr;
    m_settingText = true;
    clear();
    m_settingText = false;
    m_undoState = 1;
    if (onUndoStateChanged)
        onUndoStateChanged(-1);
    m_view->setFocus(Qt::OtherFocusReason);
    return result;
}

void CEditText2D::ApplyAttr(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape)
{
    const bool align = attributes.align != m_textAttributes.align;
    const bool face = attributes.FontName() != m_textAttributes.FontName() ||
                      attributes.sizeX != m_textAttributes.sizeX || attributes.sizeY != m_textAttributes.sizeY ||
                      attributes.bold != m_textAttributes.bold || attributes.italic != m_textAttributes.italic;
    m_textAttributes = attributes;
    m_shape = shape;
    if (align)
        SetAlignment();
    if (face)
        PrepFonts();
    if (align || face) {
        m_grown = true;
        FitToText();
    }
}

void CEditText2D::FitToText()
{
    if (!m_open)
        return;
    const QStringList lines = toPlainText().split(u'\n');
    const QFontMetrics metrics(m_font);
    int width = 3 * metrics.averageCharWidth();
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int lineHeight = std::max(metrics.height() + 2, metrics.lineSpacing());
    const int height = std::max(lineHeight * int(lines.size()) - 2, metrics.height());
    const int w = width + 12;
    const int h = height + 10;
    if (!m_grown && w <= m_initialRect.width() && h <= m_initialRect.height())
        return;
    resize(w, h);
    m_grown = true;
    // Nothing of the text may scroll out of the box: the box is the text.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

int CEditText2D::Room() const
{
    return kTextLimit - (CountedLength(toPlainText()) - CountedLength(textCursor().selectedText()));
}

int CEditText2D::UndoState() const
{
    if (!m_open)
        return -1;
    if (m_undoState == 1)
        return document()->isUndoAvailable() ? 1 : -1;
    return document()->isRedoAvailable() ? 0 : -1;
}

void CEditText2D::TellUndoState()
{
    if (onUndoStateChanged)
        onUndoStateChanged(UndoState());
}

void CEditText2D::OnUserChange()
{
    if (m_settingText || !m_open)
        return;
    // A change by the user can be undone again, also after an undo.
    m_undoState = 1;
    FitToText();
    TellUndoState();
}

void CEditText2D::Undo()
{
    if (!CanUndo())
        return;
    m_settingText = true;
    document()->undo();
    m_settingText = false;
    m_undoState = 0;
    FitToText();
    TellUndoState();
    setFocus(Qt::OtherFocusReason);
}

void CEditText2D::Redo()
{
    if (!CanRedo())
        return;
    m_settingText = true;
    document()->redo();
    m_settingText = false;
    m_undoState = 1;
    FitToText();
    TellUndoState();
    setFocus(Qt::OtherFocusReason);
}

void CEditText2D::DeleteCommand()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    keyPressEvent(&press);
}

void CEditText2D::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return;
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        Redo();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    const QString typed = event->text();
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!lineBreak && !typed.isEmpty() && typed.front().isPrint() && CountedLength(typed) > Room())
        return;
    if (lineBreak) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CEditText2D::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty()) {
        const int room = std::max(Room(), 0);
        if (CountedLength(commit) > room) {
            QInputMethodEvent cut(event->preeditString(), event->attributes());
            cut.setCommitString(LeftCounted(commit, room), event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&cut);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CEditText2D::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.remove(u'\t');
    insertPlainText(LeftCounted(text, std::max(Room(), 0)));
}

} // namespace retouch
