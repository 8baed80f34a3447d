// The view inside the test's process: the start-up conversation with a stand-in for the browser, the imports, the
// rotation of picture files and the settings.

#include "dialogs/list_choice_dialog.h"
#include "dialogs/progress_dialogs.h"
#include "files/resource_files.h"
#include "slides/slide_maker.h"
#include "window/main_frame.h"

#include "stand_in_browser.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

QStringList Photos(int count, const QString& folder = "photos")
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(support::SavePicture(QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 3, 10, QChar('0')),
                                          support::PhotoLikePicture(QSize(320, 240), i)));
    return paths;
}

class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ResourceFiles::Load()); }

    /// A frame started as the browser starts the program, with `arguments`.
    std::unique_ptr<CMainFrame> Start(StandInBrowser& browser, QStringList arguments = {})
    {
        arguments.append(QStringLiteral("-w%1").arg(browser.handle(), 8, 16, QChar('0')));
        m_session = std::make_unique<Session>(CommandLine(arguments));
        m_session->caller = browser.handle();
        m_session->endProcess = [this](int code) { exitCode = code; };
        return std::make_unique<CMainFrame>(*m_session);
    }

    std::unique_ptr<Session> m_session;
    std::optional<int> exitCode;
};

void PressOk(QWidget& dialog)
{
    dialog.findChild<QPushButton*>("1")->click();
}

TEST_F(ViewTest, TheChosenPicturesBecomeSlidesAndTheBrowserLearnsThatTheShowIsReady)
{
    StandInBrowser browser(Photos(3));
    auto frame = Start(browser, {"-S"});
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("2803")->isChecked());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("2813")->isChecked());
        dialog.findChild<QRadioButton*>("2812")->setChecked(true);
        PressOk(dialog);
    });
    frame->view().startConversation();
    EXPECT_FALSE(exitCode);
    EXPECT_EQ(m_session->listMode, kListSelected);
    EXPECT_EQ(frame->view().kind(), kKindPlain);
    ASSERT_TRUE(support::WaitFor([&] { return frame->view().slides().count() == 3; }));
    EXPECT_EQ(CMGetProfileInt("ExeState", "Slidora_Created", 0), 1u);
    EXPECT_EQ(CMGetProfileInt("ExeState", "SlidoraNotClose", 9), 0u);
    const CSlideItem& slide = frame->view().slides().at(0);
    EXPECT_EQ(slide.thumbnail.GetDimensions(), QSize(64, 64));
    EXPECT_EQ(slide.pictureRect, (Rect{0, 8, 64, 56}));
    EXPECT_EQ(slide.time, 5);
    EXPECT_EQ(QFileInfo(slide.path).fileName(), "p000.jpg");
    for (const uint32_t message : {OVM_REGISTER_WINDOW, OVM_EXPORT_WND, OVM_QUERY_SELECT_COUNT})
        EXPECT_NE(std::find(browser.received.begin(), browser.received.end(), message), browser.received.end());
    EXPECT_TRUE(script.isDone());
}

TEST_F(ViewTest, CancelEndsTheStartAndAListWithNothingToShowToo)
{
    {
        StandInBrowser browser(Photos(1));
        auto frame = Start(browser);
        support::DialogScript script;
        script.then([](QWidget& dialog) {
            EXPECT_FALSE(dialog.findChild<QRadioButton*>("2803")->isEnabled());
            EXPECT_TRUE(dialog.findChild<QRadioButton*>("2802")->isChecked());
            dialog.findChild<QPushButton*>("2")->click();
        });
        frame->view().startConversation();
        EXPECT_EQ(exitCode, kCancelledExitCode);
        EXPECT_EQ(CMGetProfileInt("ExeState", "Slidora_Created", -1), uint32_t(-1));
    }
    exitCode.reset();
    StandInBrowser browser({support::WriteFile("notes.txt", "text"), support::WriteFile("clip.dv", "dv")});
    auto frame = Start(browser);
    support::DialogScript script;
    // The list is checked only when it came while the user chose.
    script
        .then([&](QWidget& dialog) {
            EXPECT_TRUE(support::WaitFor([&] { return !m_session->files.empty(); })) << "the list did not come";
            PressOk(dialog);
        })
        .answer();
    frame->view().startConversation();
    EXPECT_EQ(exitCode, kCancelledExitCode);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(Text(kNothingShowable))) << script.messages()[0].toStdString();
}

