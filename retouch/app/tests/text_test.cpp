#include "effect_commands.h"
#include "main_frame.h"
#include "text_shape_pane.h"
#include "text_style_pane.h"
#include <retouchui/colour_palette.h>
#include <retouchui/editing_panels.h>
#include <retouchui/hover_bitmap_button.h>
#include <retouchui/icon_list.h>
#include <retouchui/text_preview.h>
#include <retouchui/text_property_sheet.h>

#include <retouchview/text_editor.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>
#include <retouchdoc/text_styles.h>

#include <platform/language.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace basisel;
using namespace letterel;
using namespace sketchel;
using namespace retouch;

namespace {

const QColor kGrey(110, 110, 110);

/// A double click where the pointer may already be: it first moves beside the point, since a synchronous move to
/// where it is would wait in vain.
void DoubleClick(QPoint screen)
{
    support::desktop::Xdotool({"mousemove", QString::number(screen.x() + 3), QString::number(screen.y() + 3)});
    support::desktop::DoubleClick(screen);
    QApplication::processEvents();
}

void Click(QPoint screen)
{
    support::desktop::Xdotool({"mousemove", QString::number(screen.x() + 3), QString::number(screen.y() + 3)});
    support::desktop::Click(screen);
    QApplication::processEvents();
}

/// The program on a flat grey photo in edit mode, active, with the Text tab open.
struct Program
{
    Program()
    {
        LoadSettings();
        const QString photo = support::SavePicture(QStringLiteral("grey.png"), support::FlatPicture({640, 480}, kGrey));
        EXPECT_TRUE(frame.ProcessCommandLine({photo}, true));
        EXPECT_TRUE(support::WaitFor([&] { return frame.isVisible(); }));
        // A window that fits the screen, so that where Qt places the panes is where the pointer finds them.
        frame.ApplyStartPlacement(QRect(20, 40, 1180, 900));
        frame.activateWindow();
        EXPECT_TRUE(support::WaitFor([&] { return frame.isActiveWindow(); }));
        frame.View().SwitchToEditMode();
        frame.EditingBar().SelectPage(1);
        // The panes settle once the window manager has given the window its place and size, which it may do in
        // several steps: the list must stay where it is for half a second.
        CWndIconLst& list = frame.TextPane().List();
        QPoint last;
        int still = 0;
        EXPECT_TRUE(support::WaitFor([&] {
            const QPoint now = list.mapToGlobal(QPoint());
            still = list.isVisible() && now == last ? still + 1 : 0;
            last = now;
            QThread::msleep(50);
            return still >= 10;
        }));
    }

    CObjText* Text(int index = 0)
    {
        return static_cast<CObjText*>(frame.Document().Frame(0).objects[size_t(index)].get());
    }
    QPoint OnPage(QPoint page)
    {
        return frame.View().viewport()->mapToGlobal(frame.View().Mapping().PageToClient(page));
    }
    bool WaitForText(const QString& text)
    {
        return support::WaitFor([&] { return frame.View().TextEditor().toPlainText() == text; });
    }
    /// Types a new text at the centre of the view with the shape of list entry `shape`.
    void TypeNewText(int shape, const QString& first, const QString& second = {})
    {
        CDlgPaneText& pane = frame.TextPane();
        const QPoint icon = pane.List().viewport()->mapToGlobal(pane.List().IconRect(shape).center());
        DoubleClick(icon);
        ASSERT_TRUE(support::WaitFor([&] { return frame.View().IsTextEditing(); }))
            << icon.x() << "," << icon.y() << " sel " << pane.List().Selection() << " rect "
            << pane.List().IconRect(shape).x() << "," << pane.List().IconRect(shape).y();
        TypeText(first);
        QString expected = first;
        if (!second.isEmpty()) {
            support::desktop::PressKeys(QStringLiteral("Return"));
            TypeText(second);
            expected += u'\n' + second;
        }
        ASSERT_TRUE(WaitForText(expected)) << frame.View().TextEditor().toPlainText().toStdString();
    }

