// The exact bytes that the encoder and the decoder give for a varied picture, pinned: a faster path must leave
// every frame and every decoded pixel as it was, with SIMD instructions and without.

#include "pinned.h"

#include <support/home.h>

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace dvtest;

const PinnedHashes kPinned = {{"e05cffede20774e7", "32f531c643965c60", "fdeb53eae57c55c9"},
                              {"071c47aa2d7f2fb9", "75dbc53a07a3bdca", "ccfb199ff35f4629"}};

void ExpectPinned(const PinnedHashes& h)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.encoded[i], kPinned.encoded[i]) << "system " << i;
        EXPECT_EQ(h.decoded[i], kPinned.decoded[i]) << "system " << i;
    }
}

TEST(PinnedBytes, EncodedFramesAndDecodedPictures)
{
    ExpectPinned(ComputePinnedHashes());
}

TEST(PinnedBytes, TheSameWithoutSimd)
{
    QProcess plain;
    plain.start(support::TestOnlyFile("dvcodec_plain"), {});
    ASSERT_TRUE(plain.waitForFinished(120000));
    ASSERT_EQ(plain.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(plain.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QStringList encoded = lines[0].section('=', 1).split(','), decoded = lines[1].section('=', 1).split(',');
    ASSERT_EQ(encoded.size(), 3);
    ASSERT_EQ(decoded.size(), 3);
    PinnedHashes h;
    for (int i = 0; i < 3; ++i)
        h.encoded[i] = encoded[i].toStdString(), h.decoded[i] = decoded[i].toStdString();
    ExpectPinned(h);
}

} // namespace
