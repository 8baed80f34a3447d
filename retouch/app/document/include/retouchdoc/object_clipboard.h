#pragma once

// Drawn objects on the system clipboard, in the program's own format, so that they travel between frames, pages and
// running copies of the program. The data is a count, the group's rectangle and the objects' list as a project
// stores it; a paste reads it with the same care as a project from outside. For the user-interface thread.

#include "retouchdoc/photo_document.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace retouch {

/// The name under which the clipboard carries the objects; no other format goes with it.
inline constexpr char kRetouchClipboardFormat[] = "KVB - DSC Application - Photo Editor";

/// The rectangle round the objects' normalised bounds, in which lines straight across or down count too. All zero
/// for no objects.
Rect ObjectsBounds(const std::vector<const CObjComm*>& objects);

/// The clipboard's bytes for `objects`: their count, their bounds, then the list with a fresh class count.
QByteArray StoreClipboardObjects(const std::vector<const CObjComm*>& objects);
/// Reads such bytes: the objects, owned by `owner`, go to `objects`, their bounds to `bounds`. False for bytes that
/// do not add up, with `objects` as it was.
bool LoadClipboardObjects(const QByteArray& bytes, CPhotoDoc* owner, ObjectList* objects, Rect* bounds);

/// Puts the objects on the clipboard in place of what it held; false for no objects or no clipboard.
bool CopyObjects(const std::vector<const CObjComm*>& objects);
/// Whether the clipboard offers objects.
bool ClipboardHoldsObjects();
/// Reads the clipboard's objects for `document`, which must have room for them all. On failure `objects` stays
/// empty and `message` holds what to tell: the limit of objects, or the general error for anything else.
bool PasteObjects(CPhotoDoc& document, ObjectList* objects, Rect* bounds, QString* message);

} // namespace retouch
