// Slide shows on a memory card: both ways of writing them, reading them back, and the writes that must leave the
// card as it was.

#include "card/card_drives.h"
#include "dialogs/card_dialogs.h"
#include "dialogs/progress_dialogs.h"
#include "files/resource_files.h"
#include "window/main_frame.h"

#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

/// Every file below `folder` with a digest of its bytes: two equal snapshots are what `diff -r` finds equal.
std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files[path.mid(folder.size())] = QCryptographicHash::hash(support::ReadFile(path), QCryptographicHash::Sha1);
    }
    return files;
}

/// A folder that a camera takes for a card: "MISC" and a DCF folder.
QString MakeCameraCard(const QString& name)
{
    const QString card = support::MakeCard(name);
    QDir().mkpath(card + "/MISC");
    QDir().mkpath(card + "/DCIM/100PHOTO");
    return card;
}

class CardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ResourceFiles::Load());
        qputenv("PICTAVO_CARDS", "");
        m_session = std::make_unique<Session>(CommandLine({"/ptv"}));
        m_session->endProcess = [](int) {};
        m_frame = std::make_unique<CMainFrame>(*m_session);
        m_frame->show();
    }

    CSlidoraView& view() { return m_frame->view(); }

    QStringList AddSlides(const QStringList& names, const QList<int>& times = {})
    {
        QStringList paths;
        for (int i = 0; i < names.size(); ++i)
            paths.append(names[i].startsWith('/')
                             ? names[i]
                             : support::SavePicture(names[i], support::PhotoLikePicture({320, 240}, i)));
        view().importDropped(paths, std::nullopt);
        for (int i = 0; i < times.size(); ++i)
            view().slides().at(i).time = times[i];
        return paths;
    }

    /// The save command with option `option` (0 to 3) in the save options dialog.
    static void ChooseOption(support::DialogScript& script, int option)
    {
        script.then(
            [option](QWidget& dialog) {
                dialog.findChild<QRadioButton*>(QString::number(4401 + option))->setChecked(true);
                dialog.findChild<QPushButton*>("1")->click();
            },
            "the save options");
    }

    std::unique_ptr<Session> m_session;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST(CardDrives, ACardHoldsMiscAndACameraFolder)
{
    const QString dcf = support::MakeFolder("drives/dcf");
    QDir().mkpath(dcf + "/misc");
    QDir().mkpath(dcf + "/DCIM/101PHOTO");
    QDir().mkpath(dcf + "/DCIM/100PHOTO");
    QDir().mkpath(dcf + "/DCIM/099PHOTO");
    EXPECT_EQ(FindCardFolder(dcf), dcf + "/DCIM/100PHOTO/");
    const QString im = support::MakeFolder("drives/im");
    QDir().mkpath(im + "/MISC");
    QDir().mkpath(im + "/IM10ABCD");
    QDir().mkpath(im + "/IM05ABCD");
    EXPECT_EQ(FindCardFolder(im), im + "/IM05ABCD/");
    const QString none = support::MakeFolder("drives/none");
    QDir().mkpath(none + "/DCIM/100PHOTO");
    EXPECT_EQ(FindCardFolder(none), std::nullopt) << "no MISC";
    const QString short_ = support::MakeFolder("drives/short");
    QDir().mkpath(short_ + "/MISC");
    QDir().mkpath(short_ + "/DCIM/100PHOT");
    EXPECT_EQ(FindCardFolder(short_), std::nullopt);

    using platform::Volume;
    using platform::VolumeKind;
    const QStringList cards =
        CardDrives({Volume{im, {}, {}, VolumeKind::Removable}, Volume{dcf, {}, {}, VolumeKind::Fixed},
                    Volume{none, {}, {}, VolumeKind::Removable}, Volume{dcf, {}, {}, VolumeKind::Fixed},
                    Volume{"/", {}, {}, VolumeKind::Fixed}});
    EXPECT_EQ(cards, QStringList({dcf, im})) << "in mount point order, each once";
    EXPECT_EQ(CardOf(dcf + "/DCIM/100PHOTO/IMG_0001.JPG", cards), dcf);
    EXPECT_EQ(CardPath(dcf, dcf + "/DCIM/100PHOTO/IMG_0001.JPG"), "/DCIM/100PHOTO/IMG_0001.JPG");
}

