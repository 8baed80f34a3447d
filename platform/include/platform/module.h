#pragma once

#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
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

    /// Loads `fileName` ("libFramelodeExif.so") from the folder of the library or program that holds `address`, so
    /// that a library finds its companions wherever it was loaded from, as the tests' programs have it too; from the
    /// program folder where that library's file is gone.
    static Module Beside(const void* address, const QString& fileName);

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

/// System libraries opened by their names ("libtiff.so.6") on first need rather than linked: they stay loaded until the
/// process ends, their symbols their own, and their entries are bound one by one. Any thread may call.
class PICTAVO_API SystemLibraries
{
public:
    /// Opens every library of `names`; where any cannot be opened, there are none.
    explicit SystemLibraries(std::initializer_list<const char*> names);

    /// Sets `entry` to the function `name` of the first library that has it; one that none has leaves the set
    /// incomplete.
    template <class Function>
    void bind(Function*& entry, const char* name)
    {
        entry = reinterpret_cast<Function*>(symbol(name));
        if (!entry)
            m_complete = false;
    }

    /// Whether every library opened and every entry asked for was found.
    bool complete() const { return !m_handles.empty() && m_complete; }

private:
    void* symbol(const char* name) const;

    std::vector<void*> m_handles;
    bool m_complete = true;
};

/// For an X-macro list of a system library's entries: the member of a struct of entries for each, typed as the
/// library's header declares it (`struct Tiff { TIFF_ENTRIES(PICTAVO_SYSTEM_ENTRY) };`).
#define PICTAVO_SYSTEM_ENTRY(name) decltype(&::name) name = nullptr;
/// For the same list, inside the `bind` of `LoadSystemEntries`: binds each member of `entries` from `libraries`.
#define PICTAVO_BIND_SYSTEM_ENTRY(name) libraries.bind(entries.name, #name);

/// The struct of entries `Entries`, bound once for the process from the system libraries `names` by
/// `bind(libraries, entries)` and then given to `ready`, which readies the library for use; null where a library
/// cannot be opened or lacks an entry, and then `ready` is not called. Any thread may call; the first call opens the
/// libraries.
template <class Entries, class Bind, class Ready>
const Entries* LoadSystemEntries(std::initializer_list<const char*> names, Bind bind, Ready ready)
{
    static const std::optional<Entries> loaded = [&]() -> std::optional<Entries> {
        SystemLibraries libraries(names);
        Entries entries;
        bind(libraries, entries);
        if (!libraries.complete())
            return std::nullopt;
        ready(entries);
        return entries;
    }();
    return loaded ? &*loaded : nullptr;
}

/// `LoadSystemEntries` of a library that needs nothing more once its entries are bound.
template <class Entries, class Bind>
const Entries* LoadSystemEntries(std::initializer_list<const char*> names, Bind bind)
{
    return LoadSystemEntries<Entries>(names, bind, [](const Entries&) {});
}

/// The full paths of the files in `folder` that have `extension` ("kxf") in any case, in name order.
PICTAVO_API QStringList FindModules(const QString& folder, const QString& extension);
/// `FindModules` of each of `extensions`, in their order, from one listing of the folder.
PICTAVO_API std::vector<QStringList> FindModules(const QString& folder, const QStringList& extensions);

/// The file of the loaded library or program that holds `address`.
PICTAVO_API QString ModulePathOf(const void* address);

} // namespace platform

/// The entry of `module` that is declared under `name`, with the type of that declaration.
#define PICTAVO_BIND(module, name) (module).entry<decltype(name)>(#name)
