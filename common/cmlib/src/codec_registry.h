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

/// The plug-ins that one caller asks, in the order in which it asks them: the plug-ins of each family in `passes` in
/// turn. A walk loads the plug-ins that it reaches and no further, so a file that an early plug-in claims never waits
/// for the later ones. Any thread may walk it.
class CodecList
{
public:
    CodecList() = default;
    explicit CodecList(std::vector<CodecFamily> passes) : m_passes(std::move(passes)) {}

    class Iterator
    {
    public:
        const Codec* operator*() const { return m_codec; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return m_pass == other.m_pass && m_index == other.m_index; }

    private:
        friend class CodecList;
        Iterator(const std::vector<CodecFamily>* passes, size_t pass);
        /// Moves to the first plug-in of the current family at or after `m_index`, else on to the next family.
        void settle();

        const std::vector<CodecFamily>* m_passes = nullptr;
        size_t m_pass = 0;
        size_t m_index = 0;
        const Codec* m_codec = nullptr;
    };

    Iterator begin() const { return Iterator(&m_passes, 0); }
    Iterator end() const { return Iterator(&m_passes, m_passes.size()); }

    /// The number of plug-ins and one of them by position; both load every plug-in of the list.
    size_t size() const { return all().size(); }
    const Codec* operator[](size_t index) const { return all()[index]; }

private:
    std::vector<const Codec*> all() const;

    std::vector<CodecFamily> m_passes;
};

/// The plug-ins of the program folder, all loaded: the `.kxc` files, then `.kxd`, then `.vcp`, each in name order.
/// A file that does not load is left out. Each loads once, when a walk first reaches it, or ahead on a thread of its
/// own (`CCMDIB::LoadCodecsAhead`, the `.kxc` files).
const std::vector<Codec>& Codecs();

/// The plug-ins that an object of this PluginLevel asks, in the order in which it asks them.
CodecList CodecsForLevel(int level);

/// The first plug-in of `list` that claims the file, or null.
const Codec* FindCodec(const CodecList& list, const QString& path);

/// The first `.vcp` plug-in that claims the file, or null.
const Codec* FindVideoCodec(const QString& path);

} // namespace cmlib
