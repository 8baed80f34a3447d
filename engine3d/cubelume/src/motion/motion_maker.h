#pragma once

#include "motion/object_motion.h"

#include <cubelume/records.h>

#include <QVector3D>

#include <cstdint>

namespace cubelume {

/// Where a sheet stands and how it is turned, in world units and radians.
struct Pose
{
    QVector3D rotation;
    QVector3D position;
    QVector3D scale{1, 1, 1};
};

/// The depth of a sheet at the centre place, and of one in a side stack.
inline constexpr float kCenterDepth = -12.425f;
inline constexpr float kStackDepth = -5.0f;

enum class PlaceKind { Left, Center, Right, None, Invalid };

/// The kind of a place code.
PlaceKind KindOfPlace(uint32_t code);

/// Drives one sheet from place to place along one of nine prepared motions, whose first and last keys it replaces by
/// the sheet's real start and end. A motion is 30 frames long, however long its text is. Used under the engine lock.
class MotionMaker
{
public:
    static constexpr int kFrameCount = 30;

    /// The motions between two places, numbered 1 to 9; 0 for a move that has none.
    static uint32_t MotionIndex(uint32_t from, uint32_t to);
    /// The resource id of motion `index` of a kind; 0 when there is none.
    static uint32_t MotionResource(MOTIONMAKER_ANIMTYPE type, uint32_t index);

    MOTIONMAKER_ANIMTYPE animType() const { return m_animType; }
    void setAnimType(MOTIONMAKER_ANIMTYPE type) { m_animType = type; }
    uint32_t motionIndex() const { return m_motionIndex; }
    const ObjectMotion& motion() const { return m_motion; }

    /// Chooses and loads the motion for a move; `E_FAIL` when the move has none.
    HRESULT SetMotion(uint32_t from, uint32_t to);
    /// Loads motion `index` of the present kind; −1 when it cannot be loaded, which keeps the previous one.
    int SetMotionIndex(uint32_t index);
    /// The sheet's pose as the motion starts.
    void SetStart(const Pose& start);
    /// Fits the motion's ends to the start and to `target`, and starts it.
    void Start(const Pose& target);
    /// Moves `sheet` to frame `frame` of the motion. 1 while it runs, 0 once it has reached its end.
    int Step(int frame, Pose& sheet);
    bool IsPlaying() const { return m_lastFrame < kFrameCount; }
    /// The frames still to play: the whole motion while it runs.
    uint32_t PendingFrames() const { return m_started ? kFrameCount : 0; }

private:
    void SetEndKeys(const Pose& target);
    void SetStartAndEndKeys(const Pose& target);
    float EndDepth() const;

    MOTIONMAKER_ANIMTYPE m_animType = MOTIONMAKER_ANIMTYPE_FLY_IN;
    bool m_started = false;
    int m_lastFrame = 0;
    float m_time = 0;
    Pose m_start;
    ObjectMotion m_motion;
    uint32_t m_motionIndex = 0;
};

} // namespace cubelume
