#pragma once

#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

/// A library or plug-in loaded at run time. Its symbols stay its own, and its code stays mapped until the process
/// ends, so entries and the objects that they made outlive this handle. Any thread may call.
class PICTAVO_API Module
{
public:
    Module() = default;

    /// Loads a file by its full path, or by its path in the program folder. There is no search path.
    explicit Module(const QString& file);

    /// Loads the deliverable `name` ("Fileshift") from the program folder.
    static Module Library(const QString& name) { return Module(QStringLiteral("lib%1.so").arg(name)); }

    explicit operator bool() const { return m_handle != nullptr; }

    /// Why loading failed, in the loader's words.
    const QString& errorText() const { return m_errorText; }

    /// The `extern "C"` entry `name`, or null: `module.entry<decltype(GetInfo)>("GetInfo")`.
    template <class Function>
    Function* entry(const char* name) const
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    void* m_handle = nullptr;
    QString m_errorText;
};

/// The full paths of the files in `folder` that have `extension` ("kxf") in any case, in name order.
PICTAVO_API QStringList FindModules(const QString& folder, const QString& extension);
/// `FindModules` of each of `extensions`, in their order, from one listing of the folder.
PICTAVO_API std::vector<QStringList> FindModules(const QString& folder, const QStringList& extensions);

/// The file of the loaded library or program that holds `address`.
PICTAVO_API QString ModulePathOf(const void* address);

} // namespace platform

/// The entry of `module` that is declared under `name`, with the type of that declaration.
#define PICTAVO_BIND(module, name) (module).entry<decltype(name)>(#name)
