#include "progress_value.h"

#include <platform/settings.h>

namespace tunebaker::progress {

bool Begin()
{
    return platform::settings::WriteText(kKey, kName, QStringLiteral("0"));
}

void End()
{
    platform::settings::RemoveKey(kKey);
}

std::optional<uint32_t> Read()
{
    const std::optional<QString> text = platform::settings::ReadText(kKey, kName);
    if (!text)
        return std::nullopt;
    // A reader of old took at most three characters and stopped at the first that is not a digit.
    uint32_t number = 0;
    for (const QChar character : text->left(3)) {
        if (character < u'0' || character > u'9')
            break;
        number = number * 10 + static_cast<uint32_t>(character.unicode() - u'0');
    }
    return number;
}

void Write(uint32_t percent)
{
    platform::settings::WriteText(kKey, kName, QStringLiteral("%1").arg(percent, 2, 10, QChar(u'0')));
}

void Raise(uint32_t percent)
{
    const std::optional<uint32_t> stored = Read();
    if (stored && *stored < percent)
        Write(percent);
}

} // namespace tunebaker::progress
