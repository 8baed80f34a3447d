#include "translation_catalog.h"

#include <platform/language.h>

#include <mutex>

namespace platform {
namespace {

struct Registry
{
    std::mutex lock;
    QStringList names;
    std::function<void(const QString&)> listener;
};

Registry& TheRegistry()
{
    // Catalogs are made while libraries are loaded, before main and before other statics.
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

TranslationCatalog::TranslationCatalog(const char* deliverable)
{
    const QString name = QString::fromUtf8(deliverable);
    Registry& registry = TheRegistry();
    std::function<void(const QString&)> listener;
    {
        const std::lock_guard guard(registry.lock);
        if (registry.names.contains(name))
            return;
        registry.names += name;
        listener = registry.listener;
    }
    if (listener)
        listener(name);
}

QStringList TranslationCatalogNames()
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    return registry.names;
}

void SetTranslationCatalogListener(std::function<void(const QString& name)> listener)
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    registry.listener = std::move(listener);
}

QString TranslationResource(const QString& name, const QString& languageCode)
{
    return QStringLiteral(":/translations/%1_%2.qm").arg(name, languageCode);
}

} // namespace platform
