// The texts of the effect slide show. Ids are those that the program asks for; %1, %2 and %3 stand for what it fills
// in.

#include "effect_dialogs.h"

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
    Text{10161, QT_TRANSLATE_NOOP("Resvora", "There is not enough free space on the disk for the video.")},
    Text{11028, QT_TRANSLATE_NOOP("Resvora", "The picture could not be examined.")},
    Text{11043, QT_TRANSLATE_NOOP("Resvora", "Writing the video...")},
    Text{11831, QT_TRANSLATE_NOOP("Resvora", "Music chosen for the effect")},
    Text{11840, QT_TRANSLATE_NOOP("Resvora", "Looking at the pictures...")},
    Text{11841, QT_TRANSLATE_NOOP("Resvora", "Step %1: looking at the pictures")},
    Text{11850, QT_TRANSLATE_NOOP("Resvora", "Each picture fades gently into the next.")},
    Text{11851, QT_TRANSLATE_NOOP("Resvora", "Each picture slides in from the right and pushes the one before out.")},
    Text{11852,
         QT_TRANSLATE_NOOP("Resvora", "A bright edge sweeps across from the left and uncovers the next picture.")},
    Text{11853, QT_TRANSLATE_NOOP(
                    "Resvora", "The camera glides over each picture and closes in on its region, or on its middle.")},
    Text{11854, QT_TRANSLATE_NOOP("Resvora", "The pictures fall onto a table as prints, one on top of another.")},
    Text{11860, QT_TRANSLATE_NOOP("Resvora", "Cross-fade")},
    Text{11861, QT_TRANSLATE_NOOP("Resvora", "Slide")},
    Text{11862, QT_TRANSLATE_NOOP("Resvora", "Wipe")},
    Text{11863, QT_TRANSLATE_NOOP("Resvora", "Pan and zoom")},
    Text{11864, QT_TRANSLATE_NOOP("Resvora", "Stacked prints")},
    Text{11871, QT_TRANSLATE_NOOP("Resvora", "Choose a WAVE file (.wav).")},
    Text{11872, QT_TRANSLATE_NOOP("Resvora", "The effect slide show could not be made.")},
    Text{11873, QT_TRANSLATE_NOOP("Resvora", "This sound file cannot be played.")},
    Text{11874, QT_TRANSLATE_NOOP("Resvora", "The music needs a show of at least %1 seconds (at most %2). Make the "
                                             "show %3 seconds long?")},
    Text{11875,
         QT_TRANSLATE_NOOP("Resvora", "Not all pictures fit into a show of this length: the last ones are left out.")},
    Text{11876,
         QT_TRANSLATE_NOOP("Resvora", "The video could not be written. A file of that name was left as it was.")},
    Text{11877, QT_TRANSLATE_NOOP("Resvora", "Enter a number from %1 to %2.")},
    Text{11893, QT_TRANSLATE_NOOP("Resvora", "An effect slide show takes at most %2 pictures: of %1 or more, only the "
                                             "first %2 are shown.")},
    Text{11894, QT_TRANSLATE_NOOP("Resvora", "No face was found in this picture, so it has no region.")},
    Text{11919, QT_TRANSLATE_NOOP("Resvora", "AVI videos (*.avi)")},
    Text{11920, QT_TRANSLATE_NOOP("Resvora", "MPEG videos (*.mpg)")},
});

} // namespace

const char* EffectText(uint32_t id)
{
    const auto found = std::lower_bound(kTexts.begin(), kTexts.end(), id,
                                        [](const Text& entry, uint32_t key) { return entry.id < key; });
    return found != kTexts.end() && found->id == id ? found->text : nullptr;
}
