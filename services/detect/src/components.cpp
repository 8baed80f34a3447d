#include "components.h"

#include <platform/module.h>

#include <QFileInfo>

namespace sensorix {
namespace {

Wrapper BindWrapper(const platform::Module& module)
{
    Wrapper bound;
    bound.init = PICTAVO_BIND(module, CMDBInit);
    bound.exit = PICTAVO_BIND(module, CMDBExit);
    bound.load = PICTAVO_BIND(module, CMDBLoad);
    bound.save = PICTAVO_BIND(module, CMDBSave);
    bound.resize = PICTAVO_BIND(module, CMDBResizeFilter);
    bound.gray = PICTAVO_BIND(module, CMDBGrayFilter);
    bound.bitmapInfoHeader = PICTAVO_BIND(module, CMDBGetBitmapInfoHeader);
    bound.image = PICTAVO_BIND(module, CMDBGetImage);
    bound.attachMemory = PICTAVO_BIND(module, CMDBAttachMemory);
    bound.pixel = PICTAVO_BIND(module, CMDBGetPixel);
    bound.remap = PICTAVO_BIND(module, CMDBRemapToGlobalMemoryAddress);
    bound.orientation = PICTAVO_BIND(module, CMDBGetOrientationInfo);
    bound.rotate = PICTAVO_BIND(module, CMDBRotationFilter2);
    bound.width = PICTAVO_BIND(module, CMDBGetWidth);
    bound.height = PICTAVO_BIND(module, CMDBGetHeight);
    const bool complete = bound.init && bound.exit && bound.load && bound.save && bound.resize && bound.gray &&
                          bound.bitmapInfoHeader && bound.image && bound.attachMemory && bound.pixel && bound.remap &&
                          bound.orientation && bound.rotate && bound.width && bound.height;
    return complete ? bound : Wrapper{};
}

/// Appends the engines with `extension` in `folder` whose four entries `bind` finds.
template <class Bind>
void AddEngines(const QString& folder, const QString& extension, Bind bind, std::vector<Engine>& engines)
{
    for (const QString& path : platform::FindModules(folder, extension)) {
        const platform::Module module(path);
        Engine engine;
        engine.path = path;
        bind(module, engine);
        if (engine.capability && engine.init && (engine.detect || engine.judge) && engine.exit)
            engines.push_back(engine);
    }
}

} // namespace

FACEPARTS_REQUEST Engine::request() const
{
    FACEPARTS_REQUEST request;
    request.size = sizeof(FACEPARTS_REQUEST);
    capability(&request);
    request.size = sizeof(FACEPARTS_REQUEST);
    return request;
}

Components Components::Load(const QString& folder)
{
    Components found;
    if (const platform::Module wrapper(folder + QStringLiteral("/libcommorawrapper.so")); wrapper)
        found.wrapper = BindWrapper(wrapper);
    AddEngines(
        folder, QStringLiteral("kxg"),
        [](const platform::Module& module, Engine& engine) {
            engine.capability = PICTAVO_BIND(module, GetFacePartsCandidateCapability);
            engine.init = PICTAVO_BIND(module, InitFacePartsCandidate);
            engine.detect = PICTAVO_BIND(module, DetectFacePartsCandidate);
            engine.exit = PICTAVO_BIND(module, ExitFacePartsCandidate);
        },
        found.candidates);
    AddEngines(
        folder, QStringLiteral("kxj"),
        [](const platform::Module& module, Engine& engine) {
            engine.capability = PICTAVO_BIND(module, GetFacePartsJudgementCapability);
            engine.init = PICTAVO_BIND(module, InitFacePartsJudgement);
            engine.judge = PICTAVO_BIND(module, JudgeFaceParts);
            engine.exit = PICTAVO_BIND(module, ExitJudgement);
        },
        found.judges);
    return found;
}

Components Components::LoadBesideLibrary()
{
    static const char anchor = 0;
    return Load(QFileInfo(platform::ModulePathOf(&anchor)).absolutePath());
}

} // namespace sensorix
