// The slide strip: its geometry, scrolling, selecting, dragging and the time badges, with the real mouse events.

#include "controls/bitmap_scroll_bar.h"
#include "controls/hover_bitmap_button.h"
#include "dialogs/list_choice_dialog.h"
#include "files/resource_files.h"
#include "slides/strip_geometry.h"
#include "window/main_frame.h"
#include "window/panels.h"

#include <platform/language.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

TEST(StripGeometry, CellsBadgesAndTheScrollRange)
{
    EXPECT_EQ(strip::Cell(0), (Rect{16, 13, 80, 77}));
    EXPECT_EQ(strip::Cell(2), (Rect{168, 13, 232, 77}));
    EXPECT_EQ(strip::TimeBadgeHit(0), (Rect{50, 1, 80, 13}));
    EXPECT_EQ(strip::NameStrip(1), (Rect{92, 77, 156, 90}));
    for (const auto& [width, cells] : {std::pair{715, 9}, {300, 5}, {1000, 12}})
        EXPECT_EQ(strip::CellCount(width), cells) << width;
    EXPECT_EQ(strip::LastFirstVisible(3, 9), 0);
    EXPECT_EQ(strip::LastFirstVisible(20, 9), 12);
    EXPECT_EQ(strip::CellAt(QPoint(250, 40), 9, 3, 0), 3);
    EXPECT_EQ(strip::CellAt(QPoint(326, 40), 9, 3, 0), std::nullopt);
    EXPECT_EQ(strip::CellAt(QPoint(84, 40), 9, 3, 0), std::nullopt);
    EXPECT_EQ(strip::BadgeAt(QPoint(70, 5), 9, 3, 0), 0);
    EXPECT_EQ(strip::BadgeAt(QPoint(40, 5), 9, 3, 0), std::nullopt);
}

class StripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ResourceFiles::Load());
        m_session = std::make_unique<Session>(CommandLine({"/ptv"}));
        m_session->endProcess = [](int) {};
        m_frame = std::make_unique<CMainFrame>(*m_session);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    CSlidoraView& view() { return m_frame->view(); }

    void AddSlides(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths.append(support::SavePicture(QStringLiteral("strip/s%1.jpg").arg(i, 2, 10, QChar('0')),
                                              support::PhotoLikePicture(QSize(160, 120), i)));
        view().importDropped(paths, std::nullopt);
    }

    QString Order() const
    {
        QString order;
        for (int i = 0; i < m_frame->view().slides().count(); ++i)
            order += QChar(u'A' + QFileInfo(m_frame->view().slides().at(i).path).baseName().mid(1).toInt());
        return order;
    }

    QPoint CellCentre(int cell) const { return strip::Cell(cell).toQRect().center(); }

    std::unique_ptr<Session> m_session;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(StripTest, TwentySlidesScrollFromZeroToTwelve)
{
    AddSlides(20);
    EXPECT_EQ(view().cellCount(), 9);
    auto* bar = view().findChild<BitmapScrollBar*>("15056");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->maximum(), 12);
    view().scrollTo(11);
    emit bar->scrolled(BitmapScrollBar::kPageRight, 0);
    EXPECT_EQ(view().slides().firstVisible(), 12);
    // The right arrow steps once at a press, and no further than the end.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, 4));
    EXPECT_EQ(view().slides().firstVisible(), 12);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(view().slides().firstVisible(), 11);
    support::KeepScreenshot(*m_frame, "slidora-strip-scrolled");
}