    /// Types through the X server while the program keeps reading its events: xdotool lends a spare key to each
    /// character that the keyboard lacks and takes it back afterwards, so the program must read each key at once.
    void TypeText(const QString& text)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"), text});
        ASSERT_TRUE(xdotool.waitForStarted());
        ASSERT_TRUE(support::WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }));
    }

    CMainFrame frame;
};

int CountNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 40)
{
    int count = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) < tolerance && std::abs(c.green() - colour.green()) < tolerance &&
                     std::abs(c.blue() - colour.blue()) < tolerance;
        }
    return count;
}

/// The visible labels of `pane` whose text comes closer than 3 pixels to another control of its row.
QStringList TouchingLabels(const QWidget& pane)
{
    constexpr int kLeastGap = 3;
    QStringList touching;
    const QList<QWidget*> controls = pane.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : pane.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const int left = label->x() + label->contentsRect().left();
        const int right = left + label->fontMetrics().horizontalAdvance(label->text());
        for (const QWidget* other : controls) {
            const QRect place = other->geometry();
            if (other == label || !other->isVisible() || place.bottom() < label->y() ||
                place.top() > label->geometry().bottom())
                continue;
            if ((place.left() >= left && place.left() - right < kLeastGap) ||
                (place.right() < left && left - place.right() - 1 < kLeastGap))
                touching << label->text();
        }
    }
    return touching;
}

} // namespace

