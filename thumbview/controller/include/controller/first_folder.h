#pragma once

#include <platform/export.h>

namespace trevant {

/// Makes the thumbnails of the folder that the browser opens at its start while the rest of the start goes on, so that
/// the thumbnail view finds them made when it shows that folder: the folder is listed and sorted at once, on threads
/// of its own, and its first sheets' pictures are made once `Go` is called, by the calls and into the media database
/// as the view itself would make them. The view takes each of them over; what it does not take is dropped. Made by the
/// user-interface thread at the very start; it must go before the media database's last use ends.
class PICTAVO_API FirstFolderAhead
{
public:
    /// Begins listing the folder that the settings open, if they open one that is worth it.
    FirstFolderAhead();
    /// Stops the work and waits for what runs.
    ~FirstFolderAhead();
    FirstFolderAhead(const FirstFolderAhead&) = delete;
    FirstFolderAhead& operator=(const FirstFolderAhead&) = delete;

    /// The browser is the first instance on a screen that fits, so the pictures may be made and stored; a start that
    /// the OpenGL check refuses then drops them by ending the work.
    void Go();
};

} // namespace trevant
