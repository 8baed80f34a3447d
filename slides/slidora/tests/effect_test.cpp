// The effect slide show in the program: its settings build a scenario, the player plays it, the region dialog keeps
// the regions, and the dialogs fit their texts in every language.

#include "controls/hover_bitmap_button.h"
#include "controls/image_slider.h"
#include "dialogs/list_choice_dialog.h"
#include "effect/effect_settings_dialog.h"
#include "effect/effect_show.h"
#include "effect/preview_dialog.h"
#include "effect/region_dialog.h"
#include "effect/video_export.h"
#include "files/resource_files.h"
#include "slides/strip_geometry.h"
#include "window/main_frame.h"

#include <cmlib/profile.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

class EffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ResourceFiles::Load());
        m_session = std::make_unique<Session>(CommandLine({}));
        m_session->endProcess = [](int) {};
        m_frame = std::make_unique<CMainFrame>(*m_session);
        view().setKind(kKindEffect);
    }

    CSlidoraView& view() { return m_frame->view(); }
    EffectShow& effect() { return view().effectShow(); }

    /// Slides of pictures with their own colours, straight into the list.
    void AddSlides(int count, QSize size = QSize(320, 240))
    {
        for (int i = 0; i < count; ++i) {
            auto slide = std::make_unique<CSlideItem>();
            slide->path =
                support::SavePicture(QStringLiteral("effect/%1.png").arg(i), support::PhotoLikePicture(size, i));
            view().slides().append(std::move(slide));
        }
    }

    /// Opens the settings with the defaults and presses OK; the message boxes on the way get `answers`.
    void MakeScenario(const std::function<void(QWidget&)>& adjust = {})
    {
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            if (adjust)
                adjust(dialog);
            static_cast<EffectSettingsDialog&>(dialog).findChild<QPushButton*>("1")->click();
        });
        effect().editSettings();
        EXPECT_TRUE(script.isDone());
    }

    std::unique_ptr<Session> m_session;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(EffectTest, TheDefaultSettingsBuildAScenarioThatThePlayerPlays)
{
    AddSlides(5);
    MakeScenario();
    ASSERT_TRUE(view().effectState().settingsMade);
    ASSERT_TRUE(view().effectState().scenarioMade);
    EXPECT_EQ(effect().analysis().size(), 5u);
    EXPECT_TRUE(view().button(kEffectPreviewButton)->isEnabled());
    EXPECT_TRUE(view().button(kEffectWriteButton)->isEnabled());
    // The automatic music of the effect type came from the program folder.
    EXPECT_TRUE(effect().settings().musicPath.endsWith("Music/effect00.wav"))
        << effect().settings().musicPath.toStdString();
    EXPECT_TRUE(QFileInfo::exists(effect().settings().musicPath));

    EffectPreviewDialog player(m_frame.get());
    player.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    QTest::keyClick(&player, Qt::Key_Return);
    EXPECT_TRUE(player.isVisible());
    // A second apart, across the change from the first picture to the second, the pictures differ.
    player.play();
    QTest::qWait(3500);
    const QImage first = support::KeepScreenshot(player, "slidora-player-playing-1");
    QTest::qWait(1000);
    const QImage second = support::KeepScreenshot(player, "slidora-player-playing-2");
    const QRect area = player.findChild<QWidget*>("preview-area")->geometry();
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += support::IsNear(first.pixelColor(x, y), second.pixelColor(x, y), 12) ? 0 : 1;
    EXPECT_GT(changed, area.width() * area.height() / 4) << "the pictures did not change";
    EXPECT_GT(player.slider()->position(), 0);

    // Pause holds the frame.
    player.pause();
    QTest::qWait(300);
    const QImage held = player.grab().toImage();
    QTest::qWait(700);
    EXPECT_EQ(held, player.grab().toImage());
    EXPECT_TRUE(player.button(1057)->isEnabled());
    EXPECT_FALSE(player.button(1058)->isEnabled());

    // The slider seeks without resuming.
    const int length = QMSVGetLength(nullptr);
    emit player.slider()->scrolled(ImageSlider::kThumbPosition, length - 20);
    EXPECT_EQ(QMSVGetPosition(nullptr), length - 20);
    QTest::qWait(300);
    EXPECT_EQ(QMSVGetPosition(nullptr), length - 20);

    // Played to the end, the buttons are as at the start.
    player.play();
    ASSERT_TRUE(support::WaitFor([&] { return !player.isPlaying(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(player.button(1057)->isEnabled());
    EXPECT_FALSE(player.button(1058)->isEnabled());
    EXPECT_FALSE(player.button(1059)->isEnabled());
    EXPECT_EQ(player.slider()->position(), 0);
}

TEST_F(EffectTest, TheSettingsRefuseBadLengthsAndSayWhatIsLeftOut)
{
    AddSlides(6);
    {
        // A length of 4 is refused and becomes 5.
        support::DialogScript script;
        // Each step clicks from the event loop, so that the script sees the message box that the click opens.
        QPointer<QWidget> settings;
        auto clickOk = [&] {
            QTimer::singleShot(0, settings, [&] { settings->findChild<QPushButton*>("1")->click(); });
        };
        script
            .then([&](QWidget& dialog) {
                settings = &dialog;
                // The settings dialog, active again between the messages, is no step of its own.
                script.ignore([&](QWidget& shown) { return &shown == settings; });
                dialog.findChild<QRadioButton*>("1039")->click();
                dialog.findChild<QLineEdit*>("1040")->setText("4");
                clickOk();
            })
            .then([&](QWidget& box) {
                static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
                EXPECT_EQ(static_cast<QMessageBox&>(box).text(), Text(kEnterNumberInRange).arg(5).arg(999));
                EXPECT_EQ(settings->findChild<QLineEdit*>("1040")->text(), "5");
                // Too many pictures for 5 seconds: the last ones would be left out.
                clickOk();
            })
            .then([&](QWidget& shown) {
                auto* const box = qobject_cast<QMessageBox*>(&shown);
                ASSERT_TRUE(box) << shown.metaObject()->className() << " " << shown.windowTitle().toStdString();
                EXPECT_EQ(box->text(), Text(kPicturesLeftOutOfLength));
                box->button(QMessageBox::Cancel)->click();
                script.ignore([&](QWidget& dialog) { return &dialog == settings; });
                // Cancel keeps the dialog open.
                QTimer::singleShot(50, settings, [&] {
                    EXPECT_TRUE(settings->isVisible());
                    static_cast<QDialog*>(settings.data())->reject();
                });
            });
        effect().editSettings();
        EXPECT_TRUE(script.isDone());
    }
    // The build that was given up leaves no scenario.
    EXPECT_FALSE(view().effectState().scenarioMade);
}

TEST_F(EffectTest, MoreSlidesThanTheCoreTakesAreNamedAndOnlyTheFirstAreAnalysed)
{
    CMWriteProfileInt("Slidora", "EffectSlideFileMax", 3);
    AddSlides(4);
    support::DialogScript script;
    script.answer().then([](QWidget& dialog) { dialog.findChild<QPushButton*>("1")->click(); });
    effect().editSettings();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0], Text(kEffectPictureLimit).arg(4).arg(3));
    EXPECT_EQ(effect().analysis().size(), 3u);
    // The analysis matches the slides that went to the core, so a preview does not analyse again.
    EXPECT_TRUE(effect().analysisMatches());
}

TEST_F(EffectTest, TheRegionDialogSavesEveryChangeAndDetectsFaces)
{
    AddSlides(3, QSize(640, 480));
    MakeScenario();
    view().slides().select(0);
    {
        // Switched off with the keyboard and confirmed: stored as (-1, -1, -1, -1), bit 0 cleared.
        RegionDialog dialog(0, effect().analysis(), view().slides(), m_frame.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_TRUE(dialog.isLoaded());
        EXPECT_FALSE(dialog.findChild<QPushButton*>("1060")->isEnabled());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("1061")->isEnabled());
        auto* on = dialog.findChild<QCheckBox*>("1046");
        on->click(); // on, around the middle
        EXPECT_TRUE(on->isChecked());
        support::KeepScreenshot(dialog, "slidora-region-en");
        dialog.findChild<QPushButton*>("1061")->click(); // saved while stepping
        EXPECT_EQ(dialog.currentIndex(), 1);
        dialog.findChild<QPushButton*>("1060")->click();
        EXPECT_TRUE(on->isChecked());
        on->click();
        dialog.findChild<QPushButton*>("1")->click();
        EXPECT_TRUE(dialog.changed());
    }
    const ANALYSIS_ENTRY* first = &effect().analysis().front();
    EXPECT_EQ(first->region, (Rect{-1, -1, -1, -1}));
    EXPECT_EQ(first->regionFlags & kRegionSet, 0);
    EXPECT_EQ(view().slides().at(0).regionRect, (Rect{-1, -1, -1, -1}));

    // A blank picture has no face: 11894, and the region stays off.
    auto blank = std::make_unique<CSlideItem>();
    blank->path = support::SavePicture("effect/blank.png", support::FlatPicture(QSize(400, 300), Qt::white));
    view().slides().append(std::move(blank));
    effect().rebuildAnalysis();
    {
        RegionDialog dialog(3, effect().analysis(), view().slides(), m_frame.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        support::DialogScript script;
        script.answer();
        dialog.findChild<QPushButton*>("1059")->click();
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_EQ(script.messages()[0], Text(kNoFaceFound));
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("1046")->isChecked());
    }
}

TEST_F(EffectTest, ASlidesMenuAndTheFramesCommandOpenItsRegion)
{
    AddSlides(3);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    const QString text = ResourceFiles::MenuItemText(154, 13013);
    ASSERT_FALSE(text.isEmpty());
    QMenu frameMenu;
    ResourceFiles::BuildMenu(154, 2, &frameMenu);
    view().slides().select(0);
    m_frame->prepareMenu(frameMenu);
    EXPECT_TRUE(frameMenu.findChild<QAction*>("13013")->isEnabled());

    int opened = -1;
    {
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            opened = static_cast<RegionDialog&>(dialog).currentIndex();
            static_cast<QDialog&>(dialog).reject();
        });
        // The menu holds the one item; choosing it opens the region of the slide under the cursor.
        QStringList items;
        QTimer::singleShot(300, [&] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : popup->actions())
                    items.append(action->text());
                support::KeepScreenshot(*popup, "slidora-region-menu");
                popup->setActiveAction(popup->actions().front());
                QTest::keyClick(popup, Qt::Key_Return);
            }
        });
        QTest::mouseClick(&view(), Qt::RightButton, {}, strip::Cell(2).toQRect().center());
        EXPECT_EQ(items, QStringList{text});
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(view().slides().selected(), 2);
    }

    // The frame's command opens the selected slide's region.
    {
        support::DialogScript second;
        second.then([&](QWidget& dialog) {
            opened = static_cast<RegionDialog&>(dialog).currentIndex();
            static_cast<QDialog&>(dialog).reject();
        });
        view().slides().select(1);
        m_frame->command(13013);
        EXPECT_TRUE(second.isDone());
        EXPECT_EQ(opened, 1);
    }

    // In the plain kind, or beside the slides, a right click opens nothing.
    QTimer::singleShot(300, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ADD_FAILURE() << "a menu opened";
            popup->close();
        }
    });
    QTest::mouseClick(&view(), Qt::RightButton, {}, strip::Cell(4).toQRect().center());
    view().setKind(kKindPlain);
    QTest::mouseClick(&view(), Qt::RightButton, {}, strip::Cell(0).toQRect().center());
    QTest::qWait(400);
}

