#include <retouchview/photo_view.h>
#include <retouchview/undo_commands.h>

#include <retouchdoc/object_clipboard.h>
#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>

#include <support/pictures.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstddef>

#include <gtest/gtest.h>

using namespace basisel;
using namespace letterel;
using namespace sketchel;
using namespace retouch;

namespace {

/// A main window that keeps the one step, records the stacking steps the document asks for, and keeps what it was
/// told.
class EditingHost : public DocumentHost, public UndoKeeper
{
public:
    CPhotoDoc* document = nullptr;
    CPhotoView* view = nullptr;
    std::unique_ptr<CUndoCmd> step;
    QStringList told;

    bool AskOkCancel(const QString&) override { return true; }
    Choice AskYesNoCancel(const QString&) override { return Choice::No; }
    void ShowMessage(const QString& text) override { told << text; }
    bool ChooseLayout(LAYOUTDEF&, const QString&) override { return false; }
    bool SaveAs() override { return false; }
    void RecordStackingOrder(int frame, const CObjComm* object, const std::vector<const CObjComm*>& order) override
    {
        KeepUndoStep(std::make_unique<CUndoOrderCmd>(document, view, frame, object, order));
    }
    void SwitchToEditMode() override {}
    void SwitchToLayoutMode() override {}
    std::optional<QString> TemplateDocumentName() const override { return QString(); }
    bool HasActiveDocument() const override { return true; }
    void ResetTool() override {}
    void ShowBusy(bool) override {}
    void ContentsDeleted() override { DropUndoStep(); }

    void KeepUndoStep(std::unique_ptr<CUndoCmd> next) override { step = std::move(next); }
    void DropUndoStep() override { step.reset(); }
    /// Undo or Redo.
    bool Run()
    {
        step = step ? step->Execute() : nullptr;
        return step != nullptr;
    }
};

/// Two frames side by side on a page of 400 × 200, each with a photo; the view edits the first.
struct Editor
{
    CPhotoDoc document;
    EditingHost host;
    CPhotoView view{&document};

    Editor()
    {
        host.document = &document;
        host.view = &view;
        document.SetHost(&host);
        document.OnNewDocument(NewPage::Fresh);
        view.SetUndoKeeper(&host);
        const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
        const COLORREF slate = RGB(0x2C, 0x57, 0x67);
        EXPECT_TRUE(document.Relayout({400, 200}, {{10, 10, 190, 190}, {210, 10, 390, 190}}, shapes, 2,
                                      kBackgroundSolid, &slate));
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_TRUE(document.SetPhoto(frame, support::SavePicture(QStringLiteral("frame%1.png").arg(frame),
                                                                      support::PhotoLikePicture({180, 180}, frame))));
        }
        view.resize(640, 480);
        view.show();
        Edit(0);
    }

    void Edit(int frame)
    {
        view.SwitchToLayoutMode();
        view.SetHighlightedFrame(frame);
        view.SwitchToEditMode();
    }

    /// A shape with a wide line and a half-opaque fill in `colour`, added on top of the edited frame.
    template <class Shape>
    CObjComm* Add(const Rect& r, COLORREF colour)
    {
        auto shape = std::make_unique<Shape>(r);
        shape->m_shapeAttributes.lineWidth = 4;
        shape->m_shapeAttributes.lineColour = colour;
        shape->m_shapeAttributes.fillColour = colour;
        shape->m_shapeAttributes.fillOpacity = 50;
        CObjComm* made = shape.get();
        document.AddObject(view.CurrentFrame(), std::move(shape));
        return made;
    }

    std::vector<CObjComm*> Objects(int frame) const
    {
        std::vector<CObjComm*> objects;
        for (const auto& object : document.Frame(frame).objects)
            objects.push_back(object.get());
        return objects;
    }

    /// The whole page as an export renders it.
    QByteArray Page() const
    {
        CDib24 image;
        EXPECT_TRUE(document.RenderPage(&image));
        return QByteArray(reinterpret_cast<const char*>(image.GetDibBits()), image.GetBitsLen());
    }
};

void PutOnClipboard(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kRetouchClipboardFormat), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

