// The wallpaper plug-in with the real desktop tools: feh on the test's bare X display, and the GNOME background
// settings kept in a file of the test's own, which gsettings reads back without a message bus.

#include "wallpaper_dialog.h"

#include <interfaces/export_plugin.h>
#include <wallrova/wallrova.h>

#include <cmlib/profile.h>
#include <cmlib/progress.h>
#include <cmlib/window_messages.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <uictrl/buttons.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString kSchema = QStringLiteral("org.gnome.desktop.background");

QList<CGFILEINFO> Selected(const QStringList& paths)
{
    QList<CGFILEINFO> files;
    for (const QString& path : paths)
        files.append({path, CGFILEINFO::kSelected});
    return files;
}

/// A GNOME desktop whose settings lie in a file of the test's own.
void UseGnome()
{
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CONFIG_HOME", support::MakeFolder(QStringLiteral("desktop-config")).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
}

/// What the desktop's setting `key` holds, as gsettings prints it.
QString Setting(const QString& key)
{
    return support::RunTool(QStringLiteral("gsettings"), {QStringLiteral("get"), kSchema, key}).text();
}

QString UriSetting(const QString& path)
{
    return u'\'' + QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + u'\'';
}

/// The wallpaper window on `paths`, shown and loaded.
std::unique_ptr<CWallpaperDlg> OpenDialog(const QStringList& paths)
{
    auto dialog = std::make_unique<CWallpaperDlg>();
    EXPECT_EQ(dialog->ReadImageFiles(QStringLiteral("Reading..."), 0, 0, 0, Selected(paths), 1, 1), S_OK);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_TRUE(support::WaitFor([&] { return dialog->started(); }));
    return dialog;
}

/// Presses OK; the message boxes on the way get `answers`, and their texts come back.
QStringList PressOk(CWallpaperDlg& dialog, const QList<QMessageBox::StandardButton>& answers = {})
{
    support::DialogScript script;
    for (const QMessageBox::StandardButton answer : answers)
        script.answer(answer);
    dialog.okButton()->click();
    EXPECT_TRUE(script.isDone());
    return script.messages();
}

/// Sets `picture` as the wallpaper through the window, which must close; gives the file written.
QString SetWallpaper(const QString& picture, const QList<QMessageBox::StandardButton>& answers = {})
{
    auto dialog = OpenDialog({picture});
    const QStringList messages = PressOk(*dialog, answers);
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << messages.join(u'|').toStdString();
    EXPECT_FALSE(dialog->isVisible());
    const QStringList files = QDir(platform::DataFolder()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    EXPECT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    return files.isEmpty() ? QString() : QDir(platform::DataFolder()).filePath(files.front());
}

/// The wallpaper files and the desktop's setting, to be compared before and after a failure.
struct Earlier
{
    QStringList files;
    QByteArray bytes;
    QString setting;
};

Earlier Now(const QString& key = QStringLiteral("picture-uri"))
{
    Earlier now;
    now.files = QDir(platform::DataFolder()).entryList({QStringLiteral("*.bmp")}, QDir::Files | QDir::Hidden);
    for (const QString& name : now.files)
        now.bytes += support::ReadFile(QDir(platform::DataFolder()).filePath(name));
    now.setting = Setting(key);
    return now;
}

/// OK fails with `message`; the window stays, and the earlier wallpaper and setting are as they were.
void ExpectFailureKeepsTheEarlier(const QString& picture, const QString& message)
{
    const Earlier before = Now();
    auto dialog = OpenDialog({picture});
    const QStringList messages = PressOk(*dialog, {QMessageBox::Ok});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], message);
    EXPECT_TRUE(dialog->isVisible());
    const Earlier after = Now();
    EXPECT_EQ(after.files, before.files);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.setting, before.setting);
    dialog->cancelButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

} // namespace