TEST_F(EffectTest, TheExportEstimateAndItsDialogs)
{
    EXPECT_EQ(VideoMegabytesNeeded(0, kExportAvi), 1);
    EXPECT_EQ(VideoMegabytesNeeded(0, kExportMpeg), 1);
    EXPECT_EQ(VideoMegabytesNeeded(600, kExportAvi), (600 * 126608 + 65548) / 1048576 + 1);
    EXPECT_EQ(VideoMegabytesNeeded(600, kExportMpeg), 1 + 3558 / 1024);
    VideoKindDialog kind(nullptr);
    EXPECT_TRUE(kind.findChild<QRadioButton*>("4408")->isChecked());
    kind.findChild<QRadioButton*>("4407")->setChecked(true);
    kind.findChild<QPushButton*>("1")->click();
    EXPECT_EQ(kind.kind(), kVideoAvi);

    // Each save dialog offers the kind of video that it writes, and starts beside the slides.
    const QString slides = support::MakeFolder("slides");
    for (const auto& [format, pattern] : {std::pair{kExportAvi, "*.avi"}, {kExportMpeg, "*.mpg"}}) {
        support::DialogScript script;
        QStringList filters;
        QString started;
        script.then([&](QWidget& dialog) {
            filters = static_cast<QFileDialog&>(dialog).nameFilters();
            started = static_cast<QFileDialog&>(dialog).directory().absolutePath();
            static_cast<QDialog&>(dialog).reject();
        });
        ExportVideo(nullptr, format, slides + "/first.jpg");
        EXPECT_TRUE(script.isDone());
        EXPECT_TRUE(filters.join(u' ').contains(QLatin1String(pattern))) << filters.join(u' ').toStdString();
        EXPECT_EQ(started, slides);
    }
}

