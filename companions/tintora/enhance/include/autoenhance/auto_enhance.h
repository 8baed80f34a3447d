#pragma once

// The automatic colour correction of a photo, through the colour transformation library `Tintora` in the program
// folder. Each library that corrects photos links its own copy of this code.

#include <platform/bitmap.h>
#include <platform/module.h>
#include <platform/result.h>

#include <QString>

#include <cstddef>
#include <cstdint>

struct TintoraToneParameters;

/// A loaded `Tintora`, or the lack of one. Any thread may call; it never changes after construction.
class CAutoEnhanceLib
{
public:
    /// Loads `Tintora` from the program folder.
    CAutoEnhanceLib();
    /// Loads another file, which needs the same entries.
    explicit CAutoEnhanceLib(const QString& file);
    virtual ~CAutoEnhanceLib() = default;

    /// The holder of this library, made on first use and kept until the library is unloaded.
    static const CAutoEnhanceLib& Shared();

    bool IsLoaded() const { return static_cast<bool>(m_module); }
    /// The entry `name`; null when the library or the entry is missing.
    void* GetProc(const char* name) const;

    // The four steps. Each answers E_PENDING when its entry is missing, else the entry's result.

    HRESULT AutoGainControl(const void* source, void* destination, size_t size) const;
    HRESULT AutoContrastTrans(const void* source, void* destination, size_t size,
                              const TintoraToneParameters& parameters) const;
    HRESULT RegulateColor(const void* source, void* destination, size_t size) const;
    HRESULT Sharpness(const void* source, void* destination, size_t size) const;

private:
    platform::Module m_module;
};

/// Corrects a photo automatically: levels, tone curve, colour cast and a mild sharpening, in that order.
class CAutoEnhance
{
public:
    static constexpr int kDefaultStrength = 140;

    explicit CAutoEnhance(const CAutoEnhanceLib& library = CAutoEnhanceLib::Shared()) : m_library(library) {}
    virtual ~CAutoEnhance() = default;

    /// Writes the corrected copy of the packed 24-bit picture `source`, of `size` bytes with its header, to
    /// `destination`, which holds as many. E_INVALIDARG for a null buffer or a size of 0, E_OUTOFMEMORY without work
    /// memory or without `Tintora`, else the last failure among the steps, all of which run.
    HRESULT Apply(const BITMAPINFOHEADER* source, BITMAPINFOHEADER* destination, size_t size) const;

private:
    const CAutoEnhanceLib& m_library;
    int m_strength = kDefaultStrength;
};