TEST_F(StripTest, ClicksSelectAndADragMovesASlideWhereTheButtonGoesUp)
{
    AddSlides(5);
    EXPECT_EQ(Order(), "ABCDE");
    // A press and release on one cell only selects; the empty cell after the last slide can be selected too.
    QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(1));
    EXPECT_EQ(view().slides().selected(), 1);
    QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(5));
    EXPECT_EQ(view().slides().selected(), 5);
    EXPECT_EQ(Order(), "ABCDE");

    QTest::mousePress(&view(), Qt::LeftButton, {}, CellCentre(1));
    QTest::mouseMove(&view(), CellCentre(2));
    QTest::mouseMove(&view(), CellCentre(3));
    EXPECT_EQ(Order(), "ACDE");
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, CellCentre(3));
    EXPECT_EQ(Order(), "ACDBE");
    view().undo();
    EXPECT_EQ(Order(), "ABCDE");

    // Released outside every cell, the slide goes back to its place.
    QTest::mousePress(&view(), Qt::LeftButton, {}, CellCentre(0));
    QTest::mouseMove(&view(), QPoint(40, 100));
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(40, 100));
    EXPECT_EQ(Order(), "ABCDE");
}

TEST_F(StripTest, ATimeSetInItsDialogShowsInTheBadge)
{
    AddSlides(3);
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        dialog.findChild<QSpinBox*>("4201")->setValue(7);
        dialog.findChild<QPushButton*>("1")->click();
    });
    QTest::mouseClick(&view(), Qt::LeftButton, {}, strip::TimeBadgeHit(1).toQRect().center());
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(view().slides().at(1).time, 7);
    EXPECT_EQ(view().slides().at(0).time, 5);
    QTest::mouseMove(&view(), strip::TimeBadgeHit(1).toQRect().center());
    support::KeepScreenshot(*m_frame, "slidora-strip");
}

TEST_F(StripTest, TheEditMenuOffersWhatTheSelectionAllows)
{
    AddSlides(2);
    view().slides().select(0);
    std::map<QString, bool> enabled;
    QTimer::singleShot(300, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            if (!action->objectName().isEmpty())
                enabled[action->objectName()] = action->isEnabled();
        if (QMenu* rotate = menu->findChild<QMenu*>("6"))
            enabled["rotate"] = rotate->isEnabled();
        support::KeepScreenshot(support::desktop::GrabScreen(), "slidora-edit-menu");
        menu->close();
    });
    m_frame->menuPanel().openMenu(1);
    EXPECT_TRUE(enabled["57635"]);  // cut
    EXPECT_TRUE(enabled["12007"]);  // delete
    EXPECT_FALSE(enabled["57637"]); // paste: nothing was cut
    EXPECT_FALSE(enabled["57643"]); // undo: nothing to undo
    EXPECT_TRUE(enabled["rotate"]);
}

TEST_F(StripTest, TheWindowKeepsItsHeightAndEveryLabelFitsInEveryLanguage)
{
    m_frame->resize(900, 400);
    EXPECT_EQ(m_frame->height(), 206);
    EXPECT_EQ(m_frame->width(), 900);
    m_frame->resize(500, 206);
    EXPECT_EQ(m_frame->width(), 715);

    AddSlides(3);
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths.append(view().slides().at(i).path);
    for (const auto& [language, code] : {std::pair{platform::Language::English, "en"},
                                         {platform::Language::German, "de"},
                                         {platform::Language::French, "fr"},
                                         {platform::Language::Japanese, "ja"}}) {
        platform::SetLanguage(language);
        m_frame = std::make_unique<CMainFrame>(*m_session);
        m_frame->view().importDropped(paths, std::nullopt);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        for (HoverBitmapButton* button : m_frame->findChildren<HoverBitmapButton*>()) {
            QString label = button->text();
            label.remove(u'&');
            EXPECT_LE(button->fontMetrics().horizontalAdvance(label), button->width() - 4)
                << code << ": " << label.toStdString();
        }
        support::KeepScreenshot(*m_frame, QStringLiteral("slidora-window-%1").arg(code));
    }
    platform::SetLanguage(platform::Language::English);
}

