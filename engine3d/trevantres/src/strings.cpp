#include "catalog.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace trevantres {

namespace {

struct Text
{
    uint32_t id;
    const char* context; ///< null: the text is the same in every language
    const char* text;
};

#define TEXT(id, text) Text{id, "TrevantRes", QT_TRANSLATE_NOOP("TrevantRes", text)}
#define PLAIN(id, text) Text{id, nullptr, text}

// Sorted by id.
constexpr auto kTexts = std::to_array<Text>({
    TEXT(2015, "This file cannot be shown in a focus window."),
    PLAIN(3025, "1"),
    TEXT(3026, "DejaVu Sans"),
    PLAIN(7000, "Tintora"),
    PLAIN(7004, "Tonevane"),
    TEXT(7102, "No picture"),
    TEXT(7103, "This picture cannot be read."),
    TEXT(8026, "File name"),
    TEXT(8027, "Type"),
    TEXT(8028, "Location"),
    TEXT(8029, "Size"),
    TEXT(8030, "Created"),
    TEXT(8031, "Modified"),
    TEXT(8032, "Attributes"),
    TEXT(8033, "Maker"),
    TEXT(8034, "Model"),
    TEXT(8035, "Shutter speed"),
    TEXT(8036, "ISO speed"),
    TEXT(8037, "Exposure bias"),
    TEXT(8038, "White balance"),
    TEXT(8039, "Flash"),
    TEXT(8040, "Pixel size"),
    TEXT(8041, "Colour depth"),
    TEXT(8042, "Date taken"),
    TEXT(8043, "Aperture"),
    TEXT(8044, "Page"),
    TEXT(8050, "AE mode"),
    TEXT(8051, "Gain"),
    TEXT(8052, "WB mode"),
    TEXT(8053, "%1 bytes"),
    TEXT(8054, "%1 KB"),
    TEXT(8055, "%1 MB"),
    TEXT(8056, "%1 GB"),
    TEXT(9010, "Name"),
    TEXT(9011, "Size"),
    TEXT(9012, "Type"),
    TEXT(9013, "Modified"),
    TEXT(9014, "Pixel size"),
    TEXT(9015, "Colour depth"),
    TEXT(9016, "Name"),
    TEXT(9017, "Model"),
    TEXT(9018, "Date taken"),
    TEXT(9019, "Shutter speed"),
    TEXT(9020, "Aperture"),
    TEXT(9021, "ISO speed"),
    TEXT(9022, "Exposure bias"),
    TEXT(9023, "White balance"),
    TEXT(9024, "Flash"),
    TEXT(9026, "AE mode"),
    TEXT(9027, "WB mode"),
    TEXT(9028, "Gain"),
    PLAIN(9029, "-11"),
    PLAIN(9030, "4"),
    PLAIN(9033, "700"),
    PLAIN(9034, "400"),
    TEXT(9035, "%1 bit"),
    TEXT(9036, "%1 x %2"),
});

#undef TEXT
#undef PLAIN

static_assert(std::ranges::is_sorted(kTexts, {}, &Text::id));

const Text* Find(uint32_t id)
{
    const auto found = std::ranges::lower_bound(kTexts, id, {}, &Text::id);
    return found != kTexts.end() && found->id == id ? &*found : nullptr;
}

} // namespace

std::optional<StringSource> FindStringSource(uint32_t id)
{
    const Text* text = Find(id);
    if (!text)
        return std::nullopt;
    return StringSource{text->context, text->text};
}

std::optional<QString> FindString(uint32_t id)
{
    const Text* text = Find(id);
    if (!text)
        return std::nullopt;
    if (!text->context)
        return QString::fromLatin1(text->text);
    return QCoreApplication::translate(text->context, text->text);
}

} // namespace trevantres