TEST_F(CardTest, ACopiedShowIsReadBackReorderedAndWrittenAgainWhole)
{
    const QString card = MakeCameraCard("card");
    AddSlides({"photos/a.jpg", "photos/b.jpg", "photos/c.jpg"}, {7, 5, 3});
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        view().write();
    }
    const QString slides = card + "/PRIVATE/TESS_DSC/SLIDE1/";
    EXPECT_EQ(support::ListFolder(slides), QStringList({"IMAGE001.JPG", "IMAGE002.JPG", "IMAGE003.JPG"}));
    for (const QString& name : support::ListFolder(slides)) {
        EXPECT_EQ(support::ExifTag(slides + name, "ImageWidth"), "640") << name.toStdString();
        EXPECT_EQ(support::ExifTag(slides + name, "ImageHeight"), "480") << name.toStdString();
    }
    const QByteArray written = support::ReadFile(card + "/MISC/AUTPLAY1.MRK");
    EXPECT_TRUE(written.contains("PLY DUR = 007\r\n"));
    EXPECT_TRUE(written.contains("IMG SRC = \"../PRIVATE/TESS_DSC/SLIDE1/IMAGE001.JPG\"\r\n"));
    EXPECT_EQ(written.count("\n"), written.count("\r\n"));
    EXPECT_EQ(written.count("[JOB]"), 3);
    std::vector<QByteArray> pictures;
    for (const QString& name : support::ListFolder(slides))
        pictures.push_back(support::ReadFile(slides + name));

    // Read back, the show replaces the slides after a question.
    {
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        ASSERT_TRUE(view().readCardFile("AUTPLAY1.MRK"));
    }
    ASSERT_EQ(view().slides().count(), 3);
    EXPECT_EQ(m_frame->windowTitle(), "AUTPLAY1.MRK - Slidora");
    EXPECT_EQ(view().slides().at(0).path, slides + "IMAGE001.JPG");
    EXPECT_EQ(view().slides().at(0).time, 7);
    EXPECT_EQ(view().slides().at(2).time, 3);
    EXPECT_EQ(view().settings().size, 0) << "a card show plays its pictures as large as they are";

    // The first slide goes last, and the show is written again over the earlier one.
    view().slides().select(0);
    view().cut();
    view().slides().select(2);
    view().paste();
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes); // replace the card's show
        view().write();
    }
    EXPECT_EQ(support::ListFolder(slides), QStringList({"IMAGE001.JPG", "IMAGE002.JPG", "IMAGE003.JPG"}));
    EXPECT_EQ(support::ReadFile(slides + "IMAGE001.JPG"), pictures[1]);
    EXPECT_EQ(support::ReadFile(slides + "IMAGE002.JPG"), pictures[2]);
    EXPECT_EQ(support::ReadFile(slides + "IMAGE003.JPG"), pictures[0]);
    const QByteArray again = support::ReadFile(card + "/MISC/AUTPLAY1.MRK");
    EXPECT_TRUE(again.contains("PLY PID = 003\r\nPLY DUR = 007\r\n")) << again.toStdString();
    EXPECT_TRUE(again.contains("PLY PID = 001\r\nPLY DUR = 005\r\n"));
    EXPECT_EQ(support::ReadFile(card + "/MISC/AUTPLAY1.bak"), written) << "the earlier file stays as the backup";
}

TEST_F(CardTest, TheReferenceModeWantsCameraPicturesOnOneCard)
{
    const QString card = MakeCameraCard("card");
    const QString good =
        support::SavePicture(card + "/DCIM/100PHOTO/IMG_0001.JPG", support::PhotoLikePicture({320, 240}));
    AddSlides({good});
    {
        support::DialogScript script;
        ChooseOption(script, 1);
        view().write();
    }
    EXPECT_TRUE(support::ReadFile(card + "/MISC/AUTPLAY1.MRK").contains("IMG SRC = \"../DCIM/100PHOTO/IMG_0001.JPG\""));

    const QString early =
        support::SavePicture(card + "/DCIM/099PHOTO/IMG_0002.JPG", support::PhotoLikePicture({320, 240}));
    const QString away = support::SavePicture("photos/IMG_0003.JPG", support::PhotoLikePicture({320, 240}));
    for (const auto& [path, message] :
         {std::pair{early, "[ 099PHOTO ]" + Text(kNotCameraFolder)}, {away, Text(kPicturesOnSeveralCards)}}) {
        view().slides().clear();
        AddSlides({good, path});
        support::DialogScript script;
        ChooseOption(script, 1);
        script.answer();
        view().write();
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages().front(), message);
    }

    qputenv("PICTAVO_CARDS", "");
    support::DialogScript script;
    ChooseOption(script, 0);
    script.answer();
    view().write();
    EXPECT_EQ(script.messages(), QStringList({Text(kNoCardFound)}));
}

