#pragma once

#include <QString>

#include <cstdint>

namespace burnlink {

/// Ids of the texts that a writing reports.
enum TextId : int32_t {
    kNoRecorder = 169,
    kNoRecorderInformation = 170,
    kRecorderUnusable = 171,
    kNoDiscInformation = 172,
    kWritingSetupFailed = 175,
    kVolumeNameFailed = 177,
    kTreeFailed = 178,
    kFolderFailed = 179,
    kFileFailed = 180,
    kWritingInformationFailed = 181,
    kWriteFailed = 182,
    kNotCompleted = 184,
    kSpeedUnsupported = 186,
    kNoMedia = 187,
    kNotRecordable = 189,
    kDiscTooSmall = 190,
    kPreparing = 191,
    kWriting = 192,
    kFinalizing = 193,
    kProgressWriting = 196,
};

/// The text `id` (159 to 200) in the user's language, empty for other ids. The placeholders of 185 and 190 stay.
QString Text(int32_t id);

} // namespace burnlink
