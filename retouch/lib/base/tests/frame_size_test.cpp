// Reading the page size of a project from a compound file and from a plain one.

#include <basisel/frame_size.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace basisel;

namespace {

QByteArray Project(const char* version, int32_t width, int32_t height)
{
    QByteArray bytes = QByteArray("zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver") + version + "_aQHb7J";
    char numbers[8];
    qToLittleEndian<int32_t>(width, numbers);
    qToLittleEndian<int32_t>(height, numbers + 4);
    return bytes + QByteArray(numbers, 8) + QByteArray(100, '\x5A');
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

/// A compound file whose root holds the given files as streams, made by libgsf's own tool.
QString CreateOle(const QTemporaryDir& dir, const QString& name, const QStringList& streams)
{
    const QString path = dir.filePath(name);
    QProcess gsf;
    gsf.setWorkingDirectory(dir.path());
    gsf.start(QStringLiteral("gsf"), QStringList{QStringLiteral("createole"), path} + streams);
    EXPECT_TRUE(gsf.waitForFinished(30000));
    EXPECT_EQ(gsf.exitCode(), 0) << gsf.readAllStandardError().toStdString();
    return path;
}

TEST(FrameSize, ReadsCompoundAndPlainProjects)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = Write(dir, QStringLiteral("Contents"), Project("1.10", 1800, 1200));
    EXPECT_EQ(QrtGetFrameSize(plain), QSize(1800, 1200));
    EXPECT_EQ(QrtGetFrameSize(Write(dir, QStringLiteral("old.qrt"), Project("1.00", 640, -3))), QSize(640, -3));

    const QString compound = CreateOle(dir, QStringLiteral("page.qrt"), {QStringLiteral("Contents")});
    QFile file(compound);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    EXPECT_EQ(QrtGetFrameSize(compound), QSize(1800, 1200));

    ASSERT_TRUE(QFile::rename(plain, dir.filePath(QStringLiteral("Other"))));
    const QString without = CreateOle(dir, QStringLiteral("without.qrt"), {QStringLiteral("Other")});
    EXPECT_EQ(QrtGetFrameSize(without), QSize(-1, -1));

    file.seek(0);
    EXPECT_EQ(file.readAll(), before) << "reading changes nothing";
}

TEST(FrameSize, RefusesWhatIsNoProject)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray foreign = Project("1.10", 10, 20);
    foreign[47] = 'K';
    QByteArray sizeCut = Project("1.10", 10, 20).left(52);
    const struct
    {
        QString path;
        QSize size;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.qrt")), {-1, -1}},
        {Write(dir, QStringLiteral("short.qrt"), Project("1.10", 10, 20).left(47)), {-1, -1}},
        {Write(dir, QStringLiteral("foreign.qrt"), foreign), {-1, -1}},
        {Write(dir, QStringLiteral("empty.qrt"), {}), {-1, -1}},
        {Write(dir, QStringLiteral("cut.qrt"), sizeCut), {10, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QrtGetFrameSize(c.path), c.size) << c.path.toStdString();

    Write(dir, QStringLiteral("Contents"), foreign);
    EXPECT_EQ(QrtGetFrameSize(CreateOle(dir, QStringLiteral("foreign-ole.qrt"), {QStringLiteral("Contents")})),
              QSize(-1, -1));
}

} // namespace
