// Pictures pasted into a card's camera folder in the real browser, with the settings that the suite ships: each copy
// asks once how to make the pictures playable on a DV camera, or to keep them as Exif files.

#include <cmlib/profile.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

namespace desktop = support::desktop;
using namespace std::chrono_literals;

const QString kCopySettings = QStringLiteral("^Settings for copying to memory card$");
const QColor kEarlier(30, 110, 40);
const QColor kWide[] = {QColor(40, 80, 220), QColor(230, 200, 30), QColor(150, 40, 170)};

/// Places on the copy settings dialog, from the top left of its client area: its layout does not change with the
/// choices, and its size is fixed.
namespace place {
constexpr QPoint kExifCopy(18, 55);
constexpr QPoint kOldCameras(18, 80);
constexpr QPoint kResize(30, 183);
constexpr QPoint kKeepRatio(55, 235);
constexpr QPoint kChangeColour(150, 402);
constexpr QPoint kRunOne(225, 551);
constexpr QPoint kOk(312, 551);
constexpr QPoint kCancel(397, 551);
} // namespace place

/// The pictures in the folder, without the work files of a copy that is still writing.
QStringList Listed(const QString& folder)
{
    QStringList pictures = support::ListFolder(folder);
    pictures.removeIf([](const QString& name) { return name.startsWith(u'.'); });
    return pictures;
}

/// The names of `now` that `before` does not have, in order.
QStringList Added(const QStringList& now, const QStringList& before)
{
    QStringList added = now;
    added.removeIf([&](const QString& name) { return before.contains(name); });
    return added;
}

/// Offers the files on the clipboard as a file manager's copy does.
void CopyToClipboard(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(data);
}

/// Clicks into the browser's view, pastes, and gives the settings dialog that the copy opens.
qulonglong PasteIntoView(qulonglong browser, const QRect& client)
{
    desktop::Xdotool({"windowactivate", "--sync", QString::number(browser)});
    desktop::Click(client.topLeft() + QPoint(client.width() * 2 / 3, client.height() * 3 / 4));
    QTest::qWait(300);
    // Now and then the first ctrl+v brings no dialog, with the browser idle, active and focused, and the clipboard
    // still the test's; a second press brings it. When the paste is taken, the dialog comes well within ten seconds.
    desktop::PressKeys("ctrl+v");
    qulonglong dialog = 0;
    if (support::WaitFor([&] { return (dialog = desktop::FindWindow(kCopySettings)) != 0; }, 10s))
        return dialog;
    desktop::PressKeys("ctrl+v");
    return desktop::WaitForWindow(kCopySettings);
}

/// Clicks a place of the settings dialog.
void ClickOn(qulonglong dialog, QPoint place)
{
    desktop::Click(desktop::WindowRect(dialog).topLeft() + place);
    QTest::qWait(150);
}

/// Waits until the dialog that was open has gone, and no other has come in its place.
bool DialogGone()
{
    return support::WaitFor([] { return desktop::FindWindow(kCopySettings) == 0; }, 20s);
}

/// The rows at the middle column of a picture that are red.
std::vector<int> RedRows(const QImage& picture)
{
    std::vector<int> rows;
    for (int y = 0; y < picture.height(); ++y)
        if (support::IsNear(picture.pixelColor(picture.width() / 2, y), Qt::red, 40))
            rows.push_back(y);
    return rows;
}

