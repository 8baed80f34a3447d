#include "retouchdoc/object_archive.h"

#include "retouchdoc/text_object.h"

namespace retouch {

namespace {

constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000;
constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kSchema = 0;

/// Coordinates stay far enough inside 32 bits to be zoomed to 600 % and scaled by layouts.
constexpr int kCoordinateLimit = 1 << 20;
constexpr int kMaximumLineWidth = 100;
constexpr int kMaximumSoftness = 10;
constexpr int kMaximumOpacity = 100;

/// The smallest record that an object can have in a list: a short tag and a rectangle.
constexpr qsizetype kSmallestObject = 2 + 16;

int16_t Clamp(int16_t value, int low, int high)
{
    return static_cast<int16_t>(std::clamp<int>(value, low, high));
}

void ClampShape(sketchel::SHPATR& a)
{
    a.lineWidth = Clamp(a.lineWidth, 0, kMaximumLineWidth);
    a.edgeSoftness = Clamp(a.edgeSoftness, 0, kMaximumSoftness);
    a.lineOpacity = Clamp(a.lineOpacity, 0, kMaximumOpacity);
    a.fillOpacity = Clamp(a.fillOpacity, 0, kMaximumOpacity);
}

bool SoundRect(const Rect& r)
{
    return ObjectArchive::IsSoundCoordinate(r.left) && ObjectArchive::IsSoundCoordinate(r.top) &&
           ObjectArchive::IsSoundCoordinate(r.right) && ObjectArchive::IsSoundCoordinate(r.bottom);
}

} // namespace

bool ObjectArchive::IsSoundCoordinate(int value)
{
    return value > -kCoordinateLimit && value < kCoordinateLimit;
}

bool ObjectArchive::AcceptLoaded(CObjComm& object)
{
    if (!SoundRect(object.m_rect))
        return false;
    if (auto* shape = dynamic_cast<CObjShape*>(&object))
        ClampShape(shape->m_shapeAttributes);
    if (auto* text = dynamic_cast<CObjText*>(&object)) {
        if (!IsSoundCoordinate(text->m_tail.x()) || !IsSoundCoordinate(text->m_tail.y()))
            return false;
        letterel::ATR_TXT_2D& a = text->m_textAttributes;
        a.sizeX = Clamp(a.sizeX, CObjText::kMinimumSize, CObjText::kMaximumSize);
        a.sizeY = Clamp(a.sizeY, CObjText::kMinimumSize, CObjText::kMaximumSize);
        a.shadowX = Clamp(a.shadowX, -CObjText::kMaximumShadowOffset, CObjText::kMaximumShadowOffset);
        a.shadowY = Clamp(a.shadowY, -CObjText::kMaximumShadowOffset, CObjText::kMaximumShadowOffset);
        a.edgeWidth = Clamp(a.edgeWidth, 0, CObjText::kMaximumEdgeWidth);
        a.edgeSoftness = Clamp(a.edgeSoftness, 0, kMaximumSoftness);
        a.shadowSoftness = Clamp(a.shadowSoftness, 0, kMaximumSoftness);
        a.fillOpacity = Clamp(a.fillOpacity, 0, kMaximumOpacity);
        a.shadowOpacity = Clamp(a.shadowOpacity, 0, kMaximumOpacity);
        a.edgeOpacity = Clamp(a.edgeOpacity, 0, kMaximumOpacity);
        ClampShape(text->m_shape.attributes);
    }
    return true;
}

void ObjectArchive::WriteList(const std::vector<const CObjComm*>& objects)
{
    const auto count = static_cast<uint32_t>(objects.size());
    if (count < 0xFFFF)
        m_archive << static_cast<uint16_t>(count);
    else
        m_archive << static_cast<uint16_t>(0xFFFF) << count;
    for (const CObjComm* object : objects) {
        const ObjectClass kind = object->Class();
        if (const auto known = m_written.find(kind); known != m_written.end()) {
            if (known->second < kBigObjectTag)
                m_archive << static_cast<uint16_t>(kClassTag | known->second);
            else
                m_archive << kBigObjectTag << (kBigClassTag | known->second);
        } else {
            const QByteArray name = ObjectClassName(kind).toLatin1();
            m_archive << kNewClassTag << kSchema << static_cast<uint16_t>(name.size());
            m_archive.write(name);
            m_written[kind] = ++m_counter;
        }
        ++m_counter;
        const_cast<CObjComm*>(object)->Serialize(m_archive);
    }
}

bool ObjectArchive::ReadCount(uint32_t* count)
{
    uint16_t shortCount = 0;
    m_archive >> shortCount;
    *count = shortCount;
    if (shortCount == 0xFFFF)
        m_archive >> *count;
    // Every object takes at least a tag and a rectangle: a count beyond what is left cannot be right.
    if (!m_archive.ok() || qsizetype(*count) > m_archive.remaining() / kSmallestObject) {
        m_archive.fail();
        return false;
    }
    return true;
}

std::unique_ptr<CObjComm> ObjectArchive::ReadObject()
{
    uint16_t tag = 0;
    m_archive >> tag;
    QString name;
    if (tag == kNewClassTag) {
        uint16_t schema = 0;
        uint16_t length = 0;
        m_archive >> schema >> length;
        const QByteArrayView bytes = m_archive.read(length);
        if (!m_archive.ok() || schema != kSchema)
            return nullptr;
        name = QString::fromLatin1(bytes);
        m_read[++m_counter] = name;
    } else {
        uint32_t index = 0;
        if (tag == kBigObjectTag) {
            m_archive >> index;
            if (!(index & kBigClassTag))
                return nullptr; // a reference to an earlier object, which no list holds
            index &= ~kBigClassTag;
        } else if (tag & kClassTag) {
            index = tag & ~kClassTag;
        } else {
            return nullptr; // a null element or an object reference
        }
        const auto known = m_read.find(index);
        if (!m_archive.ok() || known == m_read.end())
            return nullptr;
        name = known->second;
    }
    std::unique_ptr<CObjComm> object = CreateObjectOfClass(name);
    if (!object)
        return nullptr;
    ++m_counter;
    object->Serialize(m_archive);
    if (!m_archive.ok() || !AcceptLoaded(*object))
        return nullptr;
    return object;
}

bool ObjectArchive::ReadList(std::vector<std::unique_ptr<CObjComm>>& objects, CPhotoDoc* owner)
{
    uint32_t count = 0;
    if (!ReadCount(&count))
        return false;
    std::vector<std::unique_ptr<CObjComm>> read;
    read.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CObjComm> object = ReadObject();
        if (!object) {
            m_archive.fail();
            return false;
        }
        object->m_document = owner;
        read.push_back(std::move(object));
    }
    for (auto& object : read)
        objects.push_back(std::move(object));
    return true;
}

} // namespace retouch
