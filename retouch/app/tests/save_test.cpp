#include "browser_stand_in.h"
#include "layout_list_pane.h"
#include "main_frame.h"
#include <retouchui/file_dialog.h>
#include <retouchui/save_flags.h>

#include <retouchdoc/settings.h>

#include <cmlib/dib.h>
#include <cmlib/window_messages.h>

#include <platform/compound_file.h>

#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/small_volume.h>
#include <support/wait.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace retouch;

namespace {

const QStringList kCameraTags{QStringLiteral("Make=Kestrel Optics"), QStringLiteral("Model=K-20"),
                              QStringLiteral("DateTimeOriginal=2026:07:14 09:30:05"), QStringLiteral("Orientation#=6")};

/// Presses Enter in a message box that names `path`, after a look at it.
std::function<void(QWidget&)> EnterIn(const QString& path, const QString& screenshot)
{
    return [=](QWidget& window) {
        auto& box = static_cast<QMessageBox&>(window);
        EXPECT_TRUE(box.text().contains(path)) << box.text().toStdString();
        if (QTest::qWaitForWindowExposed(&box, 30000)) {
            EXPECT_EQ(support::ClippedTexts(box), QStringList());
            support::KeepScreenshot(box, screenshot);
        }
        QTest::keyClick(&box, Qt::Key_Return);
    };
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Saving, EveryOrientationIsExportedUprightAndTaggedSo)
{
    LoadSettings();
    Browser browser;
    const QImage scene = support::UprightScene();
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene)) {
        SCOPED_TRACE(file.orientation);
        CMainFrame frame;
        ASSERT_TRUE(frame.ProcessCommandLine({browser.Switch(), file.path}, true));
        const QString out = support::TestPath(QStringLiteral("exported%1.jpg").arg(file.orientation));
        ASSERT_TRUE(frame.DoSave(out, {true, true, true}));
        const QString tag = support::ExifTag(out, QStringLiteral("Orientation#"));
        EXPECT_TRUE(tag.isEmpty() || tag == QStringLiteral("1")) << tag.toStdString();
        CCMDIB exported;
        ASSERT_EQ(exported.Load(out, kLoadMain), S_OK);
        EXPECT_LT(support::MeanDifference(exported.ToImage(), scene), 10);
    }
}

TEST(Saving, ProjectsAndPicturesAreWrittenAndTheBrowserIsTold)
{
    LoadSettings();
    Browser browser;
    CMainFrame frame;
    const QString photo =
        support::SavePicture(QStringLiteral("camera.jpg"), support::PhotoLikePicture({320, 240}), kCameraTags);
    ASSERT_TRUE(frame.ProcessCommandLine({browser.Switch(), photo}, true));

    const QString project = support::TestPath(QStringLiteral("page.qrt"));
    ASSERT_TRUE(frame.DoSave(project));
    QByteArray contents;
    EXPECT_EQ(platform::ReadCompoundStream(project, QStringLiteral("Contents"), contents), S_OK);
    EXPECT_FALSE(frame.Document().IsModified());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("page.qrt - Retouch"));
    ASSERT_TRUE(support::WaitFor([&] { return browser.Saved() == 1; }));
    EXPECT_EQ(ReadRegString(QStringLiteral("IPC"), QStringLiteral("FileSaved")).isEmpty(), false);

    // A JPEG export with the camera data kept, and one without: then only the date is left.
    struct Case
    {
        const char* name;
        bool keep;
        const char* make;
    };
    for (const Case& c : {Case{"kept.jpg", true, "Kestrel Optics"}, Case{"plain.jpg", false, ""}}) {
        const QString out = support::TestPath(QString::fromLatin1(c.name));
        ASSERT_TRUE(frame.DoSave(out, {true, c.keep, true})) << c.name;
        EXPECT_EQ(support::ExifTag(out, QStringLiteral("Make")), QString::fromLatin1(c.make)) << c.name;
        EXPECT_EQ(support::ExifTag(out, QStringLiteral("DateTimeOriginal")), QStringLiteral("2026:07:14 09:30:05"));
        if (c.keep) {
            EXPECT_EQ(support::ExifTag(out, QStringLiteral("Model")), QStringLiteral("K-20"));
            EXPECT_EQ(support::ExifTag(out, QStringLiteral("Orientation#")), QStringLiteral("1"));
        }
    }
    EXPECT_TRUE(support::WaitFor([&] { return browser.Saved() == 3; }));
    EXPECT_EQ(ReadRegString(QStringLiteral("IPC"), QStringLiteral("FileSaved")),
              support::TestPath(QStringLiteral("plain.jpg")));
}

