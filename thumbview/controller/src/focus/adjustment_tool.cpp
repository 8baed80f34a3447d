#include <controller/adjustment_tool.h>

namespace trevant {

namespace {

AdjustmentToolLoader& Loader()
{
    static AdjustmentToolLoader loader;
    return loader;
}

} // namespace

void SetAdjustmentToolLoader(AdjustmentToolLoader loader)
{
    Loader() = std::move(loader);
}

std::unique_ptr<IAdjustmentTool> LoadAdjustmentTool(const QString& library)
{
    return Loader() ? Loader()(library) : nullptr;
}

} // namespace trevant