TEST(EditCommands, DeletedObjectsComeBackToTheirPlacesSelected)
{
    Editor editor;
    CObjComm* a = editor.Add<CObjRect>({20, 20, 120, 100}, RGB(255, 0, 0));
    CObjComm* b = editor.Add<CObjLine>({170, 180, 30, 40}, RGB(0, 0, 255));
    CObjComm* c = editor.Add<CObjCircle>({60, 60, 160, 140}, RGB(0, 255, 0));
    CObjComm* d = editor.Add<CObjRect>({40, 120, 90, 170}, RGB(255, 255, 0));
    const QByteArray before = editor.Page();
    const std::vector<CObjComm*> all{a, b, c, d};

    // Delete takes the top and a lower object; Cut a third.
    editor.view.Select(d);
    editor.view.Select(b);
    ASSERT_TRUE(editor.view.HasEditableSelection());
    editor.view.OnEditDelete();
    EXPECT_EQ(editor.Objects(0), (std::vector{a, c}));
    EXPECT_TRUE(editor.view.Selection().empty());
    const QByteArray deleted = editor.Page();
    EXPECT_NE(deleted, before);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Objects(0), all);
    EXPECT_EQ(editor.view.Selection(), (std::vector{b, d}));
    EXPECT_EQ(editor.Page(), before);
    EXPECT_FALSE(editor.host.step->IsUndo());
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), deleted);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Objects(0), all);

    editor.view.DeselectAll();
    editor.view.Select(a);
    editor.view.OnEditCut();
    EXPECT_TRUE(ClipboardHoldsObjects());
    EXPECT_EQ(editor.Objects(0), (std::vector{b, c, d}));
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), before);

    // A step whose frame is no longer being edited changes nothing and goes.
    ASSERT_TRUE(editor.host.Run());
    editor.Edit(1);
    EXPECT_FALSE(editor.host.Run());
    editor.Edit(0);
    EXPECT_EQ(editor.Objects(0), (std::vector{b, c, d}));

    // A new step replaces a delete step, whose objects then go for good.
    editor.view.Select(c);
    editor.view.OnEditDelete();
    editor.view.Select(b);
    editor.view.OnEditCopy();
    editor.view.OnEditPaste();
    EXPECT_EQ(editor.Objects(0).size(), 3u);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Objects(0), (std::vector{b, d}));
}

TEST(EditCommands, CopiesPasteIntoAnotherFrameInTheMiddleOfTheView)
{
    Editor editor;
    CObjComm* box = editor.Add<CObjRect>({20, 30, 60, 60}, RGB(255, 0, 0));
    CObjComm* line = editor.Add<CObjLine>({120, 50, 100, 10}, RGB(0, 0, 255));
    editor.view.OnEditSelectAll();
    EXPECT_EQ(editor.view.Selection(), (std::vector{box, line}));
    editor.view.OnEditCopy();
    ASSERT_TRUE(editor.view.CanPaste());

    editor.Edit(1);
    editor.view.SetZoomCommand(200);
    const QByteArray before = editor.Page();
    editor.view.OnEditPaste();
    const std::vector<CObjComm*> pasted = editor.Objects(1);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(editor.view.Selection(), pasted);
    EXPECT_EQ(pasted[0]->m_rect.size(), QSize(40, 30));
    // The group (20, 10, 120, 60) is moved to the middle of what the window shows of the frame.
    const Rect visible = editor.view.Mapping().ClientToPageRect(Rect::FromQRect(editor.view.viewport()->rect()));
    const QPoint middle((visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2);
    const QPoint shift = middle - QPoint(70, 35);
    EXPECT_EQ(pasted[0]->m_rect, (Rect{20, 30, 60, 60}.translated(shift.x(), shift.y())));
    EXPECT_EQ(pasted[1]->m_rect, (Rect{120, 50, 100, 10}.translated(shift.x(), shift.y())));
    EXPECT_TRUE(editor.document.GetFrameRect(1).contains(middle));
    const QByteArray withPaste = editor.Page();
    EXPECT_NE(withPaste, before);

    ASSERT_TRUE(editor.host.Run());
    EXPECT_TRUE(editor.Objects(1).empty());
    EXPECT_EQ(editor.Page(), before);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), withPaste);

    // A leftward line alone lands in the middle too, not beside the page.
    editor.view.DeselectAll();
    editor.view.Select(pasted[1]);
    editor.view.OnEditCopy();
    editor.Edit(0);
    editor.view.FitWindow();
    editor.view.OnEditPaste();
    const Rect frame0 = editor.view.Mapping().ClientToPageRect(Rect::FromQRect(editor.view.viewport()->rect()));
    EXPECT_EQ(editor.Objects(0).back()->m_rect.normalized().center(),
              QPoint((frame0.left + frame0.right) / 2, (frame0.top + frame0.bottom) / 2));
}