TEST(Saving, SaveOnACollageNeverWritesOverItsPhotos)
{
    LoadSettings();
    ASSERT_TRUE(WriteRegString(QStringLiteral("IPC"), QStringLiteral("FileSaved"), QString()));
    CMainFrame frame;
    ASSERT_TRUE(frame.ProcessCommandLine({}, true));
    QStringList photos;
    for (int i = 0; i < 2; ++i)
        photos << support::SavePicture(QStringLiteral("c%1.jpg").arg(i), support::PhotoLikePicture({160, 120}, i));
    const QByteArray before = support::ReadFile(photos[1]);
    ASSERT_TRUE(frame.View().PlacePhotos(photos, false, frame.LayoutPane().Layouts()));
    ASSERT_TRUE(frame.OpenDocumentFile(photos[1]));
    // Save asks for a name instead; cancelled, nothing is written.
    support::DialogScript script;
    script.then([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }, QStringLiteral("Save As"));
    EXPECT_FALSE(frame.OnFileSave());
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(support::ReadFile(photos[1]), before);
    // Started alone, nothing is told to a browser.
    EXPECT_TRUE(ReadRegString(QStringLiteral("IPC"), QStringLiteral("FileSaved")).isEmpty());
}

TEST(Saving, TheFirstSaveStartsBesideThePhotoNeverInTheFolderTheProgramStartedIn)
{
    LoadSettings();
    const QString programFolder = support::MakeFolder(QStringLiteral("program"));
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(programFolder));
    CMainFrame frame;
    const QString photos = support::MakeFolder(QStringLiteral("holiday"));
    const QString photo =
        support::SavePicture(photos + QStringLiteral("/beach.png"), support::PhotoLikePicture({64, 48}));
    ASSERT_TRUE(frame.ProcessCommandLine({photo}, true));
    QString started;
    support::DialogScript script;
    script.then(
        [&](QWidget& dialog) {
            started = static_cast<QFileDialog&>(dialog).directory().absolutePath();
            static_cast<QDialog&>(dialog).reject();
        },
        QStringLiteral("Save As"));
    EXPECT_FALSE(frame.OnFileSaveAs());
    EXPECT_TRUE(script.isDone());
    QDir::setCurrent(current);
    EXPECT_EQ(started, photos);
}

TEST(Saving, AFailedSaveLeavesTheFileThatWasThere)
{
    LoadSettings();
    CMainFrame frame;
    const QString photo = support::SavePicture(QStringLiteral("p.png"), support::PhotoLikePicture({640, 480}));
    ASSERT_TRUE(frame.ProcessCommandLine({photo}, true));

    // A small volume: the space check refuses.
    const QString disk = support::MakeFolder(QStringLiteral("disk"));
    support::SmallVolume volume(disk, 2 << 20);
    ASSERT_TRUE(volume.mounted()) << volume.error();
    const QString onDisk = support::WriteFile(disk + QStringLiteral("/old.qrt"), "the old project");
    {
        support::DialogScript script;
        script.answer();
        EXPECT_FALSE(frame.DoSave(onDisk));
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("Not enough disk space.")});
    }
    {
        // A picture refused there, the question already answered.
        support::DialogScript script;
        script.answer();
        EXPECT_FALSE(frame.DoSave(disk + QStringLiteral("/new.png"), {.exportConfirmed = true}));
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("Not enough disk space.")});
    }
    EXPECT_EQ(support::ReadFile(onDisk), QByteArray("the old project"));
    EXPECT_EQ(FilesIn(disk), QStringList{QStringLiteral("old.qrt")});
    volume.unmount();

    // A write that runs out of room fails as a whole.
    const QString folder = support::MakeFolder(QStringLiteral("full"));
    const QString target = support::WriteFile(QStringLiteral("full/old.png"), "the old picture");
    {
        support::FullDisk full(4096);
        support::DialogScript script;
        script.answer();
        EXPECT_FALSE(frame.DoSave(target, {.exportConfirmed = true}));
        EXPECT_EQ(script.messages().size(), 1);
    }
    EXPECT_EQ(support::ReadFile(target), QByteArray("the old picture"));
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("old.png")});
}

