#include "focus/tonevane_binding.h"

#include <cmlib/profile.h>
#include <pagemodel/thumbnail.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <tablink/tablink.h>
#include <tonevanelink/tonevane_tool.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

const QString kStandin = QStringLiteral("TonevaneStandin");

void PlaceAdjuster()
{
    const QString folder = support::MakeProgramFolder({}, {QStringLiteral("libTonevane.so")});
    const QString target = folder + QStringLiteral("/libTonevane.so");
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile(QStringLiteral("libtonevane_standin.so")), target));
    support::UseProgramFolder(folder);
    SetAdjustmentToolLoader(&tonevanelink::LoadTonevane);
}

QString Comment(const QString& path)
{
    QString comment;
    OvDBWReadComment(path, &comment);
    return comment;
}

TEST(AdjustRun, EachWrittenFileGetsTheRecordOfItsOwnSource)
{
    PlaceAdjuster();
    CMWriteProfileInt(kStandin, QStringLiteral("Overwrite"), 0);
    const QString folder = support::MakeFolder(QStringLiteral("adjust|run"));
    QStringList sources;
    for (const char* name : {"gone.jpg", "skip.jpg", "b.jpg", "c.jpg"})
        sources << support::SavePicture(folder + u'/' + QLatin1String(name), support::FlatPicture({16, 16}, Qt::gray));
    for (const QString& source : sources) {
        ASSERT_EQ(OvDBWEnrollFile(source, nullptr), S_OK);
        ASSERT_EQ(OvDBWUpdateComment(source, QFileInfo(source).baseName()), S_OK);
    }
    QFile::remove(sources[0]);

    COvAdjustRun run;
    ASSERT_EQ(run.Run(sources), 1);
    // The tool saw only files that exist, and left one out: no written file takes another's comment.
    EXPECT_EQ(CMGetProfileString(kStandin, QStringLiteral("Files")), sources.mid(1).join(u'\n'));
    const QStringList written{folder + QStringLiteral("/b-tone.jpg"), folder + QStringLiteral("/c-tone.jpg")};
    EXPECT_EQ(run.GetResult(), written);
    EXPECT_NE(Comment(written[0]), QStringLiteral("skip"));
    EXPECT_NE(Comment(written[1]), QStringLiteral("b"));
    QString text;
    ASSERT_EQ(run.GetUpdateText(text), S_OK);
    const QString field = QString(folder).replace(u'|', QStringLiteral("\x1b"
                                                                       "7C"));
    EXPECT_EQ(text, QStringLiteral("0|*|1|") + field + QStringLiteral("/b-tone.jpg||") + field +
                        QStringLiteral("/c-tone.jpg||"));

    // When every source is written, each copy takes its own source's record.
    COvAdjustRun full;
    ASSERT_EQ(full.Run(sources.mid(2)), 1);
    EXPECT_EQ(Comment(written[0]), QStringLiteral("b"));
    EXPECT_EQ(Comment(written[1]), QStringLiteral("c"));
}

TEST(AdjustRun, OverwritingPairsEachFileWithItselfAndTheFlagsGoThroughTheTool)
{
    PlaceAdjuster();
    CMWriteProfileInt(kStandin, QStringLiteral("Overwrite"), 1);
    const QString picture =
        support::SavePicture(support::TestPath(QStringLiteral("over.jpg")), support::FlatPicture({16, 16}, Qt::black));
    COvAdjustRun run;
    ASSERT_EQ(run.Run({picture}), 1);
    EXPECT_TRUE(run.GetOverwrite());
    EXPECT_EQ(run.GetResult(), QStringList{picture});
    EXPECT_GT(QImage(picture).pixelColor(4, 4).lightness(), 40) << "written over the original";
    CMWriteProfileInt(kStandin, QStringLiteral("Overwrite"), 0);

    COvTonevaneLoader tool;
    EXPECT_EQ(tool.SetTonevaneAttentionFlag(0), 1);
    EXPECT_EQ(tool.GetTonevaneAttentionFlag(), 0);
    tool.SetTonevaneAttentionFlag(1);
    EXPECT_EQ(COvTonevaneLoader().GetTonevaneAttentionFlag(), 1);
    // A cancelled run announces nothing.
    CMWriteProfileInt(kStandin, QStringLiteral("Answer"), 2);
    COvAdjustRun cancelled;
    EXPECT_EQ(cancelled.Run({picture}), 2);
    QString text = QStringLiteral("kept");
    EXPECT_EQ(cancelled.GetUpdateText(text), E_PENDING);
    EXPECT_EQ(text, QStringLiteral("kept"));
    CMWriteProfileInt(kStandin, QStringLiteral("Answer"), 1);
}

} // namespace
} // namespace trevant::test
