#include "codec_registry.h"

#include <cmlib/paths.h>

#include <cmlib/dib.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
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

/// The plug-in files of the program folder and what has loaded of them. They load one after another, in the order
/// of the files: family by family in the order of `CodecFamily`, each in name order. Room for every file is made
/// before the first loads, so entries never move and a loaded one can be read without the lock.
struct Registry
{
    std::mutex loading;
    bool listed = false;
    std::vector<std::pair<QString, CodecFamily>> files;
    size_t nextFile = 0;
    std::vector<Codec> codecs;
    std::atomic<size_t> loaded = 0;
    std::atomic<bool> complete = false;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

/// Finds the plug-in files once. The caller holds the loading lock.
void List(Registry& registry)
{
    if (registry.listed)
        return;
    registry.listed = true;
    if (const QString folder = CMTLGetExeDir(); !folder.isEmpty()) {
        // One listing of the folder serves the three: on the road to the first picture, and the folder is large.
        const CodecFamily families[] = {CodecFamily::Editable, CodecFamily::Preview, CodecFamily::Video};
        const std::vector<QStringList> found =
            platform::FindModules(folder, {QStringLiteral("kxc"), QStringLiteral("kxd"), QStringLiteral("vcp")});
        for (size_t kind = 0; kind < found.size(); ++kind) {
            for (const QString& path : found[kind])
                registry.files.emplace_back(path, families[kind]);
        }
    }
    registry.codecs.reserve(registry.files.size());
}

/// Loads the next file that loads; false when none is left. The caller holds the loading lock.
bool LoadNext(Registry& registry)
{
    List(registry);
    while (registry.nextFile < registry.files.size()) {
        const auto& [path, family] = registry.files[registry.nextFile++];
        Codec codec;
        codec.path = path;
        codec.family = family;
        codec.module = platform::Module(path);
        if (!codec.module)
            continue;
        BindAll(codec);
        registry.codecs.push_back(std::move(codec));
        registry.loaded.store(registry.codecs.size(), std::memory_order_release);
        return true;
    }
    registry.complete.store(true, std::memory_order_release);
    return false;
}

/// The family of the next file to load, or nothing when none is left. The caller holds the loading lock.
std::optional<CodecFamily> NextFamily(Registry& registry)
{
    List(registry);
    if (registry.nextFile < registry.files.size())
        return registry.files[registry.nextFile].second;
    return std::nullopt;
}

/// The plug-in at `index` in the loading order, loading it if need be; null when no plug-in of `family` or an earlier
/// family can be there, which leaves the later families unloaded.
const Codec* CodecAt(size_t index, CodecFamily family)
{
    Registry& registry = TheRegistry();
    if (index < registry.loaded.load(std::memory_order_acquire))
        return &registry.codecs[index];
    const std::lock_guard guard(registry.loading);
    while (index >= registry.codecs.size()) {
        const std::optional<CodecFamily> next = NextFamily(registry);
        if (!next || *next > family || !LoadNext(registry))
            break;
    }
    return index < registry.codecs.size() ? &registry.codecs[index] : nullptr;
}

} // namespace

bool Codec::accepts(const QString& file) const
{
    bool accepted = false;
    return isSupported && isSupported(file, &accepted) >= 0 && accepted;
}

const std::vector<Codec>& Codecs()
{
    Registry& registry = TheRegistry();
    if (!registry.complete.load(std::memory_order_acquire)) {
        const std::lock_guard guard(registry.loading);
        while (LoadNext(registry)) {
        }
    }
    return registry.codecs;
}

CodecList::Iterator::Iterator(const std::vector<CodecFamily>* passes, size_t pass) : m_passes(passes), m_pass(pass)
{
    settle();
}

CodecList::Iterator& CodecList::Iterator::operator++()
{
    ++m_index;
    settle();
    return *this;
}

void CodecList::Iterator::settle()
{
    m_codec = nullptr;
    while (m_pass < m_passes->size()) {
        const CodecFamily family = (*m_passes)[m_pass];
        const Codec* codec = CodecAt(m_index, family);
        // Families load in their order, so a plug-in of a later family ends this one's.
        if (!codec || codec->family > family) {
            ++m_pass;
            m_index = 0;
            continue;
        }
        if (codec->family == family) {
            m_codec = codec;
            return;
        }
        ++m_index;
    }
    m_index = 0;
}

std::vector<const Codec*> CodecList::all() const
{
    std::vector<const Codec*> list;
    for (const Codec* codec : *this)
        list.push_back(codec);
    return list;
}

} // namespace cmlib

void CCMDIB::LoadCodecsAhead()
{
    // Only the picture plug-ins load ahead: a stored thumbnail or a photo needs no other, and the others would load
    // beside the threads that decode, competing with them. They load when a walk first reaches them. The registry is
    // made before the thread, so that the thread is joined before the registry goes when the process ends: it never
    // loads while the process comes apart.
    cmlib::Registry& registry = cmlib::TheRegistry();
    static std::once_flag once;
    static std::jthread loader;
    std::call_once(once, [&registry] {
        const auto loadPictureCodecs = [&registry] {
            const std::lock_guard guard(registry.loading);
            while (cmlib::NextFamily(registry) == cmlib::CodecFamily::Editable && cmlib::LoadNext(registry)) {
            }
        };
        try {
            loader = std::jthread(loadPictureCodecs);
        } catch (const std::system_error&) {
        }
    });
}

namespace cmlib {

CodecList CodecsForLevel(int level)
{
    std::vector<CodecFamily> passes;
    if (level & kPluginsEditable)
        passes.push_back(CodecFamily::Editable);
    if (level & kPluginsPreview) {
        passes.push_back(CodecFamily::Preview);
        passes.push_back(CodecFamily::Video);
    }
    if (level & kPluginsVideo)
        passes.push_back(CodecFamily::Video);
    return CodecList(std::move(passes));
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
    return FindCodec(CodecList({CodecFamily::Video}), path);
}

} // namespace cmlib
