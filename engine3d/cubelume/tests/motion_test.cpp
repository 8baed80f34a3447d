#include "motion/motion_maker.h"
#include "motion/object_motion.h"

#include <cubelume/hit_ids.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numbers>

using namespace cubelume;

namespace {

/// A motion whose X channel has the given keys and behaviours; the other channels have none.
QByteArray XMotion(const QByteArray& keys, int count, int pre, int post)
{
    return "ObjectMotion\r\nNumChannels 9\r\nChannel 0\r\n{ Envelope\r\n  " + QByteArray::number(count) + "\r\n" +
           keys + "  Behaviors " + QByteArray::number(pre) + " " + QByteArray::number(post) + "\r\n}\r\n";
}

const QByteArray kRamp = "  Key 0 0 0 0 0 0 0 0 0\r\n  Key 10 1 0 0 0 0 0 0 0\r\n";

} // namespace

TEST(ObjectMotion, EvaluatesSpansAndBehaviours)
{
    struct Case
    {
        int pre, post;
        float time, expected;
    };
    const Case cases[] = {
        {1, 1, 0.5f, 5.0f},  {1, 1, -1.0f, 0.0f}, {0, 1, -1.0f, 0.0f}, {1, 1, 2.0f, 10.0f},
        {1, 5, 2.0f, 20.0f}, {1, 1, 1.0f, 10.0f}, {1, 0, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ObjectMotion motion;
        ASSERT_EQ(motion.Parse(XMotion(kRamp, 2, c.pre, c.post)), S_OK);
        EXPECT_NEAR(motion.Evaluate(ObjectMotion::kPositionX, c.time), c.expected, 1e-5)
            << c.pre << " " << c.post << " at " << c.time;
    }

    ObjectMotion cyclic;
    ASSERT_EQ(cyclic.Parse(XMotion(kRamp, 2, 1, 2)), S_OK);
    const float quarter = cyclic.Evaluate(ObjectMotion::kPositionX, 0.25f);
    EXPECT_NEAR(cyclic.Evaluate(ObjectMotion::kPositionX, 2.25f), quarter, 1e-5);
    ASSERT_EQ(cyclic.Parse(XMotion(kRamp, 2, 1, 3)), S_OK);
    EXPECT_NEAR(cyclic.Evaluate(ObjectMotion::kPositionX, 1.25f), cyclic.Evaluate(ObjectMotion::kPositionX, 0.75f),
                1e-5);
    ASSERT_EQ(cyclic.Parse(XMotion(kRamp, 2, 1, 4)), S_OK);
    EXPECT_NEAR(cyclic.Evaluate(ObjectMotion::kPositionX, 1.25f), 10 + quarter, 1e-5);

    ObjectMotion steps;
    ASSERT_EQ(steps.Parse(XMotion("  Key 0 0 4 0 0 0 0 0 0\r\n  Key 10 1 4 0 0 0 0 0 0\r\n", 2, 1, 1)), S_OK);
    EXPECT_EQ(steps.Evaluate(ObjectMotion::kPositionX, 0.9f), 0.0f);

    ObjectMotion single;
    ASSERT_EQ(single.Parse(XMotion("  Key 7 0.5 0 0 0 0 0 0 0\r\n", 1, 0, 0)), S_OK);
    EXPECT_EQ(single.Evaluate(ObjectMotion::kPositionX, -3.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(ObjectMotion::kPositionX, 9.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(ObjectMotion::kPositionY, 0.5f), 0.0f);
}

TEST(ObjectMotion, RefusesCutOffKeysAndStaysWithinTheKeysGiven)
{
    ObjectMotion motion;
    for (const QByteArray& cut :
         {XMotion("  Key 0 0 0 0 0 0 0 0 0\r\n  Key 10 1 0 0\r\n", 2, 1, 1), XMotion(kRamp, 2, 1, 1).left(90)})
        EXPECT_EQ(motion.Parse(cut + XMotion(kRamp, 2, 1, 1)), E_INVALID_DATA) << cut.toStdString();
    EXPECT_FALSE(motion.isLoaded());
    EXPECT_EQ(motion.Evaluate(ObjectMotion::kPositionX, 0.5f), 0.0f);

    // A count larger than the keys that follow: only those keys count, and setting a missing one is refused.
    ASSERT_EQ(motion.Parse(XMotion(kRamp, 40, 1, 1)), S_OK);
    EXPECT_NEAR(motion.Evaluate(ObjectMotion::kPositionX, 0.5f), 5.0f, 1e-5);
    EXPECT_EQ(motion.SetKey(ObjectMotion::kPositionX, -1, 1.0f), E_POINTER);
    EXPECT_EQ(motion.SetKey(ObjectMotion::kPositionX, 40, 1.0f), E_FAIL);
    EXPECT_EQ(motion.SetKey(ObjectMotion::kPositionY, 0, 1.0f), E_FAIL);

    for (const QByteArray& junk : {QByteArray("{ Envelope"), QByteArray("Envelope\n-5\nKey"), QByteArray("Behaviors"),
                                   QByteArray("\0\0Key Key", 9)}) {
        motion.Parse(junk);
        EXPECT_EQ(motion.Evaluate(ObjectMotion::kPositionX, 0.5f), 0.0f);
    }
}

TEST(ObjectMotion, CarriesEveryMotionWithTwoKeysOnEachChannel)
{
    const std::pair<uint32_t, float> lengths[] = {{157, 1.0f},       {158, 1.0f}, {159, 1.0f}, {174, 1.6666666f},
                                                  {175, 1.6666666f}, {177, 1.5f}, {178, 1.5f}, {179, 1.7f},
                                                  {180, 1.7f},       {181, 1.7f}, {182, 1.7f}};
    // Numbers in motions do not follow the user's locale.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    for (const auto& [id, length] : lengths) {
        ObjectMotion motion;
        ASSERT_EQ(motion.Load(id), S_OK) << id;
        EXPECT_FLOAT_EQ(motion.length(), length) << id;
        for (int channel = 0; channel < ObjectMotion::kChannelCount; ++channel) {
            EXPECT_GE(motion.envelope(channel).keys.size(), 2u) << id << " channel " << channel;
            EXPECT_EQ(motion.envelope(channel).count, static_cast<int>(motion.envelope(channel).keys.size()));
        }
    }
    if (german)
        std::setlocale(LC_ALL, "C");

    ObjectMotion motion;
    ASSERT_EQ(motion.Load(159), S_OK);
    EXPECT_FLOAT_EQ(motion.Evaluate(ObjectMotion::kPositionZ, 0.0f), 10.0f);
    // The second of the two keys at time 0 starts the first span.
    const float early = motion.Evaluate(ObjectMotion::kPositionX, 0.01f);
    EXPECT_LT(early, 0.0f);
    EXPECT_GT(early, -0.2f);
    EXPECT_EQ(motion.Load(uint32_t{4242}), E_FILE_NOT_FOUND);
    EXPECT_FALSE(motion.isLoaded());
}

TEST(MotionMaker, ChoosesAMotionForEveryMoveThatHasOne)
{
    struct Case
    {
        uint32_t from, to, index;
    };
    const Case cases[] = {
        {kPlaceCenter, kPlaceRight, 1},  {kPlaceCenter, kPlaceLeft + 2, 2}, {kPlaceRight + 1, kPlaceCenter, 3},
        {kPlaceLeft, kPlaceCenter, 4},   {kPlaceRight, kPlaceRight + 1, 5}, {kPlaceLeft + 1, kPlaceLeft, 6},
        {kPlaceNone, kPlaceCenter, 7},   {kPlaceNone, kPlaceRight, 8},      {kPlaceNone, kPlaceLeft, 9},
        {kPlaceCenter, kPlaceCenter, 0}, {kPlaceLeft, kPlaceRight, 0},      {kPlaceRight, kPlaceLeft, 0},
        {kPlaceCenter, kPlaceNone, 0},   {0x150000, kPlaceCenter, 0},       {kPlaceCenter + 1, kPlaceLeft, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MotionMaker::MotionIndex(c.from, c.to), c.index) << std::hex << c.from << " " << c.to;
    EXPECT_EQ(MotionMaker::MotionResource(MOTIONMAKER_ANIMTYPE_TURN, 7), 157u);
    EXPECT_EQ(MotionMaker::MotionResource(MOTIONMAKER_ANIMTYPE_FLY_IN, 7), 174u);
    EXPECT_EQ(MotionMaker::MotionResource(MOTIONMAKER_ANIMTYPE_FLY_IN, 3), 175u);
    EXPECT_EQ(MotionMaker::MotionResource(MOTIONMAKER_ANIMTYPE_SKIP, 3), 0u);
}

TEST(MotionMaker, EndsEveryMoveOnItsTargetPose)
{
    const float side = std::numbers::pi_v<float> * 0.5277778f;
    struct Case
    {
        MOTIONMAKER_ANIMTYPE type;
        uint32_t from, to;
        Pose start;
        Pose target;
    };
    const Pose center{{0, 0, 0}, {0, 0, kCenterDepth}};
    const Pose left{{0, -side, 0}, {-7.5f, 0, kStackDepth}};
    const Pose right{{0, side, 0}, {7.5f, 0, kStackDepth}};
    const Case cases[] = {
        {MOTIONMAKER_ANIMTYPE_TURN, kPlaceCenter, kPlaceLeft, center, left},
        {MOTIONMAKER_ANIMTYPE_TURN, kPlaceLeft, kPlaceCenter, left, {{}, {0, 0, 0}}},
        {MOTIONMAKER_ANIMTYPE_TURN, kPlaceRight, kPlaceRight + 1, right, {{0, side, 0}, {8.5f, 0, 0}}},
        {MOTIONMAKER_ANIMTYPE_TURN, kPlaceNone, kPlaceLeft, left, left},
        {MOTIONMAKER_ANIMTYPE_FLY_IN, kPlaceNone, kPlaceCenter, center, {{}, {0, 0, 0}}},
        {MOTIONMAKER_ANIMTYPE_FLY_IN, kPlaceCenter, kPlaceRight, center, right},
    };
    for (const Case& c : cases) {
        MotionMaker maker;
        maker.setAnimType(c.type);
        ASSERT_EQ(maker.SetMotion(c.from, c.to), S_OK);
        maker.SetStart(c.start);
        maker.Start(c.target);
        EXPECT_EQ(maker.PendingFrames(), 30u);

        Pose pose;
        EXPECT_EQ(maker.Step(0, pose), 1);
        if (c.type == MOTIONMAKER_ANIMTYPE_TURN) {
            EXPECT_NEAR(pose.position.x(), c.start.position.x(), 1e-5);
            EXPECT_NEAR(pose.position.z(), c.start.position.z(), 1e-5);
            EXPECT_NEAR(pose.rotation.y(), c.start.rotation.y(), 1e-5);
        }
        EXPECT_EQ(maker.Step(15, pose), 1);
        EXPECT_EQ(maker.Step(30, pose), 0);
        const float depth = HitTag(c.to) == kPlaceCenter ? kCenterDepth : kStackDepth;
        EXPECT_NEAR(pose.position.x(), c.target.position.x(), 1e-5);
        EXPECT_NEAR(pose.position.y(), c.target.position.y(), 1e-5);
        EXPECT_NEAR(pose.position.z(), depth, 1e-5);
        EXPECT_NEAR(pose.rotation.y(), c.target.rotation.y(), 1e-5);
        EXPECT_EQ(maker.PendingFrames(), 0u);

        // A finished motion moves nothing any more.
        Pose still{{1, 2, 3}, {4, 5, 6}};
        EXPECT_EQ(maker.Step(31, still), 0);
        EXPECT_EQ(still.position, QVector3D(4, 5, 6));
    }
}