TEST(EditCommands, APasteNeedsRoomForTheObjectsReallyThereAndSoundData)
{
    Editor editor;
    for (int i = 0; i < 98; ++i)
        editor.Add<CObjRect>({20 + i, 20, 60 + i, 60}, RGB(255, 0, 0));
    editor.Edit(1);
    const CObjRect r(Rect{0, 0, 30, 30});
    const auto clipboardWith = [&](int objects, int32_t head) {
        std::vector<const CObjComm*> list(size_t(objects), &r);
        QByteArray bytes = StoreClipboardObjects(list);
        bytes.replace(0, 4, QByteArray(reinterpret_cast<const char*>(&head), 4));
        PutOnClipboard(bytes);
    };
    const QString tooMany = QStringLiteral("Too many objects. Maximum number of objects is 100.");
    const QString general = QStringLiteral("General error.");
    const QByteArray before = editor.Page();

    clipboardWith(3, 3);
    editor.view.OnEditPaste();
    // A head that claims fewer objects than the list holds does not get them past the limit.
    clipboardWith(3, 1);
    editor.view.OnEditPaste();
    PutOnClipboard(StoreClipboardObjects({&r}).chopped(3));
    editor.view.OnEditPaste();
    QByteArray foreign = StoreClipboardObjects({&r});
    foreign.replace(foreign.indexOf("CObjRect"), 8, "CWndMain");
    PutOnClipboard(foreign);
    editor.view.OnEditPaste();
    // Sound on its own, but too wide to be centred on the page and still be stored.
    const CObjRect huge(Rect{-(1 << 20) + 2, 0, (1 << 20) - 2, 30});
    PutOnClipboard(StoreClipboardObjects({&huge}));
    editor.view.OnEditPaste();
    QGuiApplication::clipboard()->setText(QStringLiteral("only text"));
    EXPECT_FALSE(editor.view.CanPaste());
    editor.view.OnEditPaste();
    EXPECT_EQ(editor.host.told, (QStringList{tooMany, tooMany, general, general, general, general}));
    EXPECT_EQ(editor.document.ObjectCount(), 98);
    EXPECT_EQ(editor.Page(), before);
    EXPECT_FALSE(editor.host.step);

    clipboardWith(2, 5);
    editor.view.OnEditPaste();
    EXPECT_EQ(editor.document.ObjectCount(), 100);
    EXPECT_EQ(editor.host.told.size(), 6);
}

TEST(EditCommands, EachStackingCommandIsUndoneToTheSamePage)
{
    using Stacking = CPhotoView::Stacking;
    const struct
    {
        Stacking where;
        std::vector<int> order;
    } cases[] = {
        {Stacking::ToFront, {0, 2, 1}},
        {Stacking::ToBack, {1, 0, 2}},
        {Stacking::Forward, {0, 2, 1}},
        {Stacking::Backward, {1, 0, 2}},
    };
    for (const auto& c : cases) {
        Editor editor;
        const std::vector<CObjComm*> made{editor.Add<CObjRect>({20, 20, 120, 120}, RGB(255, 0, 0)),
                                          editor.Add<CObjCircle>({50, 50, 150, 150}, RGB(0, 0, 255)),
                                          editor.Add<CObjRect>({80, 30, 170, 100}, RGB(0, 255, 0))};
        const QByteArray before = editor.Page();
        editor.view.Select(made[1]);
        editor.view.Select(made[2]);
        EXPECT_FALSE(editor.view.CanArrange());
        editor.view.DeselectAll();
        editor.view.Select(made[1]);
        ASSERT_TRUE(editor.view.CanArrange());
        editor.view.Arrange(c.where);
        std::vector<CObjComm*> expected;
        for (const int i : c.order)
            expected.push_back(made[size_t(i)]);
        EXPECT_EQ(editor.Objects(0), expected);
        const QByteArray after = editor.Page();
        EXPECT_NE(after, before);
        ASSERT_TRUE(editor.host.Run());
        EXPECT_EQ(editor.Objects(0), made);
        EXPECT_EQ(editor.Page(), before);
        ASSERT_TRUE(editor.host.Run());
        EXPECT_EQ(editor.Page(), after);
    }
}