TEST(Wallpaper, TheButtonAndTheOtherEntriesDescribeTheWallpaper)
{
    int32_t count = 0;
    EXPECT_EQ(GetNumOfType(&count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(GetInfo(0, nullptr), E_INVALIDARG);
    EXPORTINFO info;
    ASSERT_EQ(GetInfo(0, &info), S_OK);
    EXPECT_EQ(info.name, QStringLiteral("Wallpaper"));
    EXPECT_EQ(info.toolTip, QStringLiteral("Carry out wallpaper settings."));
    EXPECT_EQ(info.priority, 7);
    EXPECT_EQ(info.flag, 1);
    std::vector<QImage> looks;
    for (const QPixmap& picture : info.pictures) {
        EXPECT_EQ(picture.size(), QSize(77, 67));
        looks.push_back(picture.toImage());
    }
    QImage states(77 * 4, 67, QImage::Format_RGB32);
    QPainter(&states).drawImage(0, 0, looks[0]);
    for (int k = 1; k < 4; ++k)
        QPainter(&states).drawImage(77 * k, 0, looks[size_t(k)]);
    support::KeepScreenshot(states, QStringLiteral("wallpaper-button"));
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_NE(looks[a], looks[b]) << "states " << a << " and " << b << " look alike";
    // The drawing is more than a blank: the outline colour of the export buttons covers part of it.
    EXPECT_GT(support::CountPixelsNear(looks[0], QColor(0x2C, 0x57, 0x67), 40), 300);

    EXPORTINFO other;
    other.priority = 3;
    EXPECT_EQ(GetInfo(1, &other), S_OK);
    EXPECT_TRUE(other.name.isEmpty());
    EXPECT_EQ(other.priority, 3);
    EXPECT_EQ(other.flag, 0);

    QString text = QStringLiteral("left");
    EXPECT_EQ(GetErrorString(0, 2, &text), E_FAIL);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(GetErrorString(0, 1, &text), S_OK);
    EXPECT_EQ(text, QStringLiteral("Select an image to be set for wallpaper, \nthen click Wallpaper."));
    int32_t mode = 7;
    EXPECT_EQ(GetFileMode(1, &mode), S_OK);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(GetFileMode(0, &mode), S_OK);
    EXPECT_EQ(mode, 1);

    QString path;
    EXPECT_EQ(GetWallpaperPath(nullptr), E_INVALIDARG);
    ASSERT_EQ(GetWallpaperPath(&path), S_OK);
    EXPECT_EQ(path, platform::DataFolder() + QStringLiteral("/Pictavowallpaper1.bmp"));
    EXPECT_EQ(SaveWallpaperImage(QString(), path, 2, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(SaveWallpaperImage(support::WriteFile(QStringLiteral("broken.jpg"), "no picture"), path, 2, 0, nullptr),
              E_FAIL);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(Wallpaper, TheListIsCheckedAndThePaneGivenBackOnEveryWayOut)
{
    UseGnome();
    int givenBack = 0;
    platform::MessagePort pane([&](const platform::Message& message) {
        if (message.id == OVM_EXPORT_CANCELED)
            ++givenBack;
        return int64_t(0);
    });
    const auto gaveBack = [&](int times) { return support::WaitFor([&] { return givenBack == times; }); };
    support::DialogScript user;
    user.ignore([](QWidget& window) { return window.property("userData").toInt() == kProgressDialogMark; });

    QList<CGFILEINFO> empty;
    user.answer();
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &empty, 1), E_FAIL);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith(QStringLiteral("No 'Wallpaper' -supported files are selected.")));
    EXPECT_TRUE(gaveBack(1));

    // A DV still alone: 708, and no window.
    QList<CGFILEINFO> still = Selected({support::WriteFile(QStringLiteral("still.DVF"), "dv")});
    user.answer();
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &still, 1), E_FAIL);
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_TRUE(user.messages()[1].startsWith(QStringLiteral("DVF files or TTL files cannot be used.")));
    EXPECT_TRUE(gaveBack(2));

    // Two pictures ask first; No ends it.
    const QString broken = support::WriteFile(QStringLiteral("broken.jpg"), "no picture");
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::PhotoLikePicture({320, 240}));
    QList<CGFILEINFO> two = Selected({broken, photo});
    user.answer(QMessageBox::No);
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &two, 1), E_FAIL);
    ASSERT_EQ(user.messages().size(), 3);
    EXPECT_TRUE(user.messages()[2].startsWith(QStringLiteral("The number of files exceeds 1.")));
    EXPECT_TRUE(gaveBack(3));

    // Yes sets the first picture that can be read, and names its file for the browser.
    two = Selected({broken, photo});
    QString shown;
    user.answer(QMessageBox::Yes);
    user.then([&](QWidget& window) {
        auto& dialog = static_cast<CWallpaperDlg&>(window);
        ASSERT_TRUE(support::WaitFor([&] { return dialog.started(); }));
        shown = dialog.images().front()->path;
        dialog.okButton()->click();
    });
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &two, 1), S_OK);
    EXPECT_EQ(shown, photo);
    EXPECT_TRUE(gaveBack(4));
    const QString written = CMGetProfileString(QStringLiteral("OvExport\\SaveFile"), QStringLiteral("UpdateFile"));
    EXPECT_EQ(written, platform::DataFolder() + QStringLiteral("/Pictavowallpaper1.bmp"));
    EXPECT_EQ(QImageReader(written).size(), QSize(320, 240));
    EXPECT_EQ(Setting(QStringLiteral("picture-uri")), UriSetting(written));

    // Enter sets it once the picture has loaded.
    QList<CGFILEINFO> again = Selected({photo});
    user.then([&](QWidget& window) {
        auto& dialog = static_cast<CWallpaperDlg&>(window);
        ASSERT_TRUE(support::WaitFor([&] { return dialog.started(); }));
        ASSERT_TRUE(support::WaitFor([&] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &again, 1), S_OK);
    EXPECT_TRUE(gaveBack(5));
    EXPECT_TRUE(Setting(QStringLiteral("picture-uri")).endsWith(QStringLiteral("Pictavowallpaper2.bmp'")));

    // Another type, and Cancel in the window.
    QList<CGFILEINFO> one = Selected({photo});
    EXPECT_EQ(OpenWindow(1, pane.handle(), 0, &one, 1), E_FAIL);
    EXPECT_TRUE(gaveBack(6));
    user.then([](QWidget& window) { static_cast<CWallpaperDlg&>(window).cancelButton()->click(); });
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &one, 1), E_FAIL);
    EXPECT_TRUE(gaveBack(7));
    EXPECT_TRUE(user.isDone());
}

