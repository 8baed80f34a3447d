#pragma once

#include <platform/result.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace cubelume {

/// One object motion of nine animated channels, read from the text of a LightWave scene's object-motion block and
/// evaluated by the LightWave envelope rules. Not thread-safe; the engine lock serialises its users.
class ObjectMotion
{
public:
    enum Channel : int {
        kPositionX = 0,
        kPositionY,
        kPositionZ,
        kHeading,
        kPitch,
        kBank,
        kScaleX,
        kScaleY,
        kScaleZ,
        kChannelCount
    };

    enum Shape : int32_t { kTcb = 0, kHermite = 1, kBezier = 2, kLinear = 3, kStepped = 4, kBezier2D = 5 };

    enum Behavior : int32_t { kReset = 0, kConstant = 1, kRepeat = 2, kOscillate = 3, kOffsetRepeat = 4, kExtend = 5 };

    struct Key
    {
        float value = 0;
        float time = 0;
        int32_t shape = kTcb;
        float tension = 0;
        float continuity = 0;
        float bias = 0;
        std::array<float, 4> param{};
    };

    struct Envelope
    {
        /// The keys as the text gives them, in its order.
        std::vector<Key> keys;
        /// The count that the text states; only keys that are really there are evaluated.
        int32_t count = 0;
        int32_t preBehavior = kReset;
        int32_t postBehavior = kReset;
    };

    /// Reads the motion with that resource id, carried by the library.
    HRESULT Load(uint32_t resourceId);
    /// Reads the motion resource of that name, or else the file of that name.
    HRESULT Load(const QString& name);
    /// Reads a motion from its text. A key line that the text cuts off makes the whole text invalid.
    HRESULT Parse(const QByteArray& text);
    void Clear();

    bool isLoaded() const { return m_loaded; }
    /// The largest key time, in seconds.
    float length() const { return m_length; }
    const QString& name() const { return m_name; }
    const Envelope& envelope(int channel) const { return m_channels[channel]; }

    /// The channel's value at `time` seconds; 0 while nothing is loaded.
    float Evaluate(int channel, float time) const;
    /// Gives one key a new value; `key` −1 is the last key.
    HRESULT SetKey(int channel, int key, float value);
    /// Spreads the channel's key values evenly from `first` to `last`.
    HRESULT Spread(int channel, float first, float last);

private:
    std::array<Envelope, kChannelCount> m_channels;
    float m_length = 0;
    bool m_loaded = false;
    QString m_name;
};

/// The resource path of a motion that the library carries.
QString MotionResourcePath(uint32_t resourceId);

} // namespace cubelume