TEST(FileDialog, ProposesFreeNamesAndRefusesWhatCannotBeSaved)
{
    const QString folder = support::MakeFolder(QStringLiteral("out"));
    support::WriteFile(QStringLiteral("out/photo.jpg"), "x");
    support::WriteFile(QStringLiteral("out/photo(1).jpg"), "x");
    EXPECT_EQ(CDlgFile::UniqueName(folder, QStringLiteral("photo(7).jpg"), QStringLiteral("jpg")),
              QStringLiteral("photo(2).jpg"));
    EXPECT_EQ(CDlgFile::UniqueName(folder, QStringLiteral("other.png"), QStringLiteral("jpg")),
              QStringLiteral("other.jpg"));

    const QString locked = support::WriteFile(QStringLiteral("out/locked.png"), "x");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup);
    struct Case
    {
        QString name;
        CDlgFile::Type type;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("locked.png"), CDlgFile::kPng,
         QStringLiteral("File attribute is read-only.\nCan not overwrite locked.png.")},
        {QStringLiteral(".hidden"), CDlgFile::kPng, QStringLiteral("Incorrect filename.")},
        {QStringLiteral("a,b.png"), CDlgFile::kPng,
         QStringLiteral("A file name cannot contain any of the following characters:\n\\ / : , ; * ? \" < > |")},
        {QString(300, u'n') + QStringLiteral(".png"), CDlgFile::kPng,
         QStringLiteral("The length of file name is over the limit of 255 bytes.")},
    };
    for (const Case& c : cases) {
        CDlgFile dialog(false, nullptr);
        dialog.Start(folder, c.type, QString());
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(c.name);
        support::DialogScript script;
        script.answer();
        dialog.accept();
        EXPECT_EQ(script.messages(), QStringList{c.message}) << c.name.left(20).toStdString();
        EXPECT_EQ(dialog.result(), 0);
    }
    // The type's extension is added, and the picture question is asked once.
    CDlgFile dialog(false, nullptr);
    dialog.Start(folder, CDlgFile::kJpeg, QStringLiteral("page"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("page.jpg"));
    support::DialogScript script;
    script.answer(QMessageBox::Yes);
    EXPECT_FALSE(dialog.Flags().exportConfirmed);
    dialog.accept();
    EXPECT_EQ(dialog.ChosenPath(), folder + QStringLiteral("/page.jpg"));
    EXPECT_TRUE(dialog.Flags().exportConfirmed);
    EXPECT_FALSE(dialog.ExifBox()->isEnabled());
}

TEST(Saving, ADamagedPhotoIsOpenedAndSavedOnlyWhenTheUserSaysSoAndNeverOverItsOwnFile)
{
    LoadSettings();
    const QString damaged =
        support::CutShort(support::SavePicture(QStringLiteral("damaged.jpg"), support::PhotoLikePicture({320, 240})));
    const QByteArray bytes = support::ReadFile(damaged);
    {
        // Enter leaves it out.
        CMainFrame frame;
        support::DialogScript script;
        script.then(EnterIn(damaged, QStringLiteral("retouch-damaged-open")));
        ASSERT_TRUE(frame.ProcessCommandLine({damaged}, true));
        EXPECT_TRUE(script.isDone());
        EXPECT_FALSE(frame.Document().Frame(0).photo);
    }
    CMainFrame frame;
    {
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        ASSERT_TRUE(frame.ProcessCommandLine({damaged}, true));
        ASSERT_TRUE(script.isDone());
        ASSERT_TRUE(frame.Document().Frame(0).photo);
    }
    // Save would write the page over the photo's own file: it is only told.
    {
        support::DialogScript script;
        script.then(EnterIn(damaged, QStringLiteral("retouch-damaged-own-file")));
        EXPECT_FALSE(frame.OnFileSave());
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(support::ReadFile(damaged), bytes);
    }
    // Elsewhere it is asked: Enter saves nothing, Yes saves.
    const QString copy = support::TestPath(QStringLiteral("copy.jpg"));
    {
        support::DialogScript script;
        script.then(EnterIn(damaged, QStringLiteral("retouch-damaged-save")));
        EXPECT_FALSE(frame.DoSave(copy, {true, true, true}));
        EXPECT_TRUE(script.isDone());
        EXPECT_FALSE(QFile::exists(copy));
    }
    {
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        EXPECT_TRUE(frame.DoSave(copy, {true, true, true}));
        EXPECT_TRUE(script.isDone());
        EXPECT_TRUE(QFile::exists(copy));
    }
    EXPECT_EQ(support::ReadFile(damaged), bytes);
}