TEST(Wallpaper, ALargePictureIsReducedWhenTheUserSaysYesAndEveryPictureIsWrittenUpright)
{
    // The larger ratio decides, and a picture that fits keeps its size.
    const struct
    {
        QSize picture, workArea, reduced;
    } sizes[] = {{{3000, 2000}, {1024, 740}, {1024, 682}},
                 {{2048, 1536}, {1024, 738}, {983, 737}},
                 {{1000, 4000}, {1024, 738}, {184, 738}},
                 {{5000, 3}, {1024, 738}, {1024, 1}}};
    for (const auto& size : sizes)
        EXPECT_EQ(CWallpaperDlg::ReducedSize(size.picture, size.workArea), size.reduced) << size.picture.width();

    UseGnome();
    const QSize workArea = CWallpaperDlg::WorkAreaSize();
    ASSERT_FALSE(workArea.isEmpty());
    const QString large =
        support::SavePicture(QStringLiteral("large.jpg"), support::PhotoLikePicture(workArea * 2 + QSize(200, 0)));
    QString written = SetWallpaper(large, {QMessageBox::Yes});
    EXPECT_EQ(QImageReader(written).size(), CWallpaperDlg::ReducedSize(workArea * 2 + QSize(200, 0), workArea));
    written = SetWallpaper(large, {QMessageBox::No});
    EXPECT_EQ(QImageReader(written).size(), workArea * 2 + QSize(200, 0));
    EXPECT_TRUE(written.endsWith(QStringLiteral("/Pictavowallpaper2.bmp")));

    // A picture that the camera took turned: written upright, with its red quarter at the top left.
    const QString turned =
        support::SavePicture(QStringLiteral("turned.jpg"), support::QuarterPicture({400, 300}), {"Orientation#=6"});
    written = SetWallpaper(turned);
    const QImage upright(written);
    ASSERT_EQ(upright.size(), QSize(300, 400));
    EXPECT_EQ(support::ReadFile(written).mid(28, 2), QByteArray("\x18\x00", 2));
    const QImage expected = support::QuarterPicture({400, 300}).transformed(QTransform().rotate(90));
    for (const QPoint point : {QPoint(75, 100), QPoint(225, 100), QPoint(75, 300), QPoint(225, 300)})
        EXPECT_TRUE(support::IsNear(upright.pixelColor(point), expected.pixelColor(point), 40)) << point.x();
}

