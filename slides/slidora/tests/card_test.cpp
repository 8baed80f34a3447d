// Slide shows on a memory card: both ways of writing them, reading them back, and the writes that must leave the
// card as it was.

#include "card/autoplay_file.h"
#include "card/card_drives.h"
#include "card/card_writer.h"
#include "card/show_placement.h"
#include "dialogs/card_dialogs.h"
#include "dialogs/progress_dialogs.h"
#include "files/resource_files.h"
#include "window/main_frame.h"

#include <platform/files.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>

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

/// The show that the card's auto-play file lists: each job's time with its picture's bytes, in order. A job whose
/// picture is missing stands with the path in place of the bytes.
std::vector<std::pair<int, QByteArray>> ShowOnCard(const QString& card)
{
    std::vector<std::pair<int, QByteArray>> show;
    QFile file(card + "/MISC/AUTPLAY1.MRK");
    if (!file.open(QIODevice::ReadOnly))
        return show;
    for (const AutoPlayEntry& entry : ReadAutoPlayJobs(file)) {
        const QString picture = ResolveOnCard(card, entry.cardPath);
        show.emplace_back(entry.seconds,
                          QFileInfo(picture).isFile() ? support::ReadFile(picture) : "missing " + picture.toUtf8());
    }
    return show;
}

/// Every file below `folder` with its bytes.
std::map<QString, QByteArray> FilesOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files[path.mid(folder.size())] = support::ReadFile(path);
    }
    return files;
}

/// How many of the card's paths are new, gone or of another size than in `before`.
int ChangesSince(const QString& card, const std::map<QString, qint64>& before)
{
    std::map<QString, qint64> now;
    QDirIterator walk(card, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        now[path.mid(card.size())] = QFileInfo(path).size();
    }
    int changes = 0;
    for (const auto& [path, size] : now)
        changes += before.count(path) == 0 || before.at(path) != size ? 1 : 0;
    for (const auto& [path, size] : before)
        changes += now.count(path) == 0 ? 1 : 0;
    return changes;
}

constexpr char kWriterCard[] = "PICTAVO_TEST_CARD_WRITER";

/// The colour of the new show's slide `i`.
QColor SlideColour(int i)
{
    return QColor::fromHsv(i * 360 / 31, 200, 220);
}

