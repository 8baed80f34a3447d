// Full-screen playback: the order and the times of the slides, the window's title, upright pictures, the steps by
// click and key, and what keeps a show from starting.

#include "files/resource_files.h"
#include "show/slide_show.h"
#include "show/slide_window.h"
#include "slides/slide_maker.h"
#include "window/main_frame.h"

#include <cmlib/profile.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

class ShowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ResourceFiles::Load());
        m_session = std::make_unique<Session>(CommandLine({}));
        m_session->endProcess = [](int) {};
        m_frame = std::make_unique<CMainFrame>(*m_session);
    }

    CSlidoraView& view() { return m_frame->view(); }

    /// Slides of flat pictures with these colours and times.
    QStringList AddSlides(const std::vector<std::pair<QColor, int>>& slides)
    {
        QStringList paths;
        for (const auto& [colour, time] : slides)
            paths.append(support::SavePicture(QStringLiteral("show/%1.png").arg(colour.name().mid(1)),
                                              support::FlatPicture(QSize(320, 240), colour)));
        view().importDropped(paths, std::nullopt);
        for (int i = 0; i < int(slides.size()); ++i)
            view().slides().at(i).time = slides[size_t(i)].second;
        return paths;
    }

    QColor ShownCentre() const
    {
        const QImage screen = support::desktop::GrabScreen();
        return screen.pixelColor(screen.width() / 2, screen.height() / 2);
    }

    std::unique_ptr<Session> m_session;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(ShowTest, SlidesPlayForTheirTimesAndThoseWithTimeZeroAreLeftOut)
{
    const QStringList paths = AddSlides({{Qt::red, 1}, {Qt::green, 0}, {Qt::blue, 2}});
    m_frame->show();
    view().play();
    ASSERT_TRUE(view().isPlaying());
    CSlideWindow* window = view().show()->window();
    // The titles are taken as they change: a look at the screen may take longer than a slide's second.
    QStringList titles;
    const auto keep = [&](const QString& title) {
        if (title.contains(" / ") && (titles.isEmpty() || titles.back() != title))
            titles.append(title);
    };
    keep(window->windowTitle());
    QObject::connect(window, &QWidget::windowTitleChanged, window, keep);
    ASSERT_TRUE(support::WaitFor([&] { return support::IsNear(ShownCentre(), Qt::red); }));
    support::KeepScreenshot(support::desktop::GrabScreen(), "slidora-show-red");
    ASSERT_TRUE(support::WaitFor([&] { return support::IsNear(ShownCentre(), Qt::blue); }));
    EXPECT_EQ(titles, QStringList({"1 / 2 - " + paths[0], "2 / 2 - " + paths[2]}));
    support::KeepScreenshot(support::desktop::GrabScreen(), "slidora-show-blue");
    // Without repeat the last slide stays; a key ends the show.
    QTest::qWait(2300);
    EXPECT_TRUE(view().isPlaying());
    EXPECT_TRUE(support::IsNear(ShownCentre(), Qt::blue));
    QTest::keyClick(window, Qt::Key_A);
    ASSERT_TRUE(support::WaitFor([&] { return !view().isPlaying(); }));
}

TEST_F(ShowTest, ClicksStepAndGoingBackWrapsWhereGoingOnDoesNot)
{
    AddSlides({{Qt::red, 5}, {Qt::green, 5}, {Qt::blue, 5}});
    struct Case
    {
        const char* name;
        int time, click, repeat;
        bool previousAtFirst; ///< right click on the first slide steps (to the last)
        bool nextAtLast;      ///< left click on the last slide steps (to the first)
    };
    for (const Case& c : {Case{"time and click", 1, 1, 0, true, false}, Case{"click only", 0, 1, 0, false, false},
                          Case{"repeat", 1, 1, 1, true, true}}) {
        SCOPED_TRACE(c.name);
        ShowSettings settings;
        settings.time = c.time;
        settings.click = c.click;
        settings.repeat = c.repeat;
        std::vector<int> asked;
        CSlideWindow window(
            settings, 3, [&](int index, bool) { asked.push_back(index); }, nullptr);
        EXPECT_EQ(window.previous(), c.previousAtFirst);
        EXPECT_EQ(window.currentIndex(), c.previousAtFirst ? 2 : 0);
        while (window.currentIndex() != 2)
            window.next();
        EXPECT_EQ(window.next(), c.nextAtLast);
        EXPECT_EQ(window.currentIndex(), c.nextAtLast ? 0 : 2);
    }

    // With click stepping a left click goes on; on the last slide without repeat it ends the show.
    CMWriteProfileInt(kSlidoraInfoSection, "SlidoraClick", 1);
    m_session = std::make_unique<Session>(CommandLine({}));
    m_frame = std::make_unique<CMainFrame>(*m_session);
    AddSlides({{Qt::red, 5}, {Qt::green, 5}});
    m_frame->show();
    view().play();
    CSlideWindow* window = view().show()->window();
    ASSERT_TRUE(support::WaitFor([&] { return support::IsNear(ShownCentre(), Qt::red); }));
    QTest::mouseClick(window, Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return support::IsNear(ShownCentre(), Qt::green); }));
    QTest::mouseClick(window, Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return !view().isPlaying(); }));
}

