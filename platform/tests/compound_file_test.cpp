#include <platform/compound_file.h>

#include <support/home.h>

#include <gtest/gtest.h>

#include <QProcess>

namespace platform {
namespace {

Storage Project()
{
    Storage root;
    root.classId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    root.streams["data"] = QByteArray(70000, 'd');
    root.streams["info"] = QByteArray("\x2a\0\0\0", 4);
    root.streams["Empty"] = QByteArray();
    root.storages["Frames"].streams["Frame 1"] = "small";
    root.storages["Frames"].storages["Nothing"] = {};
    return root;
}

TEST(CompoundFileTest, WhatIsWrittenReadsBackAndGsfListsIt)
{
    const QString path = support::TestPath("project.qrt");
    ASSERT_EQ(WriteCompoundFile(path, Project()), S_OK);
    EXPECT_TRUE(IsCompoundFile(path));

    Storage read;
    ASSERT_EQ(ReadCompoundFile(path, read), S_OK);
    const Storage wanted = Project();
    EXPECT_EQ(read.classId, wanted.classId);
    EXPECT_EQ(read.streams, wanted.streams);
    ASSERT_EQ(read.storages.size(), 1u);
    EXPECT_EQ(read.storages["FRAMES"].streams, wanted.storages.at("Frames").streams);
    EXPECT_EQ(read.storages["Frames"].storages.size(), 1u);

    QByteArray info;
    EXPECT_EQ(ReadCompoundStream(path, "INFO", info), S_OK);
    EXPECT_EQ(info, QByteArray("\x2a\0\0\0", 4));
    EXPECT_EQ(ReadCompoundStream(path, "Frames", info), E_FILE_NOT_FOUND);
    EXPECT_EQ(ReadCompoundStream(path, "missing", info), E_FILE_NOT_FOUND);

    QProcess gsf;
    gsf.start("gsf", {"list", path});
    ASSERT_TRUE(gsf.waitForFinished());
    EXPECT_EQ(gsf.exitCode(), 0) << gsf.readAllStandardError().toStdString();
    const QString listing = QString::fromUtf8(gsf.readAllStandardOutput());
    for (const char* name : {"data", "info", "Empty", "Frames", "Frame 1"})
        EXPECT_TRUE(listing.contains(name)) << name << " is not in\n" << listing.toStdString();
    EXPECT_TRUE(listing.contains("70000"));
}

TEST(CompoundFileTest, TheLibraryComesInWithTheFirstCompoundFile)
{
    // A process that meets no compound file does without libgsf and the GLib libraries below it.
    if (support::RunInOwnProcess())
        return;
    const QString plain = support::WriteFile("plain.qrt", "just text");
    Storage read;
    EXPECT_FALSE(IsCompoundFile(plain));
    EXPECT_EQ(ReadCompoundFile(plain, read), STG_E_FILEALREADYEXISTS);
    EXPECT_FALSE(support::IsMapped("/libgsf-1.so"));
    EXPECT_FALSE(support::IsMapped("/libgio-2.0.so"));

    const QString path = support::TestPath("project.qrt");
    ASSERT_EQ(WriteCompoundFile(path, Project()), S_OK);
    EXPECT_TRUE(support::IsMapped("/libgsf-1.so"));
    ASSERT_EQ(ReadCompoundFile(path, read), S_OK);
    EXPECT_EQ(read.streams, Project().streams);
}

TEST(CompoundFileTest, RefusesWhatIsNoCompoundFile)
{
    const QString plain = support::WriteFile("plain.qrt", QByteArray("just text").repeated(100));
    Storage kept = Project();
    EXPECT_FALSE(IsCompoundFile(plain));
    EXPECT_EQ(ReadCompoundFile(plain, kept), STG_E_FILEALREADYEXISTS);
    EXPECT_EQ(kept.streams.size(), 3u);
    EXPECT_EQ(ReadCompoundFile(support::TestPath("missing.qrt"), kept), E_FILE_NOT_FOUND);

    const QString damaged =
        support::WriteFile("damaged.qrt", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(600, '\x7f'));
    EXPECT_EQ(ReadCompoundFile(damaged, kept), STG_E_DOCFILECORRUPT);
    EXPECT_EQ(kept.streams.size(), 3u);
}

TEST(CompoundFileTest, ABadNameWritesNothing)
{
    const QString path = support::TestPath("project.qrt");
    ASSERT_EQ(WriteCompoundFile(path, Project()), S_OK);
    const QByteArray before = support::ReadFile(path);
    for (const QString& name : {QString(), QString(32, u'n'), QStringLiteral("a/b"), QStringLiteral("Frames")}) {
        Storage bad = Project();
        bad.streams[name] = "x";
        EXPECT_EQ(WriteCompoundFile(path, bad), STG_E_INVALIDNAME) << name.toStdString();
    }
    EXPECT_EQ(support::ReadFile(path), before);
    Storage longest;
    longest.streams[QString(31, u'n')] = "x";
    EXPECT_EQ(WriteCompoundFile(path, longest), S_OK);
}

} // namespace
} // namespace platform
