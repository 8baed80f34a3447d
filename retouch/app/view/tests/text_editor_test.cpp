#include <retouchview/photo_view.h>
#include <retouchview/text_editor.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>
#include <retouchdoc/text_styles.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace letterel;
using namespace sketchel;
using namespace retouch;

namespace {

/// A one-frame page of `size` in edit mode, shown in a view of 800 × 600.
struct Page
{
    /// A page of one frame takes the size of its photo; a larger page has a second frame beside the first.
    explicit Page(QSize size = {800, 600})
    {
        retouch::LoadSettings();
        const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
        const COLORREF white = RGB(255, 255, 255);
        const int half = size.width() / 2;
        EXPECT_TRUE(document.Relayout(size, {{0, 0, half, size.height()}, {half, 0, size.width(), size.height()}},
                                      shapes, 2, kBackgroundSolid, &white));
        view.resize(800, 600);
        view.show();
        view.SwitchToEditMode();
        document.SetModifiedFlag(false);
    }

    ATR_TXT_2D Attributes(int size = 40) const
    {
        ATR_TXT_2D a;
        a.SetFontName(QStringLiteral("DejaVu Sans"));
        a.sizeX = a.sizeY = static_cast<int16_t>(size);
        return a;
    }

    CEditText2D& Editor() { return view.TextEditor(); }
    CObjText* Text(int index = 0) const
    {
        return static_cast<CObjText*>(document.Frame(0).objects[size_t(index)].get());
    }

    CPhotoDoc document;
    CPhotoView view{&document};
};

void Type(QWidget* editor, const QString& text)
{
    QTest::keyClicks(editor, text);
}

} // namespace

TEST(TextEditor, NewTextOpensTenCharactersWideCentredAndCommitsWithCrLf)
{
    Page page;
    CEditText2D& editor = page.Editor();
    ASSERT_TRUE(editor.BeginEdit(200, 100, page.Attributes(), retouch::DefaultTextShapeRecord(), nullptr, false));
    const QFontMetrics metrics(editor.font());
    const int w = 10 * metrics.averageCharWidth();
    const int h = metrics.height();
    EXPECT_EQ(editor.geometry(), QRect(200 - w / 2 - 5, 100 - h / 2 - 5, w + 10, h + 10));

    // A short word fits the first box; a long line grows it, and deleting shrinks it again.
    Type(&editor, QStringLiteral("ab"));
    EXPECT_EQ(editor.geometry().size(), QSize(w + 10, h + 10));
    Type(&editor, QStringLiteral("abcdefghijklmnopqrstu"));
    const int grown = editor.width();
    EXPECT_GT(grown, w + 10);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_LT(editor.width(), grown);
    EXPECT_GE(editor.width(), 3 * metrics.averageCharWidth() + 12);

    QTest::keyClick(&editor, Qt::Key_Tab);
    QTest::keyClick(&editor, Qt::Key_Return);
    Type(&editor, QStringLiteral("z"));
    EXPECT_EQ(editor.Text(), QStringLiteral("aba\r\nz"));
    CObjText* made = page.view.EndTextEdit();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_EQ(page.document.ObjectCount(), 1);
    EXPECT_EQ(made->m_text, QStringLiteral("aba\r\nz"));
    EXPECT_TRUE(page.document.IsModified());
    // The text's top left is where the box was.
    const QPoint corner = page.view.Mapping().ClientToPage(QPoint(200 - w / 2 - 5, 100 - h / 2 - 5));
    EXPECT_EQ(made->m_rect.topLeft(), corner);
}

TEST(TextEditor, LimitCountsCharactersAndLeavesLineBreaksFree)
{
    Page page;
    CEditText2D& editor = page.Editor();
    ASSERT_TRUE(editor.BeginEdit(300, 200, page.Attributes(12), retouch::DefaultTextShapeRecord(), nullptr, false));
    // 99 characters, one of them outside the basic plane, then line breaks and one more character.
    Type(&editor, QString(98, u'x'));
    QApplication::clipboard()->setText(QStringLiteral("😀写真"));
    editor.paste();
    EXPECT_EQ(CEditText2D::CountedLength(editor.toPlainText()), 100);
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Return);
    Type(&editor, QStringLiteral("y"));
    EXPECT_EQ(CEditText2D::CountedLength(editor.toPlainText()), 100);
    EXPECT_TRUE(editor.toPlainText().endsWith(QStringLiteral("😀写\n\n")));
    // An input method's text is cut to what is left.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("真実"));
    QApplication::sendEvent(&editor, &commit);
    EXPECT_TRUE(editor.toPlainText().endsWith(QStringLiteral("😀真")));
    EXPECT_EQ(CEditText2D::CountedLength(editor.toPlainText()), 100);
}

TEST(TextEditor, UndoRedoAndTypingAfterUndo)
{
    Page page;
    CEditText2D& editor = page.Editor();
    int told = 5;
    editor.onUndoStateChanged = [&](int state) { told = state; };
    ASSERT_TRUE(editor.BeginEdit(300, 200, page.Attributes(), retouch::DefaultTextShapeRecord(), nullptr, false));
    EXPECT_EQ(told, -1);
    Type(&editor, QStringLiteral("Hello"));
    EXPECT_EQ(told, 1);
    editor.Undo();
    EXPECT_EQ(editor.toPlainText(), QString());
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(editor.CanUndo());
    editor.Redo();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(told, 1);
    editor.Undo();
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), QString());
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Hello"))
        << QKeySequence(QKeySequence::Redo).toString().toStdString();
    editor.Undo();
    // Typing after an undo can be undone again.
    Type(&editor, QStringLiteral("Hi"));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(editor.CanUndo());
    page.view.EndTextEdit();
    EXPECT_EQ(told, -1);
}