TEST(Wallpaper, OnABareXDisplayFehShowsThePictureOnTheRootWindow)
{
    qunsetenv("XDG_CURRENT_DESKTOP");
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        const QString picture = support::SavePicture(QStringLiteral("flat-%1.png").arg(colour.name().mid(1)),
                                                     support::FlatPicture({400, 300}, colour));
        const QString written = SetWallpaper(picture);
        EXPECT_TRUE(QFileInfo::exists(written));
        QImage screen;
        EXPECT_TRUE(support::WaitFor([&] {
            screen = support::desktop::GrabScreen();
            return !screen.isNull() && support::IsNear(screen.pixelColor(screen.rect().center()), colour);
        })) << colour.name().toStdString();
        support::KeepScreenshot(screen, QStringLiteral("wallpaper-root-%1").arg(colour.name().mid(1)));
    }
    // Nothing was written into the home folder.
    EXPECT_FALSE(QFileInfo::exists(QDir::home().filePath(QStringLiteral(".fehbg"))));
}

TEST(Wallpaper, AGnomeDesktopGetsANewFileEachTimeAndFailuresKeepTheEarlierOne)
{
    UseGnome();
    const QString first = SetWallpaper(
        support::SavePicture(QStringLiteral("first.png"), support::FlatPicture({320, 240}, Qt::darkGreen)));
    EXPECT_EQ(Setting(QStringLiteral("picture-uri")), UriSetting(first));
    EXPECT_EQ(Setting(QStringLiteral("picture-uri-dark")), UriSetting(first));
    const QString picture =
        support::SavePicture(QStringLiteral("second.png"), support::FlatPicture({320, 240}, Qt::darkYellow));
    const QString second = SetWallpaper(picture);
    EXPECT_NE(second, first);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(Setting(QStringLiteral("picture-uri")), UriSetting(second));
    EXPECT_EQ(Setting(QStringLiteral("picture-uri-dark")), UriSetting(second));

    const QString couldNot = QStringLiteral("Could not set the wallpaper.");
    // A desktop that is not served.
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    ExpectFailureKeepsTheEarlier(picture, couldNot);
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");

    // A settings tool that takes the light picture but fails on the dark one: the light one is put back.
    const QString real = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    const QString tools = support::MakeFolder(QStringLiteral("tools"));
    const QString fake = support::WriteFile(
        tools + QStringLiteral("/gsettings"),
        QStringLiteral("#!/bin/sh\n[ \"$1\" = set ] && [ \"$3\" = picture-uri-dark ] && exit 1\nexec '%1' \"$@\"\n")
            .arg(real)
            .toUtf8());
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tools.toUtf8() + ':' + path);
    ExpectFailureKeepsTheEarlier(picture, couldNot);
    EXPECT_EQ(Setting(QStringLiteral("picture-uri-dark")), UriSetting(second));
    qputenv("PATH", path);

    // Without the background settings' schema.
    qputenv("GSETTINGS_SCHEMA_DIR", support::MakeFolder(QStringLiteral("no-schemas")).toUtf8());
    qputenv("XDG_DATA_DIRS", support::MakeFolder(QStringLiteral("no-data")).toUtf8());
    ExpectFailureKeepsTheEarlier(picture, couldNot);
}