TEST_F(ViewTest, ADamagedFileIsReportedAndTheOthersComeWithoutAPause)
{
    QStringList paths = Photos(19);
    const QString damaged = support::WriteFile("photos/damaged.jpg", QByteArray(4000, 'x'));
    paths.insert(7, damaged);
    StandInBrowser browser(paths);
    auto frame = Start(browser);
    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return qobject_cast<ProgressBarDialog*>(&dialog) != nullptr; });
    script.then(PressOk).answer();
    QImage progress;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* bar = qobject_cast<ProgressBarDialog*>(window);
                bar && bar->isVisible() && bar->position() >= 8 && progress.isNull())
                progress = support::KeepScreenshot(*bar, "slidora-import-progress");
    });
    look.start(10);
    frame->view().startConversation();
    ASSERT_TRUE(support::WaitFor(
        [&] { return script.isDone() && !frame->view().isImporting() && frame->view().slides().count() == 19; }));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(damaged));
    for (int i = 0; i < 19; ++i)
        EXPECT_NE(frame->view().slides().at(i).path, damaged);
    EXPECT_FALSE(progress.isNull());

    // A damaged file is no busy database: it fails at once, where five tries would take two seconds.
    QElapsedTimer clock;
    clock.start();
    CSlideItem slide;
    EXPECT_TRUE(FAILED(MakeSlide(damaged, 5, &slide)));
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST_F(ViewTest, OnlyListBlocksCountAndOddPathsArriveWhole)
{
    const QString odd = support::SavePicture("odd/a|b\nc\\d.jpg", support::PhotoLikePicture(QSize(64, 48)));
    StandInBrowser browser({odd});
    browser.answers = false;
    auto frame = Start(browser);
    CSlidoraView& view = frame->view();
    const QByteArray text = "0|0|0|/elsewhere/x.jpg|1|0||";
    EXPECT_FALSE(view.receiveFileList({platform::WM_COPYDATA, 0, 0, 1534, text}));
    EXPECT_TRUE(view.receiveFileList({platform::WM_COPYDATA, 0, 0, OVCD_EXPORT_FILE_LIST, "0|"}));
    EXPECT_TRUE(m_session->files.empty());
    EXPECT_TRUE(view.receiveFileList(browser.listBlock()));
    ASSERT_EQ(m_session->files.size(), 1u);
    EXPECT_EQ(m_session->files[0].path, odd);
    view.importList();
    ASSERT_EQ(view.slides().count(), 1);
    EXPECT_EQ(view.slides().at(0).path, odd);
}

TEST_F(ViewTest, DroppedPicturesGoToTheirPlaceInDropOrder)
{
    StandInBrowser browser;
    auto frame = Start(browser);
    CSlidoraView& view = frame->view();
    const QStringList first = Photos(3, "first");
    view.importDropped(first, std::nullopt);
    ASSERT_EQ(view.slides().count(), 3);
    const QStringList dropped = Photos(3, "dropped");
    view.importDropped({dropped[0], support::WriteFile("dropped/readme.txt", "x"), dropped[1], dropped[2]}, 1);
    QStringList order;
    for (int i = 0; i < view.slides().count(); ++i)
        order.append(QFileInfo(view.slides().at(i).path).dir().dirName() + "/" +
                     QFileInfo(view.slides().at(i).path).baseName());
    // The refused file still counts for the places of those after it.
    EXPECT_EQ(order,
              QStringList({"first/p000", "dropped/p000", "first/p001", "dropped/p001", "dropped/p002", "first/p002"}));
}

class RotateTest : public ViewTest
{
protected:
    /// A frame whose only slide is `path`, selected.
    std::unique_ptr<CMainFrame> WithSlide(const QString& path)
    {
        auto frame = Start(m_browser);
        frame->view().importDropped({path}, std::nullopt);
        EXPECT_EQ(frame->view().slides().count(), 1);
        frame->view().slides().select(0);
        return frame;
    }

    StandInBrowser m_browser;
};

const QStringList kCameraTags = {"Make=Pictavo Optics", "Model=PX-1", "DateTimeOriginal=2024:05:06 07:08:09",
                                 "Orientation#=6"};

TEST_F(RotateTest, AJpegTurnsFromHowItIsShownAndKeepsItsExifData)
{
    const QString photo = support::SavePicture("turn/photo.jpg", support::QuarterPicture(QSize(80, 40)), kCameraTags);
    auto frame = WithSlide(photo);
    CSlidoraView& view = frame->view();
    view.slides().select(0);
    view.cut();
    view.undo();
    view.slides().select(0);
    support::DialogScript none;
    ASSERT_TRUE(view.rotate(90));
    // Shown upright it was 40 × 80 with red at the top right; a further quarter turn puts red at the bottom right.
    const QImage turned(photo);
    ASSERT_EQ(turned.size(), QSize(80, 40));
    EXPECT_TRUE(support::IsNear(turned.pixelColor(75, 35), Qt::red, 40));
    EXPECT_TRUE(support::IsNear(turned.pixelColor(4, 4), Qt::yellow, 40));
    EXPECT_EQ(support::ExifTag(photo, "Orientation#"), "1");
    EXPECT_EQ(support::ExifTag(photo, "DateTimeOriginal"), "2024:05:06 07:08:09");
    EXPECT_EQ(support::ExifTag(photo, "Make"), "Pictavo Optics");
    EXPECT_EQ(support::ExifTag(photo, "Model"), "PX-1");
    EXPECT_EQ(view.slides().at(0).size, QSize(80, 40));
    EXPECT_FALSE(view.slides().isBufferFull());
    EXPECT_EQ(support::ListFolder(support::TestPath("turn")), QStringList({"photo.jpg"}));

    const QString bitmap = support::SavePicture("turn/plain.bmp", support::QuarterPicture(QSize(30, 20)));
    auto second = WithSlide(bitmap);
    ASSERT_TRUE(second->view().rotate(270));
    const QImage left(bitmap);
    ASSERT_EQ(left.size(), QSize(20, 30));
    EXPECT_TRUE(support::IsNear(left.pixelColor(2, 27), Qt::red));
}

