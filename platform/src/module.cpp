#include <platform/module.h>

#include <platform/folders.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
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
    QStringList suffixes;
    for (const QString& extension : extensions)
        suffixes += u'.' + extension;
    const auto asked = [&](const QString& name) {
        return std::ranges::any_of(suffixes,
                                   [&](const QString& suffix) { return name.endsWith(suffix, Qt::CaseInsensitive); });
    };
    // The folder is read with the system's calls: a program folder holds hundreds of files, of which a few are asked
    // for, and QDir's listing works out and sorts the facts of every one. The result is the same: the files and links
    // to files that are not hidden, in QDir's order of names.
    DIR* const listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return found;
    QStringList names;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (!asked(name))
            continue;
        struct stat facts
        {
        };
        if (entry->d_type == DT_REG ||
            ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
             ::fstatat(::dirfd(listing), entry->d_name, &facts, 0) == 0 && S_ISREG(facts.st_mode)))
            names += name;
    }
    ::closedir(listing);
    std::ranges::sort(names, [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    const QDir directory(folder);
    for (qsizetype kind = 0; kind < extensions.size(); ++kind) {
        for (const QString& name : names) {
            if (name.endsWith(suffixes[kind], Qt::CaseInsensitive))
                found[size_t(kind)].append(directory.filePath(name));
        }
    }
    return found;
}

Module Module::Beside(const void* address, const QString& fileName)
{
    // A library whose own file is gone since it was loaded, with its folder, finds its companions where the suite's
    // libraries are: the program folder (a test's private program folder is removed at the test's end, while the
    // plug-ins that were loaded from it stay for the rest of the process).
    const QString own = ModulePathOf(address);
    return Module((own.isEmpty() ? ProgramFolder() : QFileInfo(own).absolutePath()) + u'/' + fileName);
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