TEST_F(CardTest, AKilledWriteLeavesTheEarlierShowOrTheNewOneWholeAndTheNextWriteEndsIt)
{
    const QString childCard = qEnvironmentVariable(kWriterCard);
    if (!childCard.isEmpty()) {
        // The writer that is killed: the show of the slides that the killing process named.
        qputenv("PICTAVO_CARDS", childCard.toUtf8());
        const QStringList slides = qEnvironmentVariable("PICTAVO_TEST_CARD_SLIDES").split(u'\n');
        QList<int> times;
        for (int i = 0; i < slides.size(); ++i)
            times.append(i % 9 + 1);
        AddSlides(slides, times);
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes); // replace the card's show
        view().write();
        return;
    }

    // The card's earlier show: four pictures.
    const QString card = MakeCameraCard("card");
    AddSlides({"photos/a.jpg", "photos/b.jpg", "photos/c.jpg", "photos/d.jpg"}, {3, 4, 5, 6});
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        view().write();
    }
    const auto earlier = ShowOnCard(card);
    ASSERT_EQ(earlier.size(), 4u);
    const std::map<QString, QByteArray> earlierFiles = FilesOf(card);
    std::map<QString, qint64> earlierSizes;
    for (const auto& [path, bytes] : earlierFiles)
        earlierSizes[path] = bytes.size();

    // The new show: thirty pictures, one of them a picture of the earlier show, which moves to another place.
    QStringList slides;
    for (int i = 0; i < 30; ++i)
        slides << (i == 0 ? card + "/PRIVATE/TESS_DSC/SLIDE1/IMAGE002.JPG"
                          : support::SavePicture(QStringLiteral("new/%1.jpg").arg(i),
                                                 support::FlatPicture({1600, 1200}, SlideColour(i))));
    const auto expectNewShow = [&](const std::vector<std::pair<int, QByteArray>>& show) {
        ASSERT_EQ(show.size(), 30u);
        EXPECT_EQ(show[0].second, earlier[1].second) << "the earlier show's picture, as it was";
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(show[size_t(i)].first, i % 9 + 1) << i;
            const QByteArray& bytes = show[size_t(i)].second;
            ASSERT_TRUE(bytes.endsWith("\xFF\xD9"))
                << "slide " << i << " is not whole: " << bytes.left(80).toStdString();
            if (i == 0)
                continue;
            const QImage picture = QImage::fromData(bytes);
            EXPECT_EQ(picture.size(), QSize(640, 480)) << i;
            EXPECT_TRUE(support::IsNear(picture.pixelColor(320, 240), SlideColour(i), 24)) << i;
        }
    };
    const auto restoreEarlierCard = [&] {
        ASSERT_EQ(platform::RemoveTree(card), S_OK);
        MakeCameraCard("card");
        for (const auto& [path, bytes] : earlierFiles)
            support::WriteFile(card + path, bytes);
    };

    // Killed at ever later points: after the first change that it makes to the card, and so on.
    for (const int changes : {1, 10, 25, 32, 34, 40, 50, 60, 1000}) {
        SCOPED_TRACE(changes);
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kWriterCard, card);
        environment.insert("PICTAVO_TEST_CARD_SLIDES", slides.join(u'\n'));
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=CardTest.AKilledWriteLeavesTheEarlierShowOrTheNewOneWholeAndTheNextWriteEndsIt"});
        ASSERT_TRUE(writer.waitForStarted());
        const pid_t process = pid_t(writer.processId());
        ASSERT_GT(process, 0);
        while (writer.state() != QProcess::NotRunning && ChangesSince(card, earlierSizes) < changes)
            writer.waitForFinished(1);
        if (writer.state() != QProcess::NotRunning)
            ::kill(process, SIGKILL);
        writer.waitForFinished();

        const auto show = ShowOnCard(card);
        if (show != earlier)
            expectNewShow(show);
        if (changes == 1000) {
            EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit) << "the last write runs to its end";
            EXPECT_FALSE(QFileInfo::exists(card + "/PRIVATE/TESS_DSC/SLIDE1.NEW")) << "the work folder stays";
            EXPECT_EQ(support::ListFolder(card + "/PRIVATE/TESS_DSC/SLIDE1").size(), 30);
        }

        // Whatever the killed write left, the next one ends it, and then the card holds the show that it writes.
        if (changes == 32 || changes == 50) {
            view().slides().clear();
            AddSlides({"photos/e.jpg"});
            support::DialogScript script;
            ChooseOption(script, 0);
            script.answer(QMessageBox::Yes);
            view().write();
            ASSERT_EQ(ShowOnCard(card).size(), 1u);
            EXPECT_EQ(support::ListFolder(card + "/PRIVATE/TESS_DSC/SLIDE1"), QStringList{"IMAGE001.JPG"});
            EXPECT_FALSE(QFileInfo::exists(card + "/PRIVATE/TESS_DSC/SLIDE1.NEW"));
        }
        restoreEarlierCard();
    }
}

TEST_F(CardTest, TheNextWriteFinishesAShowThatHadTakenTheEarlierOnesPlace)
{
    // A write cut short while it copied its pictures into the slide folder: the auto-play file lists them in the
    // work folder, and the slide folder holds some of them.
    const QString card = MakeCameraCard("card");
    const QString work = support::MakeFolder(card + "/PRIVATE/TESS_DSC/SLIDE1.NEW");
    const QString slides = support::MakeFolder(card + "/PRIVATE/TESS_DSC/SLIDE1");
    QByteArray list = AutoPlayHeader();
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("IMAGE%1.JPG").arg(i, 3, 10, QChar(u'0'));
        support::SavePicture(work + u'/' + name, support::FlatPicture({64, 48}, SlideColour(i)));
        list += AutoPlayJob(i, i + 1, 0, "/PRIVATE/TESS_DSC/SLIDE1.NEW/" + name);
    }
    support::WriteFile(slides + "/IMAGE001.JPG", support::ReadFile(work + "/IMAGE001.JPG").left(100));
    support::WriteFile(slides + "/IMAGE009.JPG", "of the earlier show");
    support::WriteFile(card + "/MISC/AUTPLAY1.MRK", list);
    const auto show = ShowOnCard(card);
    ASSERT_EQ(show.size(), 3u);

    ASSERT_EQ(FinishPlacing(card), S_OK);
    EXPECT_EQ(ShowOnCard(card), show);
    EXPECT_EQ(support::ListFolder(slides), (QStringList{"IMAGE001.JPG", "IMAGE002.JPG", "IMAGE003.JPG"}));
    EXPECT_FALSE(support::ReadFile(card + "/MISC/AUTPLAY1.MRK").contains("SLIDE1.NEW"));
    EXPECT_FALSE(QFileInfo::exists(work));

    // A work folder that no auto-play file lists is what a write left before its show took the place: it goes.
    support::SavePicture(work + "/IMAGE001.JPG", support::FlatPicture({64, 48}, Qt::red));
    ASSERT_EQ(FinishPlacing(card), S_OK);
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_EQ(ShowOnCard(card), show);
}

