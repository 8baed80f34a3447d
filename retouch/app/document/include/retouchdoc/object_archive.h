#pragma once

// The object lists of the retouch program's archives: projects, the private clipboard and undo snapshots. Each
// list is a count and then, for each object, its class (named in full the first time the archive meets it, by a
// short tag after that) and its record. One counter numbers the classes and the objects of a whole archive.

#include "retouchdoc/drawn_objects.h"

#include <platform/archive.h>

#include <map>
#include <vector>

namespace retouch {

class ObjectArchive
{
public:
    /// Works on `archive`, which must outlive this object.
    explicit ObjectArchive(platform::Archive& archive) : m_archive(archive) {}

    void WriteList(const std::vector<const CObjComm*>& objects);
    /// Appends the objects read to `objects`, owned by `owner`. False, with `objects` as it was and the archive
    /// failed, for a truncated list, an unknown class or tag, or a record that cannot be right.
    bool ReadList(std::vector<std::unique_ptr<CObjComm>>& objects, CPhotoDoc* owner);

    /// Whether a coordinate read from a file can be drawn and scaled without overflow.
    static bool IsSoundCoordinate(int value);
    /// Clamps what a file may hold out of range into the ranges that the program keeps; false for an object that
    /// cannot be right.
    static bool AcceptLoaded(CObjComm& object);

private:
    bool ReadCount(uint32_t* count);
    std::unique_ptr<CObjComm> ReadObject();

    platform::Archive& m_archive;
    uint32_t m_counter = 0; ///< the last index that a class or an object took
    std::map<ObjectClass, uint32_t> m_written;
    std::map<uint32_t, QString> m_read; ///< the classes met so far, by index
};

} // namespace retouch
