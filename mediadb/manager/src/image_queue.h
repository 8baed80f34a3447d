#pragma once

// The thumbnails that the process has made and not yet stored. One writer thread stores them a batch at a time, each
// batch in one transaction on a connection of its own, so that the threads that made them go on at once and the
// facade's readers never wait for a write or its commit. A look-up finds a thumbnail in the queue until its batch is
// committed; every other use of the facade first waits for what is queued to be stored, so that it sees the database
// as though each thumbnail had been written when it was queued.

#include <arcalog/records.h>

#include <QString>

#include <cstdint>
#include <functional>

namespace arcalog::queue {

/// Sends the thumbnails queued from now on to the database at `path`; the facade calls this as it adopts a database.
void Attach(const QString& path);
/// Stores everything queued, ends the writer's thread, closes its connection and queues nothing more until the next
/// `Attach`; the facade calls this before it closes its database, and the end of the process calls it too.
void Detach();
/// Queues the thumbnail part of a file's row; false, with nothing queued, when no database is attached or when what
/// the database would hold of the row is not known exactly in advance (no thumbnail, no picture size, no folder).
bool Push(const QString& path, const _tagIMAGEDATA& image, std::function<void(HRESULT)> stored);
/// Queues the note that the database has had the thumbnail sweep of `generation` (SQLite's user version), for a sweep
/// that found nothing to drop; false, with nothing queued, when no database is attached.
bool PushSweep(int32_t generation);
/// The row that the database will hold once the last thumbnail queued for `path` is stored; false when none is.
bool Find(const QString& path, _tagIMAGEDATA* image);
/// Waits until everything queued so far is stored, or has failed.
void Flush();
/// How many batches have been committed: a read transaction begun before the last commit may miss its rows.
uint64_t Commits();

} // namespace arcalog::queue
