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
    Text{10161, QT_TRANSLATE_NOOP("Resvora", "There is not enough free space on the disk.")},
    Text{10165, QT_TRANSLATE_NOOP("Resvora", "The disk is write-protected. The file was left as it was.")},
    Text{10247, QT_TRANSLATE_NOOP("Resvora", "The disk is full. The file was left as it was.")},
    Text{10490, QT_TRANSLATE_NOOP("Resvora", "The slide show has more than %1 slides. Only the first %2 can be put "
                                             "into the file. Do you want to go on?")},
    Text{10491,
         QT_TRANSLATE_NOOP(
             "Resvora", "The file has reached its largest size after %1 pictures. Do you want to keep it as it is?")},
    Text{11000, QT_TRANSLATE_NOOP("Resvora", "Memory Card")},
    Text{11001, QT_TRANSLATE_NOOP("Resvora", "The memory card is write-protected, or it may not be written to.")},
    Text{11002, QT_TRANSLATE_NOOP("Resvora", "The memory card is full.")},
    Text{11003, QT_TRANSLATE_NOOP("Resvora", "An auto-play file lists at most 999 slides. Only the first 999 slides "
                                             "will be played. Do you want to go on?")},
    Text{11004,
         QT_TRANSLATE_NOOP(
             "Resvora", "There is not enough space to keep the card's earlier slide show aside. Nothing was written.")},
    Text{11005, QT_TRANSLATE_NOOP("Resvora", "A picture could not be written to the memory card.")},
    Text{11006, QT_TRANSLATE_NOOP("Resvora", " is not a name that a camera gives its pictures or folders.")},
    Text{11007, QT_TRANSLATE_NOOP("Resvora", "The pictures are not all on one memory card.")},
    Text{11008, QT_TRANSLATE_NOOP("Resvora", " is not a camera's picture folder.")},
    Text{11009, QT_TRANSLATE_NOOP("Resvora", " is too long, or holds characters that a camera cannot read.")},
    Text{11010, QT_TRANSLATE_NOOP("Resvora", " is not a JPEG picture.")},
    Text{11011, QT_TRANSLATE_NOOP("Resvora", " cannot be written to a memory card.")},
    Text{11012, QT_TRANSLATE_NOOP("Resvora", " does not exist. It was left out.")},
    Text{11013, QT_TRANSLATE_NOOP("Resvora", " has a name of more than 8 characters.")},
    Text{11014, QT_TRANSLATE_NOOP("Resvora", "No memory card was found. Insert a card and try again.")},
    Text{11015, QT_TRANSLATE_NOOP("Resvora", "There is no slide to write.")},
    Text{11016, QT_TRANSLATE_NOOP("Resvora", "Slide Show of the Memory Card")},
    Text{11017, QT_TRANSLATE_NOOP("Resvora", " could not be written to the memory card. Nothing was written.")},
    Text{11018, QT_TRANSLATE_NOOP(
                    "Resvora",
                    "The slides of the memory card will take the place of the present slides. Do you want to go on?")},
    Text{11019, QT_TRANSLATE_NOOP("Resvora", "The memory card already holds a slide show. Do you want to replace it?")},
    Text{11020,
         QT_TRANSLATE_NOOP("Resvora",
                           "There is no slide to show. Give at least one slide a display time of one second or more.")},
    Text{11021, QT_TRANSLATE_NOOP("Resvora", " has the same picture number as another picture of its folder.")},
    Text{11022, QT_TRANSLATE_NOOP("Resvora", "Do you want to remove the selected slide from the slide show?")},
    Text{11023, QT_TRANSLATE_NOOP("Resvora", "The background sound is not played from the memory card.")},
    Text{11024, QT_TRANSLATE_NOOP("Resvora", "The sound file does not exist.")},
    Text{11025, QT_TRANSLATE_NOOP("Resvora", "The memory card holds no slide show in AUTPLAY0.MRK.")},
    Text{11026, QT_TRANSLATE_NOOP("Resvora", "The memory card holds no slide show in AUTPLAY1.MRK.")},
    Text{11027, QT_TRANSLATE_NOOP("Resvora", "The sound file is not a WAVE file in PCM format.")},
    Text{11028,
         QT_TRANSLATE_NOOP("Resvora", "The card's earlier slide show could not be kept aside. Nothing was written.")},
    Text{11029,
         QT_TRANSLATE_NOOP("Resvora", "The card's earlier pictures could not all be put back. They are kept in %1.")},
    Text{11030, QT_TRANSLATE_NOOP("Resvora", "Slidora")},
    Text{11040, QT_TRANSLATE_NOOP("Resvora", "Reading the pictures...")},
    Text{11041, QT_TRANSLATE_NOOP("Resvora", "Writing the auto-play file...")},
    Text{11042, QT_TRANSLATE_NOOP("Resvora", "Writing the pictures to the memory card...")},
    Text{11043, QT_TRANSLATE_NOOP("Resvora", "Making the slide show file...")},
    Text{11050, QT_TRANSLATE_NOOP("Resvora", "Choose a Memory Card")},
    Text{11051, QT_TRANSLATE_NOOP("Resvora", "Write the slide show to this memory card:")},
    Text{11063, QT_TRANSLATE_NOOP("Resvora", "Shows for memory cards are written as AUTPLAY0.MRK.")},
    Text{11800, QT_TRANSLATE_NOOP("Resvora", "None of the chosen files can be shown in a slide show.")},
    Text{11801, QT_TRANSLATE_NOOP(
                    "Resvora",
                    "Slidora is started from the Pictavo browser. Choose pictures there and start the slide show.")},
    Text{11802, QT_TRANSLATE_NOOP("Resvora", "Movies cannot be shown in a slide show. They were left out.")},
    Text{11877, QT_TRANSLATE_NOOP("Resvora", "Enter a number from %1 to %2.")},
    Text{11901, QT_TRANSLATE_NOOP("Resvora", "The library %1 could not be loaded.")},
    Text{11902, QT_TRANSLATE_NOOP("Resvora", "The library %1 lacks a function that the slide show needs.")},
    Text{11910, QT_TRANSLATE_NOOP("Resvora", "All files (*)")},
    Text{11911, QT_TRANSLATE_NOOP("Resvora", "Pictures (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)")},
    Text{11915, QT_TRANSLATE_NOOP("Resvora", "Self-running slide shows (*.run)")},
    Text{11916, QT_TRANSLATE_NOOP("Resvora", "WAVE sounds (*.wav)")},
    Text{11919, QT_TRANSLATE_NOOP("Resvora", "The screen saver was made, but it was not installed: the desktop takes "
                                             "no outside screen savers. It is kept in %1.")},
    Text{11999, QT_TRANSLATE_NOOP("Resvora", "Untitled")},
    Text{16005, QT_TRANSLATE_NOOP("Resvora", "Minimise")},
    Text{16006, QT_TRANSLATE_NOOP("Resvora", "Close")},
});

/// The lines of a memory card's auto-play file, which cameras read: the same in every language.
constexpr auto kFixedTexts = std::to_array<Text>({
    Text{10090, "[HDR]"},
    Text{10091, "GEN REV = 01.10"},
    Text{10092, "GEN CRT = \"Tessavo (Slidora)\" -01.00"},
    Text{10093, "[JOB]"},
    Text{10097, "IMG FMT = "},
    Text{10099, "IMG SRC = \"..\""},
    Text{10100, "PLY DUR = "},
    Text{10101, "PLY PID = "},
});

} // namespace

bool ResvoraLoadString(uint32_t id, QString* text)
{
    for (const Text& fixed : kFixedTexts)
        if (fixed.id == id) {
            if (text)
                *text = QString::fromLatin1(fixed.text);
            return true;
        }
    const auto found = std::lower_bound(kTexts.begin(), kTexts.end(), id,
                                        [](const Text& entry, uint32_t key) { return entry.id < key; });
    const char* source = found != kTexts.end() && found->id == id ? found->text : EffectText(id);
    if (text)
        *text = source ? QCoreApplication::translate("Resvora", source) : QString();
    return source != nullptr;
}