TEST_F(EffectTest, TheEffectDialogsFitTheirTextsInEveryLanguage)
{
    AddSlides(2, QSize(640, 480));
    MakeScenario();
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        std::vector<std::pair<std::unique_ptr<QDialog>, QString>> dialogs;
        dialogs.emplace_back(std::make_unique<EffectSettingsDialog>(effect(), nullptr), "effect-settings");
        dialogs.emplace_back(std::make_unique<RegionDialog>(0, effect().analysis(), view().slides(), nullptr),
                             "region");
        dialogs.emplace_back(std::make_unique<EffectPreviewDialog>(nullptr), "player");
        dialogs.emplace_back(std::make_unique<VideoKindDialog>(nullptr), "video-kind");
        for (auto& [dialog, name] : dialogs) {
            SCOPED_TRACE((name + "-" + code).toStdString());
            ASSERT_TRUE(static_cast<ResourceDialog*>(dialog.get())->isLaidOut());
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            QTest::qWait(100);
            EXPECT_TRUE(support::ClippedTexts(*dialog).isEmpty())
                << support::ClippedTexts(*dialog).join(", ").toStdString();
            support::KeepScreenshot(*dialog, QStringLiteral("slidora-%1-%2").arg(name, code));
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST_F(EffectTest, ADamagedPictureGoesIntoTheVideoOnlyWhenTheUserSaysSo)
{
    auto slideOf = [](const QString& path) {
        auto slide = std::make_unique<CSlideItem>();
        slide->path = path;
        return slide;
    };
    const QString first = support::SavePicture("photos/first.jpg", support::PhotoLikePicture({320, 240}, 1));
    const QString damaged =
        support::CutShort(support::SavePicture("photos/damaged.jpg", support::PhotoLikePicture({320, 240}, 2)));
    const QString last = support::SavePicture("photos/last.jpg", support::PhotoLikePicture({320, 240}, 3));
    const QString folder = support::MakeFolder("videos");
    // Writes the show as an MPEG file at `path`; the message boxes after the file dialog get `answers`, and the first
    // of them is handed to `look` before.
    auto exportTo = [&](const QString& path, const std::vector<QMessageBox::StandardButton>& answers,
                        const std::function<void(QMessageBox&)>& look = {}) {
        support::DialogScript script;
        script.ignore([](QWidget& dialog) { return qobject_cast<VideoExportDialog*>(&dialog) != nullptr; });
        script.then([](QWidget& dialog) { dialog.findChild<QPushButton*>("1")->click(); }, "the kind of video");
        script.then(
            [&](QWidget& dialog) {
                dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                static_cast<QDialog&>(dialog).accept();
            },
            "the file dialog");
        for (size_t i = 0; i < answers.size(); ++i) {
            if (i == 0 && look)
                script.then([&, answer = answers[i]](QWidget& box) {
                    look(static_cast<QMessageBox&>(box));
                    static_cast<QMessageBox&>(box).button(answer)->click();
                });
            else
                script.answer(answers[i]);
        }
        effect().save();
        EXPECT_TRUE(script.isDone());
        return script.messages();
    };

    // The show as it would be without the damaged picture.
    view().slides().append(slideOf(first));
    view().slides().append(slideOf(last));
    MakeScenario();
    const QString without = folder + "/without.mpg";
    exportTo(without, {});
    ASSERT_TRUE(QFileInfo::exists(without));

    view().slides().clear();
    for (const QString& path : {first, damaged, last})
        view().slides().append(slideOf(path));
    MakeScenario();
    ASSERT_EQ(slidecorex::SlideCore::Get().pictureCount(), 3);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    // Enter leaves it out, its slide and its changes, as if it were not in the show.
    const QString skipped = folder + "/skipped.mpg";
    exportTo(skipped, {QMessageBox::No}, [&](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(damaged)) << box.text().toStdString();
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        if (QTest::qWaitForWindowExposed(&box, 30000)) {
            EXPECT_EQ(support::ClippedTexts(box), QStringList());
            QTest::qWait(200);
            support::KeepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "slidora-video-damaged");
        }
    });
    EXPECT_EQ(support::ReadFile(skipped), support::ReadFile(without));
    // The preview and the next export have every slide again.
    EXPECT_EQ(slidecorex::SlideCore::Get().pictureCount(), 3);
    EXPECT_TRUE(view().effectState().scenarioMade);

    // Cancel writes nothing and leaves a file of that name as it was.
    const QString kept = support::WriteFile("videos/kept.mpg", "the show of yesterday");
    exportTo(kept, {QMessageBox::Yes, QMessageBox::Cancel});
    EXPECT_EQ(support::ReadFile(kept), "the show of yesterday");
    EXPECT_EQ(support::ListFolder(folder), QStringList({"kept.mpg", "skipped.mpg", "without.mpg"}));

    // Yes takes it in: the show is a picture longer.
    const QString taken = folder + "/taken.mpg";
    exportTo(taken, {QMessageBox::Yes});
    auto seconds = [](const QString& path) {
        return support::RunTool("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path})
            .output.trimmed()
            .toDouble();
    };
    EXPECT_NEAR(seconds(without), 8.0, 0.2);
    EXPECT_NEAR(seconds(taken), 12.0, 0.2);

    // A show of damaged pictures alone, all skipped, writes nothing and says so.
    view().slides().clear();
    view().slides().append(slideOf(damaged));
    MakeScenario();
    const QString none = folder + "/none.mpg";
    const QStringList told = exportTo(none, {QMessageBox::No, QMessageBox::Ok});
    EXPECT_EQ(told.value(1), Text(kNoSlideToWrite));
    EXPECT_FALSE(QFileInfo::exists(none));
}

} // namespace
