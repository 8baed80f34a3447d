#include "support/registry_key.h"

#include <platform/settings.h>

namespace trevant {

uint32_t CRegistryKey::GetDword(const QString& name, uint32_t fallback) const
{
    return platform::settings::ReadNumber(m_key, name).value_or(fallback);
}

void CRegistryKey::SetDword(const QString& name, uint32_t value) const
{
    platform::settings::WriteNumber(m_key, name, value);
}

void CRegistryKey::SetDwordIfChanged(const QString& name, uint32_t value) const
{
    if (platform::settings::ReadNumber(m_key, name) != value)
        platform::settings::WriteNumber(m_key, name, value);
}

} // namespace trevant
