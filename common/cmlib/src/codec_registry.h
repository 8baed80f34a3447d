#pragma once

// The codec plug-ins of the program folder, loaded once per process and kept until it ends. Their entries are bound
// once; each may be missing. Nothing here is locked around an entry call: the plug-ins serve threads side by side.

#include <cmlib/codec_plugin.h>

#include <platform/module.h>

#include <QString>

#include <vector>

namespace cmlib {

enum class CodecFamily { Editable, Preview, Video };

/// One loaded plug-in and its entries, null where it lacks one.
struct Codec
{
    QString path;
    CodecFamily family = CodecFamily::Editable;
    platform::Module module;

    decltype(&::IsSupported) isSupported = nullptr;
    decltype(&::Decode) decode = nullptr;
    decltype(&::DecodeReduced) decodeReduced = nullptr;
    decltype(&::Encode) encode = nullptr;
    decltype(&::GetStillImageInfo) getStillImageInfo = nullptr;
    decltype(&::GetNumOfSupportedExtentions) getNumOfSupportedExtentions = nullptr;
    decltype(&::GetSupportedExtention) getSupportedExtention = nullptr;
    decltype(&::IsExifFile) isExifFile = nullptr;
    decltype(&::GetOrientation) getOrientation = nullptr;
    decltype(&::GetDateTimeOriginal) getDateTimeOriginal = nullptr;
    decltype(&::AppendExif) appendExif = nullptr;
    decltype(&::ReplaceExifImage) replaceExifImage = nullptr;
    decltype(&::ReplaceThumbImage) replaceThumbImage = nullptr;
    decltype(&::DrawImage) drawImage = nullptr;

    decltype(&::Initialize) initialize = nullptr;
    decltype(&::Terminate) terminate = nullptr;
    decltype(&::Investigate) investigate = nullptr;
    decltype(&::OpenR) openR = nullptr;
    decltype(&::CloseR) closeR = nullptr;
    decltype(&::GetTotalFrames) getTotalFrames = nullptr;
    decltype(&::GetTotalSamples) getTotalSamples = nullptr;
    decltype(&::GetVideo) getVideo = nullptr;
    decltype(&::GetDif) getDif = nullptr;
    decltype(&::GetAudio) getAudio = nullptr;
    decltype(&::GetFccHeader) getFccHeader = nullptr;
    decltype(&::GetVideoRate) getVideoRate = nullptr;
    decltype(&::GetAudioFormat) getAudioFormat = nullptr;
    decltype(&::GetVideoFormat) getVideoFormat = nullptr;
    decltype(&::GetVideoCompressionRate) getVideoCompressionRate = nullptr;
    decltype(&::GetAudioCompressionRate) getAudioCompressionRate = nullptr;
    decltype(&::OpenW) openW = nullptr;
    decltype(&::SetParameters) setParameters = nullptr;
    decltype(&::Write) write = nullptr;
    decltype(&::WriteDif) writeDif = nullptr;
    decltype(&::CloseW) closeW = nullptr;

    /// Whether the plug-in claims the file.
    bool accepts(const QString& file) const;
};

using CodecList = std::vector<const Codec*>;

/// The plug-ins of the program folder, loaded on the first call: the `.kxc` files, then `.kxd`, then `.vcp`, each
/// in name order. A file that does not load is left out.
const std::vector<Codec>& Codecs();

/// The plug-ins that an object of this PluginLevel asks, in the order in which it asks them.
CodecList CodecsForLevel(int level);

/// The first plug-in of `list` that claims the file, or null.
const Codec* FindCodec(const CodecList& list, const QString& path);

/// The first `.vcp` plug-in that claims the file, or null.
const Codec* FindVideoCodec(const QString& path);

} // namespace cmlib