TEST_F(ShowTest, PicturesStandUprightAndAnUnreadableOneShowsItsPicture)
{
    const QString turned =
        support::SavePicture("turned.jpg", support::QuarterPicture(QSize(80, 40)), {"Orientation#=6"});
    const QImage upright = SlideShow::Decode(turned, int(PictureSize::FitScreen), QSize(1280, 1024));
    ASSERT_EQ(upright.size(), QSize(40, 80));
    EXPECT_TRUE(support::IsNear(upright.pixelColor(35, 4), Qt::red, 40));
    EXPECT_TRUE(SlideShow::Decode(support::WriteFile("bad.jpg", "not a picture"), 2, QSize(1280, 1024)).isNull());

    view().importDropped({turned}, std::nullopt);
    auto gone = std::make_unique<CSlideItem>();
    gone->path = support::TestPath("missing.jpg");
    gone->time = 1;
    view().slides().append(std::move(gone));
    view().slides().at(0).time = 1;
    view().play();
    CSlideWindow* window = view().show()->window();
    ASSERT_TRUE(support::WaitFor([&] { return window->windowTitle().startsWith("2 / 2"); }));
    EXPECT_EQ(window->picture().size(), QSize(1280, 960));
    EXPECT_FALSE(window->picture().isNull());
    support::KeepScreenshot(support::desktop::GrabScreen(), "slidora-show-unreadable");
    window->close();
    ASSERT_TRUE(support::WaitFor([&] { return !view().isPlaying(); }));
}

TEST_F(ShowTest, EveryOrientationStandsUprightInTheShowAndInTheStrip)
{
    const QImage scene = support::UprightScene();
    for (const bool embedded : {true, false}) {
        const QString folder = embedded ? QStringLiteral("embedded") : QStringLiteral("plain");
        for (const support::OrientedPicture& file : support::SaveOrientations(folder, scene, embedded)) {
            SCOPED_TRACE(file.path.toStdString());
            for (const PictureSize size : {PictureSize::Actual, PictureSize::Fit640, PictureSize::FitScreen}) {
                const QImage shown = SlideShow::Decode(file.path, int(size), QSize(1280, 1024));
                EXPECT_LT(support::MeanDifference(shown, scene), 10) << int(size);
            }
            CSlideItem slide;
            ASSERT_EQ(MakeSlide(file.path, 1, &slide), S_OK);
            EXPECT_GT(slide.size.width(), slide.size.height());
            EXPECT_LT(support::MeanDifference(slide.thumbnail.ToImage().copy(slide.pictureRect.toQRect()), scene), 14);
        }
    }
}

TEST_F(ShowTest, NothingStartsWithoutATimeOrWithAMissingSoundAndTheStoredSoundIsReadyAtOnce)
{
    AddSlides({{Qt::red, 0}});
    support::DialogScript script;
    script.answer();
    view().play();
    EXPECT_FALSE(view().isPlaying());
    EXPECT_EQ(script.messages().value(0), Text(kNoSlideToShow));

    const QString sound = support::WriteFile("sound.wav", "RIFF");
    CMWriteProfileString(kSlidoraInfoSection, "SlidoraSound", sound);
    m_session = std::make_unique<Session>(CommandLine({}));
    m_frame = std::make_unique<CMainFrame>(*m_session);
    EXPECT_EQ(view().playbackSound(), sound);
    AddSlides({{Qt::red, 1}});
    QFile::remove(sound);
    script.answer();
    view().play();
    EXPECT_FALSE(view().isPlaying());
    EXPECT_EQ(script.messages().value(1), Text(kSoundFileMissing));
}

} // namespace
