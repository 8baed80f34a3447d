// Self-running slide shows: the library appends pictures and a sound to a copy of the player, and the player, moved
// anywhere, plays them; a damaged file gives a message.

#include <saverix/saverix.h>
#include <saverix/show_file.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace desktop = support::desktop;

/// A packed bitmap of one colour, 24 bits, its rows from the bottom up.
std::vector<uint8_t> Packed(QSize size, const QColor& colour)
{
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    QByteArray header;
    saverix::AppendNumber(header, 40, 4);
    saverix::AppendNumber(header, uint32_t(size.width()), 4);
    saverix::AppendNumber(header, uint32_t(size.height()), 4);
    saverix::AppendNumber(header, 1, 2);
    saverix::AppendNumber(header, 24, 2);
    header.append(QByteArray(24, '\0'));
    std::vector<uint8_t> packed(header.begin(), header.end());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            packed.push_back(uint8_t(colour.blue()));
            packed.push_back(uint8_t(colour.green()));
            packed.push_back(uint8_t(colour.red()));
        }
        packed.resize(packed.size() + size_t(stride - size.width() * 3));
    }
    return packed;
}

TEST(Saverix, AShowCopiedAnywherePlaysItsPicturesForTheirTimesAndEnds)
{
    const QString target = support::TestPath("made/show.run");
    QDir().mkpath(QFileInfo(target).absolutePath());
    EXPECT_EQ(CreateScfFile(target, Packed({320, 240}, Qt::red), 3000, 2, 0x000000, 0), kSaverixDone);
    EXPECT_EQ(CreateScfFile(target, Packed({320, 240}, Qt::blue), 4000, 2, 0x000000, 0), kSaverixDone);
    EXPECT_EQ(CreateScfFile(target, {1, 2, 3}, 1500, 2, 0, 0), kSaverixBadPicture);
    EXPECT_EQ(AddSoundFile(target, support::TestPath("missing.wav")), kSaverixNoSound);
    EXPECT_TRUE(QFileInfo(target).isExecutable());

    const QString moved = support::TestPath("elsewhere/show.run");
    QDir().mkpath(QFileInfo(moved).absolutePath());
    ASSERT_TRUE(QFile::copy(target, moved));
    QDir(QFileInfo(target).absolutePath()).removeRecursively();
    support::RunningProgram show(moved);
    // Each look at the screen notes what it shows; one look may take a while on a busy machine.
    QStringList seen;
    EXPECT_TRUE(support::WaitFor([&] {
        const QImage screen = desktop::GrabScreen();
        const QColor centre = screen.pixelColor(screen.width() / 2, screen.height() / 2);
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::blue)})
            if (support::IsNear(centre, colour, 24) && (seen.isEmpty() || seen.back() != colour.name()))
                seen.append(colour.name());
        if (seen.size() == 1)
            support::KeepScreenshot(screen, "saverix-red");
        return seen.size() == 2;
    }));
    EXPECT_EQ(seen, QStringList({QColor(Qt::red).name(), QColor(Qt::blue).name()}));
    EXPECT_TRUE(show.hasEnded(10000)) << "the show did not end after its last picture";
    EXPECT_EQ(show.waitForExit(), 0);
}

TEST(Saverix, APictureThatCannotBeDecodedShowsThePictureForUnreadableFiles)
{
    const QString target = support::TestPath("unreadable.run");
    ASSERT_EQ(CreateScfFile(target, Packed({320, 240}, Qt::red), 2000, 2, 0x000000, 0), kSaverixDone);
    ASSERT_EQ(CreateScfFile(target, Packed({320, 240}, Qt::blue), 4000, 2, 0x000000, 0), kSaverixDone);
    // The second picture's JPEG data loses its start marker.
    QByteArray bytes = support::ReadFile(target);
    const qsizetype jpeg = bytes.lastIndexOf(QByteArray(saverix::kRecordTag, 4)) + saverix::kRecordHeaderBytes +
                           saverix::kPictureFieldBytes;
    ASSERT_EQ(bytes.mid(jpeg, 2), QByteArray("\xFF\xD8"));
    bytes[jpeg] = bytes[jpeg + 1] = '\0';
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    support::RunningProgram show(target);
    // The drawing's slate ground, left of its photo, fitted to the screen like any picture; never the black background.
    const QColor slate(0x2C, 0x57, 0x67);
    EXPECT_TRUE(support::WaitFor([&] {
        const QImage screen = desktop::GrabScreen();
        const qreal scale = std::min(screen.width() / 32.0, screen.height() / 24.0);
        const QColor ground = screen.pixelColor(int(screen.width() / 2 - 12 * scale), screen.height() / 2);
        if (!support::IsNear(ground, slate, 24))
            return false;
        support::KeepScreenshot(screen, "saverix-unreadable");
        return true;
    }));
    EXPECT_TRUE(show.hasEnded(10000));
    EXPECT_EQ(show.waitForExit(), 0);
}

TEST(Saverix, ADamagedShowGivesAMessage)
{
    const QString target = support::TestPath("damaged.run");
    ASSERT_EQ(CreateScfFile(target, Packed({64, 48}, Qt::green), 1000, 0, 0xFFFFFF, 0), kSaverixDone);
    QByteArray bytes = support::ReadFile(target);
    // A record that claims more than the file holds.
    const qsizetype record = bytes.lastIndexOf(QByteArray(saverix::kRecordTag, 4));
    ASSERT_GT(record, 0);
    bytes[record + 12] = char(0x7F);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(CreateScfFile(support::WriteFile("plain.run", "no show"), Packed({8, 8}, Qt::red), 1, 0, 0, 0),
              kSaverixDamaged);

    support::RunningProgram show(target);
    const qulonglong box = desktop::WaitForWindow("^Slide Show$");
    ASSERT_NE(box, 0u);
    QTest::qWait(300);
    support::KeepScreenshot(desktop::GrabScreen().copy(desktop::WindowRect(box)), "saverix-damaged");
    desktop::Xdotool({"windowactivate", "--sync", QString::number(box)});
    desktop::PressKeys("Return");
    EXPECT_EQ(show.waitForExit(), 1);
}

} // namespace