TEST_F(CardTest, WithTwoCardsTheCopyModeAsksWhichAndEveryOfferLooksRight)
{
    MakeCameraCard("first");
    MakeCameraCard("second");
    AddSlides({"photos/a.jpg"});
    QStringList offered;
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        script.then(
            [&](QWidget& dialog) {
                auto* cards = dialog.findChild<QComboBox*>("4302");
                for (int i = 0; i < cards->count(); ++i)
                    offered.append(QFileInfo(cards->itemText(i)).fileName());
                support::KeepScreenshot(dialog, "slidora-card-choice");
                dialog.findChild<QPushButton*>("2")->click();
            },
            "the card choice");
        view().write();
    }
    EXPECT_EQ(offered, QStringList({"first", "second"}));

    for (const auto& [type, name, shown, checked] :
         {std::tuple{0, "without-copies", 3, 4402}, {1, "all", 4, 4401}, {2, "computer", 2, 4403}}) {
        SaveOptionsDialog dialog(-1, 7, type, m_frame.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        int visible = 0;
        for (int id = 4401; id <= 4404; ++id)
            visible += dialog.findChild<QRadioButton*>(QString::number(id))->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, shown) << name;
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QString::number(checked))->isChecked()) << name;
        EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty()) << name;
        support::KeepScreenshot(dialog, QStringLiteral("slidora-save-options-%1").arg(name));
    }
}

TEST_F(CardTest, ACancelAFullCardAndAFailedBackupLeaveTheCardAsItWas)
{
    // The tests run as root, as the checking machines do, so that a small file system can be mounted.
    const QString card = MakeCameraCard("small");
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(card).constData(), "tmpfs", 0, "size=64k"), 0)
        << "a small tmpfs could not be mounted: " << strerror(errno);
    const auto unmount = qScopeGuard([&] { umount(QFile::encodeName(card).constData()); });
    QDir().mkpath(card + "/MISC");
    QDir().mkpath(card + "/DCIM/100PHOTO");
    QDir().mkpath(card + "/PRIVATE/TESS_DSC/SLIDE1");
    support::SavePicture(card + "/PRIVATE/TESS_DSC/SLIDE1/IMAGE001.JPG", support::FlatPicture({64, 48}, Qt::red));
    support::WriteFile(card + "/MISC/AUTPLAY1.MRK", "[HDR]\r\n\r\n\r\n\r\n[JOB]\r\nPLY PID = 001\r\n");
    const auto before = Snapshot(card);

    // A cancel during the copies.
    AddSlides({"photos/a.jpg", "photos/b.jpg"});
    {
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            for (auto* progress : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<ProgressBarDialog*>(progress); window && window->isVisible())
                    window->findChild<QPushButton*>("2504")->click();
        });
        cancel.start(5);
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes);
        view().write();
    }
    EXPECT_EQ(Snapshot(card), before) << "after a cancel";

    // Big pictures that do not fit.
    view().slides().clear();
    QStringList big;
    for (int i = 0; i < 6; ++i)
        big.append(support::SavePicture(QStringLiteral("photos/big%1.jpg").arg(i),
                                        support::PhotoLikePicture({1600, 1200}, i)));
    AddSlides(big);
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes);
        script.answer();
        view().write();
        EXPECT_EQ(script.messages().back(), Text(kCardFull));
    }
    EXPECT_EQ(Snapshot(card), before) << "after a full card";

    // No room for the backup: the private folder may not be written.
    const QByteArray temp = QFile::encodeName(platform::PrivateTempFolder());
    ASSERT_EQ(chmod(temp.constData(), 0500), 0);
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes);
        script.answer();
        view().write();
        EXPECT_EQ(script.messages().back(), Text(kCardKeptAside));
    }
    chmod(temp.constData(), 0700);
    EXPECT_EQ(Snapshot(card), before) << "after a failed backup";
    QDir backups(platform::PrivateTempFolder());
    EXPECT_TRUE(backups.entryList({"SlideTmp-*"}, QDir::Dirs).isEmpty()) << "a backup folder stayed";
}

} // namespace
