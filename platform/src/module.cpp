#include <platform/module.h>

#include <platform/folders.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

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

QStringList FindModules(const QString& folder, const QString& extension)
{
    QStringList found;
    const QDir directory(folder);
    const QString suffix = u'.' + extension;
    for (const QString& name : directory.entryList(QDir::Files, QDir::Name))
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            found.append(directory.filePath(name));
    return found;
}

QString ModulePathOf(const void* address)
{
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !info.dli_fname)
        return {};
    // The program itself has no name of its own in the loader's list.
    if (!map || !map->l_name || map->l_name[0] == '\0')
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

} // namespace platform
