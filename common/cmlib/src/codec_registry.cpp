#include "codec_registry.h"

#include <cmlib/paths.h>

#include <cmlib/dib.h>

#include <mutex>
#include <thread>

namespace cmlib {

namespace {

template <class Function>
void Bind(const platform::Module& module, Function*& entry, const char* name)
{
    entry = module.entry<Function>(name);
}

void BindAll(Codec& codec)
{
    const platform::Module& m = codec.module;
    Bind(m, codec.isSupported, "IsSupported");
    Bind(m, codec.decode, "Decode");
    Bind(m, codec.decodeReduced, "DecodeReduced");
    Bind(m, codec.encode, "Encode");
    Bind(m, codec.getStillImageInfo, "GetStillImageInfo");
    Bind(m, codec.getNumOfSupportedExtentions, "GetNumOfSupportedExtentions");
    Bind(m, codec.getSupportedExtention, "GetSupportedExtention");
    Bind(m, codec.isExifFile, "IsExifFile");
    Bind(m, codec.getOrientation, "GetOrientation");
    Bind(m, codec.getDateTimeOriginal, "GetDateTimeOriginal");
    Bind(m, codec.appendExif, "AppendExif");
    Bind(m, codec.replaceExifImage, "ReplaceExifImage");
    Bind(m, codec.replaceThumbImage, "ReplaceThumbImage");
    Bind(m, codec.drawImage, "DrawImage");
    Bind(m, codec.initialize, "Initialize");
    Bind(m, codec.terminate, "Terminate");
    Bind(m, codec.investigate, "Investigate");
    Bind(m, codec.openR, "OpenR");
    Bind(m, codec.closeR, "CloseR");
    Bind(m, codec.getTotalFrames, "GetTotalFrames");
    Bind(m, codec.getTotalSamples, "GetTotalSamples");
    Bind(m, codec.getVideo, "GetVideo");
    Bind(m, codec.getDif, "GetDif");
    Bind(m, codec.getAudio, "GetAudio");
    Bind(m, codec.getFccHeader, "GetFccHeader");
    Bind(m, codec.getVideoRate, "GetVideoRate");
    Bind(m, codec.getAudioFormat, "GetAudioFormat");
    Bind(m, codec.getVideoFormat, "GetVideoFormat");
    Bind(m, codec.getVideoCompressionRate, "GetVideoCompressionRate");
    Bind(m, codec.getAudioCompressionRate, "GetAudioCompressionRate");
    Bind(m, codec.openW, "OpenW");
    Bind(m, codec.setParameters, "SetParameters");
    Bind(m, codec.write, "Write");
    Bind(m, codec.writeDif, "WriteDif");
    Bind(m, codec.closeW, "CloseW");
}

std::vector<Codec> LoadCodecs()
{
    std::vector<Codec> codecs;
    const QString folder = CMTLGetExeDir();
    if (folder.isEmpty())
        return codecs;
    const std::pair<const char*, CodecFamily> families[] = {
        {"kxc", CodecFamily::Editable}, {"kxd", CodecFamily::Preview}, {"vcp", CodecFamily::Video}};
    for (const auto& [extension, family] : families) {
        for (const QString& path : platform::FindModules(folder, QString::fromLatin1(extension))) {
            Codec codec;
            codec.path = path;
            codec.family = family;
            codec.module = platform::Module(path);
            if (!codec.module)
                continue;
            BindAll(codec);
            codecs.push_back(std::move(codec));
        }
    }
    return codecs;
}

void Append(CodecList& list, CodecFamily family)
{
    for (const Codec& codec : Codecs()) {
        if (codec.family == family)
            list.push_back(&codec);
    }
}

} // namespace

bool Codec::accepts(const QString& file) const
{
    bool accepted = false;
    return isSupported && isSupported(file, &accepted) >= 0 && accepted;
}

const std::vector<Codec>& Codecs()
{
    static const std::vector<Codec> codecs = LoadCodecs();
    return codecs;
}

} // namespace cmlib

void CCMDIB::LoadCodecsAhead()
{
    // The thread is joined when the process ends, so that it never loads while the process comes apart.
    static std::once_flag once;
    static std::jthread loader;
    std::call_once(once, [] { loader = std::jthread([] { cmlib::Codecs(); }); });
}

namespace cmlib {

CodecList CodecsForLevel(int level)
{
    CodecList list;
    if (level & kPluginsEditable)
        Append(list, CodecFamily::Editable);
    if (level & kPluginsPreview) {
        Append(list, CodecFamily::Preview);
        Append(list, CodecFamily::Video);
    }
    if (level & kPluginsVideo)
        Append(list, CodecFamily::Video);
    return list;
}

const Codec* FindCodec(const CodecList& list, const QString& path)
{
    for (const Codec* codec : list) {
        if (codec->accepts(path))
            return codec;
    }
    return nullptr;
}

const Codec* FindVideoCodec(const QString& path)
{
    CodecList list;
    Append(list, CodecFamily::Video);
    return FindCodec(list, path);
}

} // namespace cmlib
