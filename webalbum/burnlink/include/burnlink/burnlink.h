#pragma once

// Burnlink writes a folder to a CD-R as one ISO 9660 session with Joliet and Rock Ridge names. The homepage creator
// loads it by name: it asks whether a recorder can write, opens the settings window for recorder and speed, and hands
// over a staged site. The recorder is the one chosen in the settings window, else the first that writes CD-R; the
// environment variable PICTAVO_RECORDER names another one, such as "stdio:/path/image.iso", a file written as if it
// were a blank disc.

#include <platform/export.h>

#include <QString>

#include <cstdint>

namespace burnlink {

/// What a writing tells its caller while it runs. The calls come on the writing's own thread.
class Report
{
public:
    virtual ~Report() = default;
    /// A step or a failure: the id of the text (159 to 200) and the text itself, translated and filled in.
    virtual void text(int32_t id, const QString& text) = 0;
    /// The positions that the writing will report, from `lower` to `upper`.
    virtual void range(int32_t lower, int32_t upper) = 0;
    virtual void position(int32_t position) = 0;
    /// Polled while the disc is written: true stops the writing as soon as the recorder allows.
    virtual bool stopRequested() { return false; }
};

} // namespace burnlink

/// What `CreateCDR` gives when the disc was written.
inline constexpr int32_t kBurnlinkWritten = 0;

extern "C" {

/// Nonzero when the recorder can write a CD-R now. Any thread.
PICTAVO_API int32_t CheckRecoder();

/// Shows the settings window for recorder and writing speed over the active window and returns when it is closed.
/// The user-interface thread only. `mode` is 1.
PICTAVO_API void OpenWnd(int32_t mode);

/// The bytes that the disc in the recorder holds already: 0 for a blank one, -1 without a disc that can be written.
/// Any thread.
PICTAVO_API int64_t DiscUsedBytes();

/// Writes the files and folders in `folder` to the disc in the recorder, with the volume name `volumeName` (cut to
/// 32 bytes). Returns kBurnlinkWritten, or the id of the text that says why nothing or not all was written; that text
/// was reported too. `report` may be null. Blocks until the writing has ended; one writing runs at a time.
PICTAVO_API int32_t CreateCDR(const QString& folder, const QString& volumeName, burnlink::Report* report);

} // extern "C"