TEST(CameraCardCopy, PastedPicturesBecomeDvCameraJpegFilesOrStayExifFilesAsTheDialogSays)
{
    const QString camera = support::MakeFolder(support::MakeCard() + QStringLiteral("/DCIM/100PHOTO"));
    support::SavePicture(camera + QStringLiteral("/IMGA0001.JPG"), support::FlatPicture({640, 480}, kEarlier));
    QStringList wide;
    for (int i = 0; i < 3; ++i)
        wide << support::SavePicture(QStringLiteral("photos/wide%1.jpg").arg(i),
                                     support::FlatPicture({1000, 500}, kWide[i]),
                                     {QStringLiteral("Model=Journey camera %1").arg(i)});
    CMWriteProfileString(QStringLiteral("HddPIN\\FolderInfo"), QStringLiteral("OpenFolder"), camera);

    support::RunningProgram browser(QStringLiteral("Ovidra2"));
    const qulonglong window = desktop::WaitForWindow(QStringLiteral("^Tessavo - Pictavo for DV$"));
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(support::WaitFor(
        [] { return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1; }));
    const QRect client = desktop::WindowRect(window);
    ASSERT_TRUE(support::WaitFor([] { return support::CountPixelsNear(desktop::GrabScreen(), kEarlier, 12) > 3000; }))
        << "the browser does not show the card's camera folder";

    // One dialog for the whole copy: kept in shape on a red margin, and "OK" converts the rest without asking.
    CopyToClipboard(wide);
    qulonglong dialog = PasteIntoView(window, client);
    ASSERT_NE(dialog, 0u);
    QTest::qWait(800); // the colour panel slides down
    support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("journey-card-copy-settings"));
    ClickOn(dialog, place::kOldCameras);
    ClickOn(dialog, place::kResize);
    ClickOn(dialog, place::kKeepRatio);
    ClickOn(dialog, place::kChangeColour);
    const qulonglong colours = desktop::WaitForWindow(QStringLiteral("^Select Colou?r$"));
    ASSERT_NE(colours, 0u);
    desktop::Xdotool({"windowactivate", "--sync", QString::number(colours)});
    // The chooser starts on white: no green and no blue leave red.
    for (const char* field : {"alt+g", "alt+u"}) {
        desktop::PressKeys(QString::fromLatin1(field));
        desktop::PressKeys("ctrl+a");
        desktop::TypeText("0");
    }
    desktop::PressKeys("Return");
    ASSERT_TRUE(support::WaitFor([] { return desktop::FindWindow(QStringLiteral("^Select Colou?r$")) == 0; }));
    QTest::qWait(300);
    support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("journey-card-copy-red"));
    ClickOn(dialog, place::kOk);
    ASSERT_TRUE(support::WaitFor([&] { return Listed(camera).size() == 4; }, 30s))
        << Listed(camera).join(' ').toStdString();
    EXPECT_TRUE(DialogGone()) << "a second dialog came during the copy";
    const QStringList converted = Added(Listed(camera), {"IMGA0001.JPG"});
    ASSERT_EQ(converted.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString path = camera + u'/' + converted[i];
        // Written whole before it takes its name: a reader may find it at once.
        ASSERT_TRUE(support::WaitFor([&] { return !QImage(path).isNull(); }, 10s)) << path.toStdString();
        const QImage picture(path);
        EXPECT_EQ(picture.size(), QSize(640, 480)) << i;
        EXPECT_EQ(support::ExifTag(path, "EncodingProcess"), "Baseline DCT, Huffman coding") << i;
        const std::vector<int> red = RedRows(picture);
        EXPECT_NEAR(double(red.size()), 160, 2) << i;
        EXPECT_TRUE(!red.empty() && red.front() == 0 && red.back() == 479) << i;
        EXPECT_TRUE(support::IsNear(picture.pixelColor(320, 240), kWide[i], 24)) << i;
        EXPECT_TRUE(support::IsNear(picture.pixelColor(320, 75), Qt::red, 40)) << i;
        EXPECT_TRUE(support::IsNear(picture.pixelColor(320, 85), kWide[i], 24)) << i;
    }

    // "Run 1 image" converts one picture and asks again for the next; "Cancel" then stops the copy and keeps
    // every file written before.
    dialog = PasteIntoView(window, client);
    ASSERT_NE(dialog, 0u);
    QTest::qWait(800);
    support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("journey-card-copy-again"));
    ClickOn(dialog, place::kRunOne);
    ASSERT_TRUE(support::WaitFor([&] { return Listed(camera).size() == 5; }, 30s));
    qulonglong next = 0;
    ASSERT_TRUE(support::WaitFor(
        [&] {
            next = desktop::FindWindow(kCopySettings);
            return next != 0;
        },
        30s))
        << "no dialog for the second picture";
    QTest::qWait(800);
    ClickOn(next, place::kCancel);
    EXPECT_TRUE(DialogGone());
    QTest::qWait(1000);
    support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("journey-card-copy-cancelled"));
    const QStringList runOne = Added(Listed(camera), QStringList{"IMGA0001.JPG"} + converted);
    ASSERT_EQ(runOne.size(), 1) << runOne.join(' ').toStdString();
    EXPECT_EQ(QImage(camera + u'/' + runOne.front()).size(), QSize(640, 480));
    EXPECT_TRUE(support::IsNear(QImage(camera + u'/' + runOne.front()).pixelColor(320, 240), kWide[0], 24));
    const QStringList kept = Listed(camera);

    // "Convert to Exif JPEG and copy": the pictures go to the card as they are, with their Exif data.
    dialog = PasteIntoView(window, client);
    ASSERT_NE(dialog, 0u);
    QTest::qWait(800);
    ClickOn(dialog, place::kExifCopy);
    ClickOn(dialog, place::kOk);
    ASSERT_TRUE(support::WaitFor([&] { return Listed(camera).size() == 8; }, 30s))
        << Listed(camera).join(' ').toStdString();
    EXPECT_TRUE(DialogGone());
    const QStringList copied = Added(Listed(camera), kept);
    ASSERT_EQ(copied.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString path = camera + u'/' + copied[i];
        ASSERT_TRUE(support::WaitFor([&] { return !QImage(path).isNull(); }, 10s)) << path.toStdString();
        EXPECT_EQ(support::ExifTag(path, "Model"), QStringLiteral("Journey camera %1").arg(i)) << i;
        EXPECT_TRUE(support::IsNear(QImage(path).pixelColor(10, 10), kWide[i], 24)) << i;
    }
    QTest::qWait(1000);
    support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("journey-card-copy-exif"));
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("OvFolder\\CopyMemoryCard"), QStringLiteral("Mode"), 0), 10u);

    ASSERT_TRUE(support::WaitFor([&] {
        desktop::Xdotool({"windowactivate", QString::number(window)});
        desktop::PressKeys("ctrl+q");
        return browser.hasEnded(500);
    })) << "the browser to close on ctrl+q";
}

} // namespace
