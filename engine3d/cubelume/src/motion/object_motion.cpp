#include "motion/object_motion.h"

#include <QFile>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>

namespace cubelume {

namespace {

using Key = ObjectMotion::Key;
using Envelope = ObjectMotion::Envelope;

/// The text split at blanks and line feeds only: a carriage return or a brace stays inside its token.
std::vector<QByteArray> Tokens(const QByteArray& text)
{
    std::vector<QByteArray> tokens;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || text[i] == ' ' || text[i] == '\n' || text[i] == '\0';
        if (separator) {
            if (start >= 0)
                tokens.push_back(text.mid(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    return tokens;
}

/// The leading number of a token, read the same way in every locale; 0 when there is none.
template <typename Number>
Number Leading(const QByteArray& token, bool* ok = nullptr)
{
    const char* begin = token.constData();
    const char* end = begin + token.size();
    if (begin != end && *begin == '+')
        ++begin;
    Number value{};
    const bool read = std::from_chars(begin, end, value).ec == std::errc();
    if (ok)
        *ok = read;
    return read ? value : Number{};
}

class TokenReader
{
public:
    explicit TokenReader(std::vector<QByteArray> tokens) : m_tokens(std::move(tokens)) {}

    bool atEnd() const { return m_next >= m_tokens.size(); }
    /// The next token, or an empty one past the end.
    const QByteArray& take()
    {
        static const QByteArray none;
        return atEnd() ? none : m_tokens[m_next++];
    }
    size_t remaining() const { return m_tokens.size() - std::min(m_next, m_tokens.size()); }

private:
    std::vector<QByteArray> m_tokens;
    size_t m_next = 0;
};

/// Reads a key's nine numbers; false when the text ends or stops being numbers before them.
bool ReadKey(TokenReader& reader, Key& key)
{
    if (reader.remaining() < 9)
        return false;
    bool ok = true;
    const auto number = [&] {
        bool read = false;
        const float value = Leading<float>(reader.take(), &read);
        ok = ok && read;
        return value;
    };
    key.value = number();
    key.time = number();
    key.shape = static_cast<int32_t>(number());
    key.tension = number();
    key.continuity = number();
    key.bias = number();
    key.param[0] = number();
    key.param[1] = number();
    key.param[2] = number();
    key.param[3] = 0;
    return ok;
}

/// Brings `value` into [lo, hi) by whole cycles; `cycles` tells how many were taken off.
float Range(float value, float lo, float hi, int* cycles = nullptr)
{
    const float span = hi - lo;
    if (span == 0) {
        if (cycles)
            *cycles = 0;
        return lo;
    }
    const float wrapped = value - span * std::floor((value - lo) / span);
    if (cycles)
        *cycles = -static_cast<int>((wrapped - value) / span + (wrapped > value ? 0.5f : -0.5f));
    return wrapped;
}

float Hermite(float s, float& h1, float& h2, float& h3, float& h4)
{
    const float s2 = s * s;
    const float s3 = s2 * s;
    h2 = 3 * s2 - 2 * s3;
    h1 = 1 - h2;
    h4 = s3 - s2;
    h3 = h4 - s2 + s;
    return s;
}

float Bezier(float x0, float x1, float x2, float x3, float u)
{
    const float c = 3 * (x1 - x0);
    const float b = 3 * (x2 - x1) - c;
    const float a = x3 - x0 - c - b;
    return a * u * u * u + b * u * u + c * u + x0;
}

/// The outgoing tangent of key `i` towards key `i + 1`.
float Outgoing(std::span<const Key> keys, size_t i)
{
    const Key& key0 = keys[i];
    const Key& key1 = keys[i + 1];
    const Key* prev = i > 0 ? &keys[i - 1] : nullptr;
    switch (key0.shape) {
    case ObjectMotion::kTcb: {
        const float a = (1 - key0.tension) * (1 + key0.continuity) * (1 + key0.bias);
        const float b = (1 - key0.tension) * (1 - key0.continuity) * (1 - key0.bias);
        const float d = key1.value - key0.value;
        if (!prev)
            return b * d;
        const float t = (key1.time - key0.time) / (key1.time - prev->time);
        return t * (a * (key0.value - prev->value) + b * d);
    }
    case ObjectMotion::kLinear: {
        const float d = key1.value - key0.value;
        if (!prev)
            return d;
        const float t = (key1.time - key0.time) / (key1.time - prev->time);
        return t * (key0.value - prev->value + d);
    }
    case ObjectMotion::kHermite:
    case ObjectMotion::kBezier: {
        float out = key0.param[1];
        if (prev)
            out *= (key1.time - key0.time) / (key1.time - prev->time);
        return out;
    }
    case ObjectMotion::kBezier2D: {
        const float out = key0.param[3] * (key1.time - key0.time);
        return std::fabs(key0.param[2]) > 1e-5f ? out / key0.param[2] : out * 1e5f;
    }
    default:
        return 0;
    }
}

/// The incoming tangent of key `i + 1` from key `i`.
float Incoming(std::span<const Key> keys, size_t i)
{
    const Key& key0 = keys[i];
    const Key& key1 = keys[i + 1];
    const Key* next = i + 2 < keys.size() ? &keys[i + 2] : nullptr;
    switch (key1.shape) {
    case ObjectMotion::kTcb: {
        const float a = (1 - key1.tension) * (1 - key1.continuity) * (1 + key1.bias);
        const float b = (1 - key1.tension) * (1 + key1.continuity) * (1 - key1.bias);
        const float d = key1.value - key0.value;
        if (!next)
            return a * d;
        const float t = (key1.time - key0.time) / (next->time - key0.time);
        return t * (b * (next->value - key1.value) + a * d);
    }
    case ObjectMotion::kLinear: {
        const float d = key1.value - key0.value;
        if (!next)
            return d;
        const float t = (key1.time - key0.time) / (next->time - key0.time);
        return t * (next->value - key1.value + d);
    }
    case ObjectMotion::kHermite:
    case ObjectMotion::kBezier: {
        float in = key1.param[0];
        if (next)
            in *= (key1.time - key0.time) / (next->time - key0.time);
        return in;
    }
    case ObjectMotion::kBezier2D: {
        const float in = key1.param[1] * (key1.time - key0.time);
        return std::fabs(key1.param[0]) > 1e-5f ? in / key1.param[0] : in * 1e5f;
    }
    default:
        return 0;
    }
}

float Bezier2D(const Key& key0, const Key& key1, float time)
{
    const float x = key0.time + (key0.shape == ObjectMotion::kBezier2D ? key0.param[2] : (key1.time - key0.time) / 3);
    const float x2 = key1.time + key1.param[0];
    // Bisection; a bounded number of halvings ends it even where float steps cannot reach the tolerance.
    float lo = 0;
    float hi = 1;
    float u = 0.5f;
    for (int i = 0; i < 64; ++i) {
        const float v = Bezier(key0.time, x, x2, key1.time, u);
        if (std::fabs(time - v) <= 0.0001f)
            break;
        (v > time ? hi : lo) = u;
        u = lo + (hi - lo) * 0.5f;
    }
    const float y = key0.value + (key0.shape == ObjectMotion::kBezier2D ? key0.param[3] : key0.param[1] / 3);
    return Bezier(key0.value, y, key1.value + key1.param[1], key1.value, u);
}

} // namespace

QString MotionResourcePath(uint32_t resourceId)
{
    return QStringLiteral(":/Cubelume/motions/%1.mot").arg(resourceId);
}

HRESULT ObjectMotion::Load(uint32_t resourceId)
{
    Clear();
    QFile file(MotionResourcePath(resourceId));
    if (!file.open(QIODevice::ReadOnly))
        return E_FILE_NOT_FOUND;
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return E_FILE_NOT_FOUND;
    return Parse(text);
}

HRESULT ObjectMotion::Load(const QString& name)
{
    Clear();
    QFile resource(QStringLiteral(":/Cubelume/motions/") + name);
    if (!name.isEmpty() && resource.open(QIODevice::ReadOnly)) {
        const QByteArray text = resource.readAll();
        if (!text.isEmpty())
            return Parse(text);
    }
    QFile file(name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return E_FAIL;
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return E_FAIL;
    const HRESULT result = Parse(text);
    if (SUCCEEDED(result))
        m_name = name;
    return result;
}

HRESULT ObjectMotion::Parse(const QByteArray& text)
{
    Clear();
    TokenReader reader(Tokens(text));
    int channel = 0;
    const auto readBehaviors = [&] {
        Envelope& envelope = m_channels[channel];
        envelope.preBehavior = Leading<int32_t>(reader.take());
        envelope.postBehavior = Leading<int32_t>(reader.take());
        ++channel;
    };
    while (channel < kChannelCount && !reader.atEnd()) {
        const QByteArray& token = reader.take();
        if (token.contains("Envelope")) {
            Envelope& envelope = m_channels[channel];
            envelope.count = std::max(0, Leading<int32_t>(reader.take()));
            const QByteArray* next = &reader.take();
            while (next->contains("Key")) {
                Key key;
                if (!ReadKey(reader, key)) {
                    Clear();
                    return E_INVALID_DATA;
                }
                envelope.keys.push_back(key);
                m_length = std::max(m_length, key.time);
                next = &reader.take();
            }
            if (next->contains("Behaviors"))
                readBehaviors();
        } else if (token.contains("Behaviors")) {
            readBehaviors();
        }
    }
    m_loaded = true;
    return S_OK;
}

void ObjectMotion::Clear()
{
    m_channels = {};
    m_length = 0;
    m_loaded = false;
    m_name.clear();
}

float ObjectMotion::Evaluate(int channel, float time) const
{
    if (!m_loaded || channel < 0 || channel >= kChannelCount)
        return 0;
    const Envelope& envelope = m_channels[channel];
    const size_t count = std::min<size_t>(envelope.keys.size(), static_cast<size_t>(envelope.count));
    if (count == 0)
        return 0;
    const std::span<const Key> keys(envelope.keys.data(), count);
    const Key& first = keys.front();
    const Key& last = keys.back();
    if (count == 1)
        return first.value;

    float t = time;
    float offset = 0;
    int cycles = 0;
    if (t < first.time) {
        switch (envelope.preBehavior) {
        case kReset:
            return 0;
        case kConstant:
            return first.value;
        case kRepeat:
            t = Range(t, first.time, last.time);
            break;
        case kOscillate:
            t = Range(t, first.time, last.time, &cycles);
            if (cycles % 2)
                t = last.time - t + first.time;
            break;
        case kOffsetRepeat:
            t = Range(t, first.time, last.time, &cycles);
            offset = (last.value - first.value) * cycles;
            break;
        case kExtend:
            return first.value + Outgoing(keys, 0) / (keys[1].time - first.time) * (t - first.time);
        default:
            break;
        }
    } else if (t > last.time) {
        switch (envelope.postBehavior) {
        case kReset:
            return 0;
        case kConstant:
            return last.value;
        case kRepeat:
            t = Range(t, first.time, last.time);
            break;
        case kOscillate:
            t = Range(t, first.time, last.time, &cycles);
            if (cycles % 2)
                t = last.time - t + first.time;
            break;
        case kOffsetRepeat:
            t = Range(t, first.time, last.time, &cycles);
            offset = (last.value - first.value) * cycles;
            break;
        case kExtend:
            return last.value + Incoming(keys, count - 2) / (last.time - keys[count - 2].time) * (t - last.time);
        default:
            break;
        }
    }

    size_t span = 0;
    while (span + 2 < count && t > keys[span + 1].time)
        ++span;
    const Key& key0 = keys[span];
    const Key& key1 = keys[span + 1];
    if (t == key0.time)
        return offset + key0.value;
    if (t == key1.time)
        return offset + key1.value;

    const float s = (t - key0.time) / (key1.time - key0.time);
    switch (key1.shape) {
    case kTcb:
    case kHermite:
    case kBezier: {
        float h1, h2, h3, h4;
        Hermite(s, h1, h2, h3, h4);
        return h1 * key0.value + h2 * key1.value + h3 * Outgoing(keys, span) + h4 * Incoming(keys, span) + offset;
    }
    case kLinear:
        return key0.value + s * (key1.value - key0.value) + offset;
    case kStepped:
        return key0.value + offset;
    case kBezier2D:
        return Bezier2D(key0, key1, t) + offset;
    default:
        return offset;
    }
}

HRESULT ObjectMotion::SetKey(int channel, int key, float value)
{
    if (channel < 0 || channel >= kChannelCount)
        return E_INVALIDARG;
    Envelope& envelope = m_channels[channel];
    if (envelope.count <= 0)
        return E_FAIL;
    const int index = key < 0 ? envelope.count - 1 : key;
    if (index >= envelope.count)
        return E_FAIL;
    if (index >= static_cast<int>(envelope.keys.size()))
        return E_POINTER;
    envelope.keys[index].value = value;
    return S_OK;
}

HRESULT ObjectMotion::Spread(int channel, float first, float last)
{
    if (channel < 0 || channel >= kChannelCount)
        return E_INVALIDARG;
    Envelope& envelope = m_channels[channel];
    const int count = std::min<int>(envelope.count, static_cast<int>(envelope.keys.size()));
    const float divisor = count < 2 ? 1.0f : static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i)
        envelope.keys[i].value = first - static_cast<float>(i) * (first - last) / divisor;
    return S_OK;
}

} // namespace cubelume
