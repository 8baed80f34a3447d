#include "motion/motion_maker.h"

#include <cubelume/hit_ids.h>

namespace cubelume {

namespace {

struct MotionEntry
{
    PlaceKind from;
    PlaceKind to;
    uint32_t turnResource;
    uint32_t flyInResource;
};

// Indexed by motion number − 1.
constexpr MotionEntry kMotions[] = {
    {PlaceKind::Center, PlaceKind::Right, 178, 175}, {PlaceKind::Center, PlaceKind::Left, 177, 175},
    {PlaceKind::Right, PlaceKind::Center, 181, 175}, {PlaceKind::Left, PlaceKind::Center, 179, 175},
    {PlaceKind::Right, PlaceKind::Right, 182, 175},  {PlaceKind::Left, PlaceKind::Left, 180, 175},
    {PlaceKind::None, PlaceKind::Center, 157, 174},  {PlaceKind::None, PlaceKind::Right, 158, 175},
    {PlaceKind::None, PlaceKind::Left, 159, 175},
};

constexpr uint32_t kMotionCount = std::size(kMotions);

} // namespace

PlaceKind KindOfPlace(uint32_t code)
{
    if (code == kPlaceNone)
        return PlaceKind::None;
    if (code == kPlaceCenter)
        return PlaceKind::Center;
    switch (HitTag(code)) {
    case kPlaceLeft:
        return PlaceKind::Left;
    case kPlaceRight:
        return PlaceKind::Right;
    default:
        return PlaceKind::Invalid;
    }
}

uint32_t MotionMaker::MotionIndex(uint32_t from, uint32_t to)
{
    const PlaceKind fromKind = KindOfPlace(from);
    const PlaceKind toKind = KindOfPlace(to);
    for (uint32_t i = 0; i < kMotionCount; ++i)
        if (kMotions[i].from == fromKind && kMotions[i].to == toKind)
            return i + 1;
    return 0;
}

uint32_t MotionMaker::MotionResource(MOTIONMAKER_ANIMTYPE type, uint32_t index)
{
    if (index < 1 || index > kMotionCount)
        return 0;
    switch (type) {
    case MOTIONMAKER_ANIMTYPE_TURN:
        return kMotions[index - 1].turnResource;
    case MOTIONMAKER_ANIMTYPE_FLY_IN:
        return kMotions[index - 1].flyInResource;
    default:
        return 0;
    }
}

HRESULT MotionMaker::SetMotion(uint32_t from, uint32_t to)
{
    const uint32_t index = MotionIndex(from, to);
    if (index == 0)
        return E_FAIL;
    SetMotionIndex(index);
    return S_OK;
}

int MotionMaker::SetMotionIndex(uint32_t index)
{
    const uint32_t resource = MotionResource(m_animType, index);
    if (m_animType == MOTIONMAKER_ANIMTYPE_TURN || m_animType == MOTIONMAKER_ANIMTYPE_FLY_IN) {
        ObjectMotion loaded;
        if (resource == 0 || FAILED(loaded.Load(resource)))
            return -1;
        m_motion = std::move(loaded);
    }
    m_motionIndex = index;
    return 0;
}

void MotionMaker::SetStart(const Pose& start)
{
    m_start = start;
    m_started = true;
    m_lastFrame = 0;
}

void MotionMaker::Start(const Pose& target)
{
    if (m_animType == MOTIONMAKER_ANIMTYPE_TURN)
        SetStartAndEndKeys(target);
    else if (m_animType == MOTIONMAKER_ANIMTYPE_FLY_IN)
        SetEndKeys(target);
    m_started = true;
    m_lastFrame = 0;
}

float MotionMaker::EndDepth() const
{
    return m_motionIndex == 3 || m_motionIndex == 4 || m_motionIndex == 7 ? kCenterDepth : kStackDepth;
}

void MotionMaker::SetEndKeys(const Pose& target)
{
    m_motion.SetKey(ObjectMotion::kPositionZ, -1, EndDepth());
    m_motion.SetKey(ObjectMotion::kPositionX, -1, target.position.x());
    m_motion.SetKey(ObjectMotion::kPositionY, -1, target.position.y());
    m_motion.SetKey(ObjectMotion::kHeading, -1, target.rotation.y());
}

void MotionMaker::SetStartAndEndKeys(const Pose& target)
{
    if (m_motionIndex == 5 || m_motionIndex == 6 || m_motionIndex == 8 || m_motionIndex == 9) {
        m_motion.Spread(ObjectMotion::kPositionX, m_start.position.x(), target.position.x());
        m_motion.Spread(ObjectMotion::kHeading, m_start.rotation.y(), target.rotation.y());
    }
    m_motion.SetKey(ObjectMotion::kPositionZ, -1, EndDepth());
    m_motion.SetKey(ObjectMotion::kHeading, 0, m_start.rotation.y());
    m_motion.SetKey(ObjectMotion::kPositionX, 0, m_start.position.x());
    m_motion.SetKey(ObjectMotion::kPositionY, 0, m_start.position.y());
    m_motion.SetKey(ObjectMotion::kPositionZ, 0, m_start.position.z());
    m_motion.SetKey(ObjectMotion::kPositionX, -1, target.position.x());
    m_motion.SetKey(ObjectMotion::kHeading, -1, target.rotation.y());
}

int MotionMaker::Step(int frame, Pose& sheet)
{
    if (m_motionIndex == 0)
        return 1;
    if (m_lastFrame >= kFrameCount)
        return 0;
    if (frame >= kFrameCount) {
        m_time = m_motion.length();
        m_started = false;
    } else if (frame > 0) {
        m_time = static_cast<float>(frame) * m_motion.length() / kFrameCount;
    } else {
        m_time = 0;
    }
    sheet.position = {m_motion.Evaluate(ObjectMotion::kPositionX, m_time),
                      m_motion.Evaluate(ObjectMotion::kPositionY, m_time),
                      m_motion.Evaluate(ObjectMotion::kPositionZ, m_time)};
    sheet.rotation = {m_motion.Evaluate(ObjectMotion::kPitch, m_time),
                      m_motion.Evaluate(ObjectMotion::kHeading, m_time),
                      m_motion.Evaluate(ObjectMotion::kBank, m_time)};
    m_lastFrame = frame;
    return frame < kFrameCount ? 1 : 0;
}

} // namespace cubelume
