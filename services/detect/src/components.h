#pragma once

#include <commorawrapper/commorawrapper.h>
#include <sensorix/engine.h>

#include <QString>

#include <vector>

namespace sensorix {

/// The entries of the picture wrapper. Bound all together or not at all.
struct Wrapper
{
    decltype(&CMDBInit) init = nullptr;
    decltype(&CMDBExit) exit = nullptr;
    decltype(&CMDBLoad) load = nullptr;
    decltype(&CMDBSave) save = nullptr;
    decltype(&CMDBResizeFilter) resize = nullptr;
    decltype(&CMDBGrayFilter) gray = nullptr;
    decltype(&CMDBGetBitmapInfoHeader) bitmapInfoHeader = nullptr;
    decltype(&CMDBGetImage) image = nullptr;
    decltype(&CMDBAttachMemory) attachMemory = nullptr;
    decltype(&CMDBGetPixel) pixel = nullptr;
    decltype(&CMDBRemapToGlobalMemoryAddress) remap = nullptr;
    decltype(&CMDBGetOrientationInfo) orientation = nullptr;
    decltype(&CMDBRotationFilter2) rotate = nullptr;
    decltype(&CMDBGetWidth) width = nullptr;
    decltype(&CMDBGetHeight) height = nullptr;

    bool isBound() const { return init != nullptr; }
};

/// One engine module. Candidate and judgement engines have the same four kinds of entry.
struct Engine
{
    using Capability = int32_t (*)(FACEPARTS_REQUEST*);
    using Init = void* (*)(const char*, int32_t*);
    using Exit = int32_t (*)(void*);

    QString path;
    void* handle = nullptr; ///< what the engine's initialisation gave; null before
    Capability capability = nullptr;
    Init init = nullptr;
    decltype(&DetectFacePartsCandidate) detect = nullptr; ///< candidate engines
    decltype(&JudgeFaceParts) judge = nullptr;            ///< judgement engines
    Exit exit = nullptr;

    /// The engine's request, with the size field filled in.
    FACEPARTS_REQUEST request() const;
};

/// The wrapper and the engines in the folder of this library: candidates `*.kxg`, then judgements `*.kxj`, each in
/// name order. A module that does not load, or lacks one of its entries, is left out. Modules stay mapped until the
/// process ends, so nothing is unloaded here.
struct Components
{
    Wrapper wrapper;
    std::vector<Engine> candidates;
    std::vector<Engine> judges;

    /// Loads what lies in `folder`.
    static Components Load(const QString& folder);
    /// Loads what lies beside this library.
    static Components LoadBesideLibrary();
};

} // namespace sensorix