TEST_F(RotateTest, AFailedWriteLeavesThePictureByteForByte)
{
    const QString folder = support::MakeFolder("locked");
    const QString photo =
        support::SavePicture("locked/photo.jpg", support::PhotoLikePicture(QSize(640, 480)), kCameraTags);
    const QByteArray before = support::ReadFile(photo);
    auto frame = WithSlide(photo);
    const CCMDIB thumbnail = frame->view().slides().at(0).thumbnail;

    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<void>()> prepare;
    };
    const Case cases[] = {
        {"read-only folder",
         [&] {
             chmod(QFile::encodeName(folder).constData(), 0555);
             return std::shared_ptr<void>(nullptr, [&](void*) { chmod(QFile::encodeName(folder).constData(), 0755); });
         }},
        {"full disk", [] { return std::make_shared<support::FullDisk>(8000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::DialogScript script;
        script.answer();
        {
            const auto condition = c.prepare();
            EXPECT_FALSE(frame->view().rotate(90));
        }
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].contains(photo));
        EXPECT_EQ(support::ReadFile(photo), before);
        EXPECT_EQ(support::ListFolder(folder), QStringList({"photo.jpg"}));
        EXPECT_EQ(frame->view().slides().at(0).thumbnail.GetBits().size(), thumbnail.GetBits().size());
    }
}

TEST_F(ViewTest, SettingsComeBackAtTheNextStartAndTheDialogAppliesItsRules)
{
    EXPECT_EQ(ShowSettings::Load(), ShowSettings());
    StandInBrowser browser;
    {
        auto frame = Start(browser);
        frame->view().importDropped(Photos(2), std::nullopt);
        support::DialogScript script;
        script.then([](QWidget& dialog) {
            dialog.findChild<QCheckBox*>("4501")->click();
            dialog.findChild<QSpinBox*>("4201")->setValue(7);
            dialog.findChild<QWidget*>("4506")->findChildren<QRadioButton*>()[1]->setChecked(true);
            PressOk(dialog);
        });
        frame->view().editSettings();
        EXPECT_EQ(frame->view().slides().at(1).time, 7);
        script.then([](QWidget& dialog) {
            dialog.findChild<QCheckBox*>("4503")->setChecked(true);
            dialog.findChild<QCheckBox*>("4502")->click();
            EXPECT_FALSE(dialog.findChild<QWidget*>("4505")->isEnabled());
            // A sound that is no PCM WAVE file is refused, and the dialog stays.
            dialog.findChild<QLineEdit*>("4511")->setText(support::WriteFile("noise.wav", "RIFF"));
            support::DialogScript warning;
            warning.answer();
            PressOk(dialog);
            EXPECT_EQ(warning.messages().value(0), Text(kSoundNotPcmWave));
            EXPECT_TRUE(dialog.isVisible());
            dialog.findChild<QLineEdit*>("4511")->clear();
            PressOk(dialog);
        });
        frame->view().editSettings();
        EXPECT_EQ(frame->view().settings().repeat, 1);
        EXPECT_EQ(frame->view().settings().time, 0);
    }
    ShowSettings expected;
    expected.size = 1;
    expected.time = 0;
    expected.click = 1;
    expected.playTime = 7;
    expected.allApply = 1;
    expected.repeat = 1;
    EXPECT_EQ(ShowSettings::Load(), expected);
}

TEST_F(ViewTest, TheDisplayTimeDialogSetsOneSlideOrAll)
{
    StandInBrowser browser;
    auto frame = Start(browser);
    frame->view().importDropped(Photos(3), std::nullopt);
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        auto* seconds = dialog.findChild<QSpinBox*>("4201");
        EXPECT_EQ(seconds->value(), 5);
        seconds->setValue(120);
        EXPECT_EQ(seconds->value(), 99);
        seconds->setValue(0);
        PressOk(dialog);
    });
    frame->view().editTime(1);
    EXPECT_EQ(frame->view().slides().at(1).time, 0);
    EXPECT_EQ(frame->view().slides().at(0).time, 5);
    script.then([](QWidget& dialog) {
        dialog.findChild<QSpinBox*>("4201")->setValue(12);
        dialog.findChild<QPushButton*>("4203")->click();
    });
    frame->view().editTime(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame->view().slides().at(i).time, 12);
}

} // namespace
