// The texts of the slide show. Ids are those that the program asks for; %1 stands for what it fills in.

#include "effect_dialogs.h"

#include <resvora/resvora.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

struct Text
{
    uint32_t id;
    const char* text;
};

// Sorted by id.
constexpr auto kTexts = std::to_array<Text>({
    Text{10039, QT_TRANSLATE_NOOP("Resvora", "s")}, ///< after a slide's time in seconds
    Text{10135, QT_TRANSLATE_NOOP("Resvora", "There is not enough memory to read the picture.")},
    Text{10144, QT_TRANSLATE_NOOP("Resvora", "The file could not be written. It was left as it was.")},
    Text{10153, QT_TRANSLATE_NOOP("Resvora", "Choose JPEG, TIFF, PNG or BMP pictures and start the slide show again.")},
    Text{10154, QT_TRANSLATE_NOOP("Resvora", "A DCF file cannot be shown in a slide show.")},
    Text{10155, QT_TRANSLATE_NOOP("Resvora", "The picture could not be read.")},
    Text{10157,
         QT_TRANSLATE_NOOP("Resvora", "The path is too long. Choose a file whose path has fewer than 256 characters.")},
    Text{10165, QT_TRANSLATE_NOOP("Resvora", "The disk is write-protected. The file was left as it was.")},
    Text{10247, QT_TRANSLATE_NOOP("Resvora", "The disk is full. The file was left as it was.")},
    Text{11020,
         QT_TRANSLATE_NOOP("Resvora",
                           "There is no slide to show. Give at least one slide a display time of one second or more.")},
    Text{11022, QT_TRANSLATE_NOOP("Resvora", "Do you want to remove the selected slide from the slide show?")},
    Text{11024, QT_TRANSLATE_NOOP("Resvora", "The sound file does not exist.")},
    Text{11027, QT_TRANSLATE_NOOP("Resvora", "The sound file is not a WAVE file in PCM format.")},
    Text{11030, QT_TRANSLATE_NOOP("Resvora", "Slidora")},
    Text{11040, QT_TRANSLATE_NOOP("Resvora", "Reading the pictures...")},
    Text{11063, QT_TRANSLATE_NOOP("Resvora", "Shows for memory cards are written as AUTPLAY0.MRK.")},
    Text{11800, QT_TRANSLATE_NOOP("Resvora", "None of the chosen files can be shown in a slide show.")},
    Text{11801, QT_TRANSLATE_NOOP(
                    "Resvora",
                    "Slidora is started from the Pictavo browser. Choose pictures there and start the slide show.")},
    Text{11802, QT_TRANSLATE_NOOP("Resvora", "Movies cannot be shown in a slide show. They were left out.")},
    Text{11901, QT_TRANSLATE_NOOP("Resvora", "The library %1 could not be loaded.")},
    Text{11902, QT_TRANSLATE_NOOP("Resvora", "The library %1 lacks a function that the slide show needs.")},
    Text{11910, QT_TRANSLATE_NOOP("Resvora", "All files (*)")},
    Text{11911, QT_TRANSLATE_NOOP("Resvora", "Pictures (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)")},
    Text{11916, QT_TRANSLATE_NOOP("Resvora", "WAVE sounds (*.wav)")},
    Text{11999, QT_TRANSLATE_NOOP("Resvora", "Untitled")},
    Text{16005, QT_TRANSLATE_NOOP("Resvora", "Minimise")},
    Text{16006, QT_TRANSLATE_NOOP("Resvora", "Close")},
});

} // namespace

bool ResvoraLoadString(uint32_t id, QString* text)
{
    const auto found = std::lower_bound(kTexts.begin(), kTexts.end(), id,
                                        [](const Text& entry, uint32_t key) { return entry.id < key; });
    const char* source = found != kTexts.end() && found->id == id ? found->text : EffectText(id);
    if (text)
        *text = source ? QCoreApplication::translate("Resvora", source) : QString();
    return source != nullptr;
}