TEST(TextEditor, ReEditingChangesTheObjectOrDeletesItWhenBlank)
{
    Page page;
    auto text = std::make_unique<CObjText>(Rect{100, 100, 120, 120});
    text->SetText(QStringLiteral("one\r\ntwo"));
    ATR_TXT_2D vertical = page.Attributes();
    vertical.orient = kTextVertical;
    text->SetAttr(vertical, retouch::DefaultTextShapeRecord());
    CObjText* object = text.get();
    page.document.AddObject(0, std::move(text));
    page.document.SetModifiedFlag(false);
    const QPoint topLeft = object->m_rect.topLeft();

    // A vertical text is typed in a horizontal box centred on it.
    const QPoint centre = page.view.Mapping().PageToClient(object->m_rect.normalized().center());
    ASSERT_TRUE(page.view.EditTextAt(centre));
    CEditText2D& editor = page.Editor();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_GT(editor.width(), editor.height() / 2);
    EXPECT_LE(std::abs(editor.geometry().center().x() - centre.x()), 2);

    // Only attributes changed: the page is modified all the same.
    ATR_TXT_2D red = vertical;
    red.fillColour = RGB(255, 0, 0);
    page.view.SetTextAttr(red, retouch::DefaultTextShapeRecord());
    EXPECT_EQ(page.view.EndTextEdit(), object);
    EXPECT_TRUE(page.document.IsModified());
    EXPECT_EQ(object->m_textAttributes.fillColour, RGB(255, 0, 0));
    EXPECT_EQ(object->m_rect.topLeft(), topLeft);

    // A text of one space stays; one of empty lines deletes the object.
    ASSERT_TRUE(page.view.EditTextAt(centre));
    editor.selectAll();
    Type(&editor, QStringLiteral(" "));
    EXPECT_EQ(page.view.EndTextEdit(), object);
    EXPECT_EQ(page.document.ObjectCount(), 1);
    const QPoint again = page.view.Mapping().PageToClient(object->m_rect.normalized().center());
    ASSERT_TRUE(page.view.EditTextAt(again));
    editor.selectAll();
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(page.view.EndTextEdit(), nullptr);
    EXPECT_EQ(page.document.ObjectCount(), 0);
}

TEST(TextEditor, StaysReadableAtTheFitZoomOfALargePhoto)
{
    // The fit zoom of one half of a page of 24 megapixels.
    Page page(QSize(6000, 4000));
    ASSERT_LT(page.view.Zoom(), 16);
    const ATR_TXT_2D attributes = page.Attributes(20);
    ASSERT_TRUE(page.Editor().BeginEdit(300, 200, attributes, retouch::DefaultTextShapeRecord(), nullptr, false));
    EXPECT_GE(QFontMetrics(page.Editor().font()).ascent(), 7);
    EXPECT_GE(page.Editor().font().pixelSize(), CEditText2D::kSmallestScreenHeight);
    Type(&page.Editor(), QStringLiteral("small"));
    CObjText* made = page.view.EndTextEdit();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_textAttributes.sizeY, 20);
}

TEST(TextEditor, DropsTakeTheShapeOrStyleAndOnlyAShapeResetsTheCurrentAttributes)
{
    Page page;
    retouch::AttributeSets& sets = retouch::Attributes();
    sets.defaultTextAttr = page.Attributes(30);
    sets.currentTextAttr = page.Attributes(50);
    ASSERT_TRUE(page.view.DropTextShape(QPoint(300, 300), 8));
    EXPECT_EQ(page.Editor().Shape().shape, kShapeCloudCallout);
    EXPECT_EQ(page.Editor().Attributes().sizeY, 50);
    Type(&page.Editor(), QStringLiteral("cloud"));
    page.view.EndTextEdit();
    EXPECT_EQ(sets.currentTextAttr.sizeY, 30);

    ATR_TXT_2D style = page.Attributes(60);
    VECSHAPE box = retouch::DefaultTextShapeRecord();
    box.shape = kShapeBox3D;
    sets.currentTextAttr = page.Attributes(50);
    ASSERT_TRUE(page.view.DropTextStyle(QPoint(300, 400), &style, &box));
    Type(&page.Editor(), QStringLiteral("box"));
    // A second drop ends the first text.
    ASSERT_TRUE(page.view.DropTextShape(QPoint(100, 100), 0));
    EXPECT_EQ(page.document.ObjectCount(), 2);
    EXPECT_EQ(page.Text(1)->m_shape.shape, kShapeBox3D);
    EXPECT_EQ(sets.currentTextAttr.sizeY, 50);
    EXPECT_FALSE(page.view.DropTextStyle(QPoint(100, 100), nullptr, nullptr));

    // In layout mode nothing is dropped.
    page.view.EndTextEdit();
    page.view.SwitchToLayoutMode();
    EXPECT_FALSE(page.view.DropTextShape(QPoint(100, 100), 1));
}