TEST(Lettering, ACloudCalloutIsTypedInPlaceReopenedAndEmptied)
{
    Program program;
    program.TypeNewText(8, QStringLiteral("Grüße"), QStringLiteral("写真"));
    support::KeepScreenshot(program.frame, QStringLiteral("retouch-text-typing"));
    // A click beside the text ends the typing.
    Click(program.OnPage({40, 40}));
    ASSERT_TRUE(support::WaitFor([&] { return !program.frame.View().IsTextEditing(); }));
    ASSERT_EQ(program.frame.Document().ObjectCount(), 1);
    ASSERT_NE(program.frame.UndoCommand(), nullptr);
    CObjText* cloud = program.Text();
    EXPECT_EQ(cloud->m_text, QStringLiteral("Grüße\r\n写真"));
    EXPECT_EQ(cloud->m_shape.shape, kShapeCloudCallout);
    EXPECT_TRUE(program.frame.Document().IsModified());

    // The tail handle is dragged to the bottom right; the bubbles lead there, and none to the bottom left.
    const Rect box = cloud->m_rect.normalized();
    const QPoint tail(box.right + 120, box.bottom + 100);
    ASSERT_EQ(program.frame.View().Selection().size(), 1u);
    const PageMapping view = program.frame.View().Mapping();
    const QPoint handle = program.OnPage(cloud->GetHandlePos(9, view));
    const QPoint target = program.OnPage(tail);
    support::desktop::Xdotool({"mousemove", QString::number(handle.x()), QString::number(handle.y())});
    support::desktop::Xdotool({"mousedown", "1"});
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = handle + (target - handle) * i / 4;
        support::desktop::Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QApplication::processEvents();
    }
    support::desktop::Xdotool({"mouseup", "1"});
    ASSERT_TRUE(support::WaitFor([&] { return (cloud->m_tail - tail).manhattanLength() <= 4; }))
        << cloud->m_tail.x() << "," << cloud->m_tail.y();
    EXPECT_EQ(cloud->m_rect.normalized(), box);
    const QString exported = support::TestPath(QStringLiteral("export.png"));
    CDib24 page;
    ASSERT_TRUE(program.frame.Document().RenderPage(&page));
    QImage image(page.GetWidth(), page.GetHeight(), QImage::Format_RGB32);
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) {
            const COLORREF c = page.GetPixel(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    image.save(exported);
    support::KeepScreenshot(image, QStringLiteral("retouch-text-cloud-export"));
    const QRect towardTail(QPoint(box.right, box.bottom + 10), QPoint(tail.x(), tail.y()));
    const QRect awayFromTail(QPoint(box.left - 120, box.bottom + 10), QPoint(box.left, box.bottom + 100));
    EXPECT_GT(CountNear(image, towardTail, Qt::white), 100);
    EXPECT_EQ(CountNear(image, awayFromTail, Qt::white), 0);
    // Two lines of black text inside the white cloud.
    const QRect inside = box.toQRect();
    EXPECT_GT(CountNear(image, inside.adjusted(0, 0, 0, -inside.height() / 2), Qt::black, 60), 30);
    EXPECT_GT(CountNear(image, inside.adjusted(0, inside.height() / 2, 0, 0), Qt::black, 60), 30);

    // A double click reopens the text; emptied, it deletes the object.
    DoubleClick(program.OnPage(box.center()));
    ASSERT_TRUE(support::WaitFor([&] { return program.frame.View().IsTextEditing(); }));
    EXPECT_TRUE(program.WaitForText(QStringLiteral("Grüße\n写真")));
    support::desktop::PressKeys(QStringLiteral("ctrl+a"));
    support::desktop::PressKeys(QStringLiteral("Delete"));
    ASSERT_TRUE(program.WaitForText(QString()));
    Click(program.OnPage({40, 40}));
    ASSERT_TRUE(support::WaitFor([&] { return !program.frame.View().IsTextEditing(); }));
    EXPECT_EQ(program.frame.Document().ObjectCount(), 0);
}

TEST(Lettering, StylesApplyToTheSelectionAndTheDefaultIsKept)
{
    Program program;
    program.TypeNewText(0, QStringLiteral("Style"));
    Click(program.OnPage({40, 40}));
    ASSERT_TRUE(support::WaitFor([&] { return !program.frame.View().IsTextEditing(); }));
    ASSERT_EQ(program.frame.View().Selection().size(), 1u);
    CDlgPaneTextStyle& styles = program.frame.TextStylePane();
    ASSERT_GE(styles.StyleCount(), 20);
    QWidget* undo = program.frame.GeneralBar().Button(ToolCommand::Undo);
    for (int i = 0; i < styles.StyleCount(); ++i) {
        ATR_TXT_2D before;
        VECSHAPE shapeBefore;
        program.Text()->GetAttr(&before, &shapeBefore);
        styles.List().SetSel(i);
        styles.ApplyStyle();
        ATR_TXT_2D attributes;
        VECSHAPE shape;
        program.Text()->GetAttr(&attributes, &shape);
        EXPECT_TRUE(attributes == styles.Style(i)) << i;
        EXPECT_EQ(shape.shape, styles.StyleShape(i).shape) << i;
        EXPECT_EQ(shape.options, styles.StyleShape(i).options) << i;
        // One step undoes the style, and comes back.
        ASSERT_TRUE(undo->isEnabled()) << i;
        QTest::mouseClick(undo, Qt::LeftButton);
        program.Text()->GetAttr(&attributes, &shape);
        EXPECT_TRUE(attributes == before) << i;
        EXPECT_EQ(shape, shapeBefore) << i;
        QTest::mouseClick(static_cast<QWidget*>(program.frame.GeneralBar().Button(ToolCommand::Redo)), Qt::LeftButton);
        program.Text()->GetAttr(&attributes, &shape);
        EXPECT_TRUE(attributes == styles.Style(i)) << i;
    }
    EXPECT_EQ(program.Text()->m_text, QStringLiteral("Style"));

    // "Set as Default" with nothing selected keeps the attributes for new texts across a start.
    program.frame.View().DeselectAll();
    ATR_TXT_2D chosen = Attributes().currentTextAttr;
    chosen.sizeX = chosen.sizeY = 72;
    chosen.fillColour = RGB(10, 120, 200);
    Attributes().currentTextAttr = chosen;
    program.frame.TextPane().OnSetDefault();
    Attributes().defaultTextAttr = ATR_TXT_2D();
    LoadSettings();
    EXPECT_EQ(Attributes().defaultTextAttr.sizeY, 72);
    EXPECT_EQ(Attributes().currentTextAttr.fillColour, RGB(10, 120, 200));
}

TEST(Lettering, SavingOrAHandOverTakesTheTextBeingTyped)
{
    Program program;
    program.frame.Document().SetModifiedFlag(true);
    program.TypeNewText(1, QStringLiteral("Hallo"));
    const QString project = support::TestPath(QStringLiteral("typed.qrt"));
    ASSERT_TRUE(program.frame.DoSave(project));
    EXPECT_FALSE(program.frame.View().IsTextEditing());
    CPhotoDoc saved;
    ASSERT_EQ(saved.ReadProject(project), S_OK);
    ASSERT_EQ(saved.ObjectCount(), 1);
    EXPECT_EQ(static_cast<const CObjText*>(saved.Frame(0).objects[0].get())->m_text, QStringLiteral("Hallo"));

    // Typing again; the project handed over by a second start first ends it, and Redo reaches the editor.
    program.TypeNewText(2, QStringLiteral("abc"));
    CEditText2D& editor = program.frame.View().TextEditor();
    program.frame.ProcessCommandLine({QStringLiteral("-x")}, false);
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_EQ(program.frame.Document().ObjectCount(), 2);
    program.TypeNewText(2, QStringLiteral("de"));
    support::desktop::PressKeys(QStringLiteral("ctrl+z"));
    ASSERT_TRUE(program.WaitForText(QString()))
        << editor.toPlainText().toStdString() << editor.UndoState() << editor.hasFocus();
    support::desktop::PressKeys(QStringLiteral("ctrl+y"));
    EXPECT_TRUE(program.WaitForText(QStringLiteral("de")));
    program.frame.ProcessCommandLine({project}, false);
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_EQ(program.frame.Document().ObjectCount(), 1);
}

TEST(Lettering, AnEffectOnThePhotoEndsTheTypingAndKeepsTheText)
{
    Program program;
    program.TypeNewText(1, QStringLiteral("Hallo"));
    ASSERT_TRUE(program.frame.Effects().Run(CEffectCommands::kNegative));
    EXPECT_FALSE(program.frame.View().IsTextEditing());
    ASSERT_EQ(program.frame.Document().ObjectCount(), 1);
    EXPECT_EQ(program.Text()->m_text, QStringLiteral("Hallo"));
}

TEST(Lettering, TheTextPanesInEveryLanguage)
{
    for (const auto& [language, code] :
         {std::pair{platform::Language::English, "en"}, std::pair{platform::Language::Japanese, "ja"},
          std::pair{platform::Language::German, "de"}, std::pair{platform::Language::French, "fr"}}) {
        platform::SetLanguage(language);
        Program program;
        for (const int tab : {1, 2}) {
            program.frame.EditingBar().SelectPage(tab);
            QApplication::processEvents();
            program.frame.TextStylePane().List().WaitForDecodes();
            program.frame.TextStylePane().List().repaint();
            program.frame.TextStylePane().List().WaitForDecodes();
            EXPECT_EQ(support::ClippedTexts(*program.frame.EditingBar().CurrentPage(tab)), QStringList())
                << code << tab;
            EXPECT_EQ(TouchingLabels(tab == 1 ? static_cast<QWidget&>(program.frame.TextPane())
                                              : static_cast<QWidget&>(program.frame.TextStylePane())),
                      QStringList())
                << code << tab;
            support::KeepScreenshot(program.frame.EditingBar(),
                                    QStringLiteral("retouch-text-tab-%1-%2").arg(tab).arg(QLatin1String(code)));
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(Lettering, TextPropertyKeepsWhatItCannotShowAndItsChoicesShowInPreviewAndExport)
{
    Program program;
    auto made = std::make_unique<CObjText>(Rect{100, 100, 110, 110});
    made->SetText(QStringLiteral("Wood"));
    ATR_TXT_2D missing = Attributes().currentTextAttr;
    missing.SetFontName(QStringLiteral("Nowhere Installed Sans"));
    missing.sizeX = missing.sizeY = 60;
    VECSHAPE band = DefaultTextShapeRecord();
    band.shape = kShapeRoundRectangle;
    band.options = 8u << 16 | 2;
    band.attributes.brushShape = kBrushRound;
    band.attributes.edgeSoftness = 3;
    made->SetAttr(missing, band);
    CObjText* text = made.get();
    program.frame.Document().AddObject(0, std::move(made));
    program.frame.View().Select(text);

    // OK after a look at both pages changes nothing.
    {
        support::DialogScript script;
        script.then([](QWidget& dialog) {
            auto& sheet = static_cast<CDlgText2DProperty&>(dialog);
            sheet.Tabs()->setCurrentIndex(1);
            sheet.Tabs()->setCurrentIndex(0);
            sheet.accept();
        });
        program.frame.OnTextProperty();
        ASSERT_TRUE(script.isDone());
    }
    EXPECT_EQ(text->m_textAttributes.FontName(), QStringLiteral("Nowhere Installed Sans"));
    EXPECT_EQ(text->m_shape, band);

    // Each of these choices shows in the sheet's preview and on the exported page.
    const auto render = [&] {
        CDib24 page;
        EXPECT_TRUE(program.frame.Document().RenderPage(&page));
        return page;
    };
    const auto differing = [](const CDib24& a, const CDib24& b) {
        int count = 0;
        for (int y = 0; y < std::min(a.GetHeight(), b.GetHeight()); ++y)
            for (int x = 0; x < std::min(a.GetWidth(), b.GetWidth()); ++x)
                count += a.GetPixel(x, y) != b.GetPixel(x, y);
        return count;
    };
    const std::pair<const char*, std::function<void(CDlgText2DText&)>> choices[] = {
        {"gradient", [](CDlgText2DText& page) { page.FillButton(kTextFillGradient)->click(); }},
        {"texture", [](CDlgText2DText& page) { page.FillButton(kTextFillTexture)->click(); }},
        {"edge", [](CDlgText2DText& page) { page.EdgeBox()->click(); }},
        {"shadow", [](CDlgText2DText& page) { page.ShadowBox()->click(); }},
        {"vertical", [](CDlgText2DText& page) { page.VerticalButton()->click(); }},
    };
    for (const auto& [name, choose] : choices) {
        const CDib24 before = render();
        bool previewChanged = false;
        support::DialogScript change;
        change.then([&, choose = choose](QWidget& dialog) {
            auto& sheet = static_cast<CDlgText2DProperty&>(dialog);
            CDib24 shown;
            shown.Clone(&sheet.TextPage().Preview()->Image());
            choose(sheet.TextPage());
            const CDib24& now = sheet.TextPage().Preview()->Image();
            previewChanged = now.GetSize() != shown.GetSize() || differing(now, shown) > 50;
            sheet.accept();
        });
        program.frame.OnTextProperty();
        ASSERT_TRUE(change.isDone()) << name;
        EXPECT_TRUE(previewChanged) << name;
        EXPECT_GT(differing(before, render()), 200) << name;
    }
    EXPECT_EQ(text->m_textAttributes.FontName(), QStringLiteral("Nowhere Installed Sans"));
    EXPECT_TRUE(text->m_textAttributes.IsVertText());
    EXPECT_EQ(text->m_shape.options, 8u << 16 | 2);
}

TEST(Lettering, TextTabChangesWhileTypingKeepAFaceThatIsNotInstalled)
{
    Program program;
    ATR_TXT_2D missing = Attributes().currentTextAttr;
    missing.SetFontName(QStringLiteral("Nowhere Installed Sans"));
    Attributes().currentTextAttr = missing;
    program.TypeNewText(1, QStringLiteral("keep"));
    CDlgPaneText& pane = program.frame.TextPane();
    pane.TextColourButton()->m_colour = RGB(0, 128, 0);
    pane.OnAttrChanged(CDlgPaneText::kTextColour);
    const ATR_TXT_2D& typed = program.frame.View().TextEditor().Attributes();
    EXPECT_EQ(typed.FontName(), QStringLiteral("Nowhere Installed Sans"));
    EXPECT_EQ(typed.fillColour, RGB(0, 128, 0));
    // The size list alone changes the size of the text being typed.
    const int16_t size = typed.sizeY;
    pane.SizeCombo()->setCurrentIndex(pane.SizeCombo()->FindSize(92));
    pane.OnAttrChanged(CDlgPaneText::kFontList);
    EXPECT_EQ(program.frame.View().TextEditor().Attributes().sizeY, size);
    pane.OnAttrChanged(CDlgPaneText::kSizeList);
    EXPECT_EQ(program.frame.View().TextEditor().Attributes().sizeY, 92);
}