TEST(Wallpaper, AFullOrReadOnlyFolderKeepsTheEarlierWallpaper)
{
    if (support::RunInOwnProcess())
        return;
    UseGnome();
    const QString folder = platform::DataFolder();
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=50m") != 0)
        FAIL() << "a small volume could not be mounted in a mount namespace of this process: the test needs root or "
                  "user namespaces";
    const QString picture =
        support::SavePicture(QStringLiteral("photo.png"), support::FlatPicture({320, 240}, Qt::darkCyan));

    // 50 MB: too little room, though the picture would fit. An earlier wallpaper stays as it is.
    const QString earlier = support::WriteFile(folder + QStringLiteral("/Pictavowallpaper4.bmp"), "earlier");
    support::RunTool(QStringLiteral("gsettings"),
                     {QStringLiteral("set"), kSchema, QStringLiteral("picture-uri"), UriSetting(earlier)});
    ExpectFailureKeepsTheEarlier(picture, QStringLiteral("Could not set the wallpaper. \nDisk space is insufficient."));

    // 200 MB, made read-only after a first wallpaper.
    ASSERT_EQ(umount(mountPoint.constData()), 0);
    ASSERT_EQ(mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=200m"), 0);
    SetWallpaper(picture);
    ASSERT_EQ(mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=200m"), 0);
    ExpectFailureKeepsTheEarlier(picture, QStringLiteral("Could not set the wallpaper."));
    umount(mountPoint.constData());
}

TEST(Wallpaper, TheWindowFitsItsTextsInEveryLanguage)
{
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::PhotoLikePicture({640, 480}));
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        platform::SetLanguage(language);
        auto dialog = OpenDialog({photo});
        QTest::qWait(100);
        EXPECT_EQ(support::ClippedTexts(*dialog), QStringList());
        EXPECT_LE(dialog->okButton()->geometry().right(), dialog->cancelButton()->x());
        support::KeepScreenshot(*dialog, QStringLiteral("wallpaper-dialog-%1").arg(QLatin1String(code)));
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(Wallpaper, ADamagedPictureIsSetOnlyWhenTheUserSaysSo)
{
    UseGnome();
    const QString damaged =
        support::CutShort(support::SavePicture(QStringLiteral("damaged.jpg"), support::PhotoLikePicture({320, 240})));
    const QByteArray bytes = support::ReadFile(damaged);
    const Earlier before = Now();
    {
        // Enter keeps the window, and nothing is written.
        auto dialog = OpenDialog({damaged});
        support::DialogScript script;
        script.then([&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            EXPECT_TRUE(box.text().contains(damaged));
            if (QTest::qWaitForWindowExposed(&box, 30000)) {
                EXPECT_EQ(support::ClippedTexts(box), QStringList());
                support::KeepScreenshot(box, QStringLiteral("wallpaper-damaged"));
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
        dialog->okButton()->click();
        EXPECT_TRUE(script.isDone());
        EXPECT_TRUE(dialog->isVisible());
        const Earlier after = Now();
        EXPECT_EQ(after.files, before.files);
        EXPECT_EQ(after.setting, before.setting);
        dialog->cancelButton()->click();
    }
    // Yes sets it all the same; the picture's own file stays as it was.
    const QString written = SetWallpaper(damaged, {QMessageBox::Yes});
    EXPECT_EQ(Setting(QStringLiteral("picture-uri")), UriSetting(written));
    EXPECT_EQ(support::ReadFile(damaged), bytes);
}
