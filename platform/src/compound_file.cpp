#include <platform/compound_file.h>

#include <platform/files.h>
#include <platform/replacing_file.h>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <memory>
#include <mutex>

namespace platform {
namespace {

constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr qsizetype kSignatureSize = 8;
constexpr qsizetype kLongestName = 31;

struct ObjectRelease
{
    void operator()(void* object) const { g_object_unref(object); }
};
template <class Type>
using Owned = std::unique_ptr<Type, ObjectRelease>;

void StartGsf()
{
    static std::once_flag started;
    std::call_once(started, [] { gsf_init(); });
}

/// A compound file read into memory and opened.
struct OpenedFile
{
    QByteArray bytes;
    Owned<GsfInfile> root;
};

HRESULT Open(const QString& path, OpenedFile& file)
{
    if (const HRESULT hr = ReadWholeFile(path, file.bytes); FAILED(hr))
        return hr == E_PATH_NOT_FOUND ? E_FILE_NOT_FOUND : hr;
    if (!file.bytes.startsWith(QByteArrayView(kSignature, kSignatureSize)))
        return STG_E_FILEALREADYEXISTS;
    StartGsf();
    Owned<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(file.bytes.constData()), file.bytes.size(), FALSE));
    GError* error = nullptr;
    file.root.reset(gsf_infile_msole_new(input.get(), &error));
    if (error)
        g_error_free(error);
    return file.root ? S_OK : STG_E_DOCFILECORRUPT;
}

HRESULT ReadStream(GsfInput* stream, QByteArray& contents)
{
    const gsf_off_t size = gsf_input_size(stream);
    if (size < 0 || size > std::numeric_limits<qsizetype>::max() / 2)
        return STG_E_DOCFILECORRUPT;
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (size > 0 && !gsf_input_read(stream, size, reinterpret_cast<guint8*>(bytes.data())))
        return STG_E_DOCFILECORRUPT;
    contents = std::move(bytes);
    return S_OK;
}

HRESULT ReadStorage(GsfInfile* folder, Storage& storage)
{
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(folder), storage.classId.data());
    const int count = gsf_infile_num_children(folder);
    for (int i = 0; i < count; ++i) {
        Owned<GsfInput> child(gsf_infile_child_by_index(folder, i));
        const char* name = gsf_infile_name_by_index(folder, i);
        if (!child || !name)
            return STG_E_DOCFILECORRUPT;
        const QString childName = QString::fromUtf8(name);
        // A storage has children, even if none; a stream has none at all.
        if (gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
            if (const HRESULT hr = ReadStorage(GSF_INFILE(child.get()), storage.storages[childName]); FAILED(hr))
                return hr;
        } else if (const HRESULT hr = ReadStream(child.get(), storage.streams[childName]); FAILED(hr)) {
            return hr;
        }
    }
    return S_OK;
}

bool IsValidName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("/\\:!");
    return !name.isEmpty() && name.size() <= kLongestName &&
           std::ranges::none_of(name, [](QChar c) { return c.unicode() < 0x20 || kForbidden.contains(c); });
}

HRESULT CheckNames(const Storage& storage)
{
    for (const auto& [name, stream] : storage.streams) {
        if (!IsValidName(name) || storage.storages.contains(name))
            return STG_E_INVALIDNAME;
    }
    for (const auto& [name, child] : storage.storages) {
        if (!IsValidName(name))
            return STG_E_INVALIDNAME;
        if (const HRESULT hr = CheckNames(child); FAILED(hr))
            return hr;
    }
    return S_OK;
}

HRESULT WriteStorage(GsfOutfile* folder, const Storage& storage)
{
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(folder), storage.classId.data());
    for (const auto& [name, contents] : storage.streams) {
        Owned<GsfOutput> stream(gsf_outfile_new_child(folder, name.toUtf8().constData(), FALSE));
        if (!stream)
            return E_FAIL;
        const bool written =
            contents.isEmpty() ||
            gsf_output_write(stream.get(), contents.size(), reinterpret_cast<const guint8*>(contents.constData()));
        if (!gsf_output_close(stream.get()) || !written)
            return E_FAIL;
    }
    for (const auto& [name, child] : storage.storages) {
        Owned<GsfOutput> sub(gsf_outfile_new_child(folder, name.toUtf8().constData(), TRUE));
        if (!sub)
            return E_FAIL;
        const HRESULT hr = WriteStorage(GSF_OUTFILE(sub.get()), child);
        if (!gsf_output_close(sub.get()) || FAILED(hr))
            return FAILED(hr) ? hr : E_FAIL;
    }
    return S_OK;
}

} // namespace

bool IsCompoundFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kSignatureSize) == QByteArrayView(kSignature, kSignatureSize);
}

HRESULT ReadCompoundFile(const QString& path, Storage& root)
{
    OpenedFile file;
    if (const HRESULT hr = Open(path, file); FAILED(hr))
        return hr;
    Storage read;
    if (const HRESULT hr = ReadStorage(file.root.get(), read); FAILED(hr))
        return hr;
    root = std::move(read);
    return S_OK;
}

HRESULT ReadCompoundStream(const QString& path, const QString& name, QByteArray& contents)
{
    OpenedFile opened;
    if (const HRESULT hr = Open(path, opened); FAILED(hr))
        return hr;
    GsfInfile* file = opened.root.get();
    const int count = gsf_infile_num_children(file);
    for (int i = 0; i < count; ++i) {
        const char* childName = gsf_infile_name_by_index(file, i);
        if (!childName || QString::fromUtf8(childName).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        Owned<GsfInput> child(gsf_infile_child_by_index(file, i));
        if (!child || gsf_infile_num_children(GSF_INFILE(child.get())) >= 0)
            continue;
        return ReadStream(child.get(), contents);
    }
    return E_FILE_NOT_FOUND;
}

HRESULT WriteCompoundFile(const QString& path, const Storage& root)
{
    if (const HRESULT hr = CheckNames(root); FAILED(hr))
        return hr;
    StartGsf();
    Owned<GsfOutput> memory(gsf_output_memory_new());
    {
        Owned<GsfOutfile> file(gsf_outfile_msole_new(memory.get()));
        if (!file)
            return E_FAIL;
        const HRESULT hr = WriteStorage(file.get(), root);
        if (!gsf_output_close(GSF_OUTPUT(file.get())) || FAILED(hr))
            return FAILED(hr) ? hr : E_FAIL;
    }
    // Closing the file closes the memory below it too.
    if (!gsf_output_is_closed(memory.get()) && !gsf_output_close(memory.get()))
        return E_FAIL;
    const auto* bytes = reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get())));
    const gsf_off_t size = gsf_output_size(memory.get());
    return WriteWholeFile(path, QByteArrayView(bytes, size));
}

} // namespace platform