TEST_F(StripTest, EveryButtonShowsFourStatesAndTheKindSwitchShowsItsButtons)
{
    AddSlides(3);
    // The view's buttons, pressed, under the mouse, normal and disabled, each look different.
    for (const int id : {kPlayButton, kWriteButton, kSettingsButton, kEffectSettingsButton, kEffectPreviewButton,
                         kEffectWriteButton, kPlainKindButton, kEffectKindButton}) {
        HoverBitmapButton* button = view().button(id);
        ASSERT_TRUE(button) << id;
        button->setEnabled(true);
        std::vector<QImage> looks;
        looks.push_back(button->grab().toImage());
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(button, &enter);
        looks.push_back(button->grab().toImage());
        button->setDown(true);
        looks.push_back(button->grab().toImage());
        button->setDown(false);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        button->setEnabled(false);
        looks.push_back(button->grab().toImage());
        for (size_t a = 0; a < looks.size(); ++a)
            for (size_t b = a + 1; b < looks.size(); ++b)
                EXPECT_NE(looks[a], looks[b]) << id << ": states " << a << " and " << b << " look alike";
    }
    view().setKind(kKindPlain);

    // The effect kind's button shows its own buttons and no times; the plain kind's brings the others back.
    QTest::mouseClick(view().button(kEffectKindButton), Qt::LeftButton);
    EXPECT_EQ(view().kind(), kKindEffect);
    for (const int id : {kPlayButton, kWriteButton, kSettingsButton})
        EXPECT_FALSE(view().button(id)->isVisible()) << id;
    for (const int id : {kEffectSettingsButton, kEffectPreviewButton, kEffectWriteButton})
        EXPECT_TRUE(view().button(id)->isVisible()) << id;
    EXPECT_TRUE(view().button(kEffectSettingsButton)->isEnabled());
    EXPECT_FALSE(view().button(kEffectPreviewButton)->isEnabled()) << "nothing has been made to preview";
    EXPECT_FALSE(view().button(kEffectKindButton)->isEnabled());
    EXPECT_TRUE(view().button(kPlainKindButton)->isEnabled());
    EXPECT_EQ(view().button(kEffectWriteButton)->x(), view().width() - 182);
    {
        const support::DialogScript none; // fails on any dialog: a badge opens none in the effect kind
        QTest::mouseClick(&view(), Qt::LeftButton, {}, strip::TimeBadgeHit(1).toQRect().center());
        QTest::qWait(200);
    }
    support::KeepScreenshot(*m_frame, "slidora-window-effect");

    m_frame->command(13011);
    EXPECT_EQ(view().kind(), kKindPlain);
    EXPECT_TRUE(view().button(kWriteButton)->isVisible());
    EXPECT_EQ(view().button(kPlayButton)->x(), view().width() - 200);
    EXPECT_FALSE(view().button(kEffectSettingsButton)->isVisible());
    QMenu menu;
    ResourceFiles::BuildMenu(154, 2, &menu);
    m_frame->prepareMenu(menu);
    EXPECT_TRUE(menu.findChild<QAction*>("13011")->isChecked());
    EXPECT_FALSE(menu.findChild<QAction*>("13012")->isChecked());
}

TEST_F(StripTest, PicturesDroppedOnACellGoThereAndElsewhereToTheEnd)
{
    AddSlides(3);
    QStringList dropped;
    for (int i = 3; i < 5; ++i)
        dropped.append(support::SavePicture(QStringLiteral("strip/s%1.jpg").arg(i, 2, 10, QChar('0')),
                                            support::PhotoLikePicture(QSize(160, 120), i)));
    const auto drop = [&](QPoint point, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&view(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&view(), &event);
        const int before = view().slides().count();
        EXPECT_TRUE(support::WaitFor([&] { return view().slides().count() == before + 1 && !view().isImporting(); }));
    };
    drop(CellCentre(1), dropped[0]);
    EXPECT_EQ(Order(), "ADBC");
    drop(QPoint(40, 100), dropped[1]);
    EXPECT_EQ(Order(), "ADBCE");
}

} // namespace