TEST_F(CardTest, AnUnreadableAutoPlayFileIsToldAndTheSlidesStay)
{
    const QString card = MakeCameraCard("card");
    AddSlides({"photos/a.jpg", "photos/b.jpg"});
    QByteArray garbage;
    QRandomGenerator random(61);
    for (int i = 0; i < 4096; ++i)
        garbage += char(random.bounded(256));
    const char* names[] = {"en", "ja", "de", "fr"};
    for (const auto& [text, language] : {std::pair{garbage, platform::Language::English},
                                         {AutoPlayHeader(), platform::Language::Japanese},
                                         {garbage, platform::Language::German}}) {
        platform::SetLanguage(language);
        support::WriteFile(card + "/MISC/AUTPLAY1.MRK", text);
        support::DialogScript script;
        script.answer(QMessageBox::Yes); // the slides of the card take the place of these
        script.then([&](QWidget& box) {
            EXPECT_EQ(
                qobject_cast<QMessageBox*>(&box)->text(),
                CardWriter::tr("The slide show of the memory card cannot be read. The slides stay as they were."));
            EXPECT_EQ(support::ClippedTexts(box), QStringList());
            support::KeepScreenshot(box, QStringLiteral("slidora-card-unreadable-%1").arg(names[int(language)]));
            qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
        });
        EXPECT_FALSE(view().readCardFile("AUTPLAY1.MRK"));
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(view().slides().count(), 2);
    }
    platform::SetLanguage(platform::Language::English);
}

TEST_F(CardTest, ACancelAFullCardAndAReadOnlyCardLeaveTheCardAsItWas)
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

    // A card that may not be written.
    ASSERT_EQ(mount(nullptr, QFile::encodeName(card).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << strerror(errno);
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes);
        script.answer();
        view().write();
        EXPECT_EQ(script.messages().back(), Text(kCardWriteProtected));
    }
    EXPECT_EQ(Snapshot(card), before) << "on a card that may not be written";
}

} // namespace

TEST_F(CardTest, ADamagedPictureGoesOnTheCardOnlyWhenTheUserSaysSo)
{
    const QString card = MakeCameraCard("card");
    const QStringList paths = AddSlides({"photos/a.jpg", "photos/b.jpg", "photos/c.jpg"}, {7, 5, 3});
    support::CutShort(paths[1]);
    const QByteArray damaged = support::ReadFile(paths[1]);
    const QString slides = card + "/PRIVATE/TESS_DSC/SLIDE1/";
    {
        // Enter leaves it out of the show.
        support::DialogScript script;
        ChooseOption(script, 0);
        script.then([&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            EXPECT_TRUE(box.text().contains(paths[1])) << box.text().toStdString();
            if (QTest::qWaitForWindowExposed(&box, 30000)) {
                EXPECT_EQ(support::ClippedTexts(box), QStringList());
                support::KeepScreenshot(box, "slides-card-damaged");
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
        view().write();
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_EQ(support::ListFolder(slides), QStringList({"IMAGE001.JPG", "IMAGE003.JPG"}));
    EXPECT_EQ(support::ReadFile(card + "/MISC/AUTPLAY1.MRK").count("[JOB]"), 2);
    {
        // Cancel keeps the card's show as it was.
        const auto before = Snapshot(card);
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes); // replace the card's show
        script.answer(QMessageBox::Cancel);
        view().write();
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(Snapshot(card), before);
    }
    {
        support::DialogScript script;
        ChooseOption(script, 0);
        script.answer(QMessageBox::Yes);
        script.answer(QMessageBox::Yes);
        view().write();
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_EQ(support::ListFolder(slides), QStringList({"IMAGE001.JPG", "IMAGE002.JPG", "IMAGE003.JPG"}));
    EXPECT_EQ(support::ReadFile(card + "/MISC/AUTPLAY1.MRK").count("[JOB]"), 3);
    EXPECT_EQ(support::ReadFile(paths[1]), damaged);
}
