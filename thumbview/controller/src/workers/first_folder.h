#pragma once

// The thumbnails of the folder that the browser shows first, made while the rest of the start goes on. The folder is
// known from the settings at the very start; it is listed and sorted as the view will sort it, and its first entries'
// pictures are made in the view's order, by the same calls that the view's decoding makes, so that they reach the
// media database just as the view would store them. The view's decode jobs take each picture over instead of decoding
// it again. Any thread may call.

#include <pagemodel/thumbnail.h>

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace trevant::firstfolder {

/// How the view will show the folder.
struct Plan
{
    QString folder; ///< as the folder pane names it to the view
    QChar sortKey;  ///< null: unsorted
    bool ascending = true;
    bool folderVisible = false;
    uint32_t mask = 0;
    /// How many of the folder's first entries (in the view's order, under the mask) may be made before the view tells
    /// how many its first screen shows.
    int entries = 0;
    /// The threads that make the pictures.
    int threads = 1;
};

/// The plan for this start, from the settings: none unless the folder pane opens one folder of the hard-disk tree that
/// lies on a fixed volume, and the view opens on the first sheet, sorted by something that the listing knows.
std::optional<Plan> PlanFromSettings();

/// Lists and sorts the plan's folder at once, on a thread of its own; the pictures are made from `Go` on. Only the
/// first call until `End` begins anything.
void Begin(Plan plan);
/// The same with the plan from the settings, which that thread reads first.
void BeginFromSettings();
/// The start may write: the pictures are made.
void Go();
/// Stops the work and waits for what runs; nothing that was made is kept, and a new `Begin` may follow.
void End();

/// Gives `real` the picture made for its file, waiting for one that is being made. False when there is none: then no
/// picture of that file is begun here any more, and the caller makes it.
bool TakeOver(CThumbnail& real);
/// The view is made, and its own decoding would take every core: from now on threads on three in four of the process's
/// cores make the pictures, in the same order. Nothing once the view's decoding has begun.
void Reinforce();
/// The view's first screen shows this many of the folder's first entries: no picture beyond them is begun.
void Limit(int entries);
/// The view's decoding has begun: no further picture is begun here, and those under way are still taken over.
void Yield();
/// The view was asked for these folders. Unless this is its first request and names the plan's folder alone, the work
/// stops and what was made is dropped.
void Asked(const QStringList& folders);
/// Drops what nobody took; no further picture is begun.
void Forget();
/// Whether nothing is begun or being made any more: the listing is over, and each of its pictures is made, taken or
/// left to the view.
bool IsSettled();

} // namespace trevant::firstfolder
