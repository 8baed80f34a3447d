#include <platform/module.h>

#include <platform/folders.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

#include <optional>

namespace platform {

Module::Module(const QString& file)
{
    // A bare name would send the loader down its search path; only the program folder is meant.
    const QString path = QFileInfo(file).isAbsolute() ? file : ProgramFolder() + u'/' + file;
    // The loader hands back a library that it still holds under the same path even after the file has gone, so a
    // library that was removed would still seem to be there.
    if (!QFileInfo::exists(path)) {
        m_errorText = path + QStringLiteral(": no such file");
        return;
    }
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_handle)
        m_errorText = QString::fromLocal8Bit(dlerror());
}

void* Module::symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

SystemLibraries::SystemLibraries(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) {
            m_handles.clear();
            return;
        }
        m_handles.push_back(handle);
    }
}

void* SystemLibraries::symbol(const char* name) const
{
    for (void* handle : m_handles)
        if (void* found = dlsym(handle, name))
            return found;
    return nullptr;
}

QStringList FindModules(const QString& folder, const QString& extension)
{
    return FindModules(folder, QStringList{extension}).front();
}

std::vector<QStringList> FindModules(const QString& folder, const QStringList& extensions)
{
    std::vector<QStringList> found(size_t(extensions.size()));
    const QDir directory(folder);
    const QStringList names = directory.entryList(QDir::Files, QDir::Name);
    for (qsizetype kind = 0; kind < extensions.size(); ++kind) {
        const QString suffix = u'.' + extensions[kind];
        for (const QString& name : names)
            if (name.endsWith(suffix, Qt::CaseInsensitive))
                found[size_t(kind)].append(directory.filePath(name));
    }
    return found;
}

QString ModulePathOf(const void* address)
{
    // The loader's list is walked instead of asking `dladdr`, which waits for the whole of any `dlopen` that another
    // thread has begun: finding a data file beside a library then waited for a plug-in with many dependencies.
    struct Search
    {
        uintptr_t address;
        std::optional<QByteArray> name;
    } search{reinterpret_cast<uintptr_t>(address), std::nullopt};
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            for (ElfW(Half) n = 0; n < object->dlpi_phnum; ++n) {
                const ElfW(Phdr)& segment = object->dlpi_phdr[n];
                if (segment.p_type == PT_LOAD &&
                    search->address - (object->dlpi_addr + segment.p_vaddr) < segment.p_memsz) {
                    search->name = QByteArray(object->dlpi_name ? object->dlpi_name : "");
                    return 1;
                }
            }
            return 0;
        },
        &search);
    if (!search.name)
        return {};
    // The program itself has no name of its own in the loader's list.
    if (search.name->isEmpty())
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(QFile::decodeName(*search.name)).canonicalFilePath();
}

} // namespace platform