TEST(EditCommands, DrawingAttributesGoToTheSelectedShapesInAStepThatCoversAll)
{
    Editor editor;
    CObjComm* box = editor.Add<CObjRect>({20, 20, 120, 120}, RGB(255, 0, 0));
    auto words = std::make_unique<CObjText>(Rect{30, 130, 40, 140});
    words->SetText(QStringLiteral("Sea"));
    CObjText* text = words.get();
    editor.document.AddObject(0, std::move(words));
    const ATR_TXT_2D textBefore = text->m_textAttributes;
    const QByteArray before = editor.Page();

    SHPATR shown;
    int kind = -1;
    editor.view.GetDrawAttr(&shown, &kind);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(shown, retouch::Attributes().currentDrawAttr);
    editor.view.Select(text);
    editor.view.Select(box);
    editor.view.GetDrawAttr(&shown, &kind);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(shown, static_cast<CObjRect*>(box)->m_shapeAttributes);

    SHPATR blue = shown;
    blue.fillColour = RGB(0, 0, 255);
    blue.fillOpacity = 90;
    editor.view.SetDrawAttr(blue, -1, 0);
    EXPECT_EQ(static_cast<CObjRect*>(box)->m_shapeAttributes, blue);
    EXPECT_EQ(text->m_textAttributes, textBefore);
    const QByteArray restyled = editor.Page();
    EXPECT_NE(restyled, before);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), before);
    EXPECT_EQ(editor.view.Selection().size(), 2u);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), restyled);

    // One field, as the drawing pane changes it: only that field moves, here and for new objects.
    SHPATR wide;
    wide.lineWidth = 12;
    editor.view.SetDrawAttr(wide, int(offsetof(SHPATR, lineWidth)), int(sizeof wide.lineWidth));
    SHPATR expected = blue;
    expected.lineWidth = 12;
    EXPECT_EQ(static_cast<CObjRect*>(box)->m_shapeAttributes, expected);
    editor.view.DeselectAll();
    const SHPATR fresh = retouch::Attributes().currentDrawAttr;
    editor.view.SetDrawAttr(wide, int(offsetof(SHPATR, lineWidth)), int(sizeof wide.lineWidth));
    SHPATR current = fresh;
    current.lineWidth = 12;
    EXPECT_EQ(retouch::Attributes().currentDrawAttr, current);
    EXPECT_EQ(static_cast<CObjRect*>(box)->m_shapeAttributes, expected);
    retouch::Attributes().currentDrawAttr = fresh;
}

TEST(EditCommands, TextAttributesGoToTheSelectedTextsInAStepThatCanBeUndone)
{
    Editor editor;
    const auto addText = [&](const Rect& r, const QString& words) {
        auto text = std::make_unique<CObjText>(r);
        text->SetText(words);
        CObjText* made = text.get();
        editor.document.AddObject(0, std::move(text));
        return made;
    };
    CObjText* first = addText({20, 20, 30, 30}, QStringLiteral("Sea"));
    CObjText* second = addText({20, 100, 30, 110}, QStringLiteral("Sky"));
    CObjComm* box = editor.Add<CObjRect>({100, 20, 170, 90}, RGB(255, 0, 0));
    const QByteArray before = editor.Page();
    const SHPATR boxAttributes = static_cast<CObjRect*>(box)->m_shapeAttributes;

    ATR_TXT_2D attributes;
    VECSHAPE shape;
    editor.view.GetTextAttr(&attributes, &shape);
    EXPECT_EQ(attributes, retouch::Attributes().currentTextAttr);
    editor.view.Select(box);
    editor.view.Select(second);
    editor.view.Select(first);
    editor.view.GetTextAttr(&attributes, &shape);
    EXPECT_EQ(attributes, second->m_textAttributes);

    // A filled background shape for both texts; the rectangle keeps its own attributes.
    shape.shape = 30;
    shape.attributes.fillColour = RGB(255, 255, 0);
    shape.attributes.fillOpacity = 80;
    editor.view.SetTextAttr(attributes, shape);
    EXPECT_EQ(first->m_shape, shape);
    EXPECT_EQ(second->m_shape, shape);
    EXPECT_EQ(static_cast<CObjRect*>(box)->m_shapeAttributes, boxAttributes);
    const QByteArray styled = editor.Page();
    EXPECT_NE(styled, before);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), before);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), styled);

    // One group of fields, as the text shape pane changes it.
    VECSHAPE blue = shape;
    blue.attributes.fillColour = RGB(0, 0, 255);
    blue.shape = 50;
    editor.view.SetSelTextAttrField(nullptr, &blue, CObjText::kPartShapeFill);
    EXPECT_EQ(first->m_shape.attributes.fillColour, RGB(0, 0, 255));
    EXPECT_EQ(first->m_shape.shape, 30);
    ASSERT_TRUE(editor.host.Run());
    EXPECT_EQ(editor.Page(), styled);

    // Without a selected text nothing is recorded, and new texts take the attributes.
    editor.view.DeselectAll();
    const auto kept = editor.host.step.get();
    editor.view.SetSelTextAttrField(nullptr, &blue, CObjText::kPartShapeFill);
    EXPECT_EQ(editor.host.step.get(), kept);
    const ATR_TXT_2D freshAttributes = retouch::Attributes().currentTextAttr;
    const VECSHAPE freshShape = retouch::Attributes().currentTextShape;
    editor.view.SetTextAttr(attributes, blue);
    EXPECT_EQ(retouch::Attributes().currentTextShape, blue);
    EXPECT_EQ(editor.Page(), styled);
    retouch::Attributes().currentTextAttr = freshAttributes;
    retouch::Attributes().currentTextShape = freshShape;
}
