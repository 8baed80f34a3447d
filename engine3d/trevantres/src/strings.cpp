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

constexpr char kContext[] = "TrevantRes";

// Sorted by id.
constexpr auto kTexts = std::to_array<Text>({
    Text{2001, kContext, QT_TRANSLATE_NOOP("TrevantRes", "The menu cannot be shown.")},
    Text{2002, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "There are too many pages to show. Choose fewer folders or files.")},
    Text{2003, kContext, QT_TRANSLATE_NOOP("TrevantRes", "The focus view cannot be opened.")},
    Text{2015, kContext, QT_TRANSLATE_NOOP("TrevantRes", "This file cannot be shown in a focus window.")},
    Text{2019, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Rotating %1 (%2 of %3)")},
    Text{2022, kContext, QT_TRANSLATE_NOOP("TrevantRes", "This picture cannot be enlarged.")},
    Text{2024, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "Some of the files are no pictures that can be rotated. They were left as they are.")},
    Text{2033, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "These pictures can be adjusted automatically:\n%1 JPEG\n%2 TIFF\n%3 BMP and PNG")},
    Text{2034, kContext, QT_TRANSLATE_NOOP("TrevantRes", "A title cannot be adjusted automatically.")},
    Text{2035, kContext, QT_TRANSLATE_NOOP("TrevantRes", "A DV still cannot be adjusted automatically.")},
    Text{2036, nullptr, "-"},
    Text{2101, kContext,
         QT_TRANSLATE_NOOP(
             "TrevantRes",
             "The folder %1 no longer exists.\nPress OK to remove what the media database keeps about it.")},
    Text{
        2102, kContext,
        QT_TRANSLATE_NOOP("TrevantRes",
                          "The file %1 no longer exists.\nPress OK to remove what the media database keeps about it.")},
    Text{2104, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "Files cannot be pasted here, since this group stands for no folder on the disk.")},
    Text{2105, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "This name cannot be used. A name may not be empty, begin with a period, be "
                           "longer than 255 bytes or contain any of these characters: \\ / : * ? \" < > |")},
    Text{2106, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "Some of the files no longer exist. Press OK to show the folder as it is now.")},
    Text{2108, kContext, QT_TRANSLATE_NOOP("TrevantRes", "The file could not be rotated.")},
    Text{2109, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Some of the files could not be rotated.")},
    Text{2110, kContext,
         QT_TRANSLATE_NOOP(
             "TrevantRes",
             "There is not enough free space on the disk to paste the files. At least 100 MB must stay free.")},
    Text{2112, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "This file cannot be opened. No program is set up to open files of this kind.")},
    Text{2113, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "A file no longer exists. What the media database keeps about it is removed.\n%1")},
    Text{2114, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "A folder no longer exists. What the media database keeps about it is removed.\n%1")},
    Text{2115, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "There is not enough free space on the disk. The rotation was stopped.")},
    Text{2500, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "%1 is read-only. Do you want to replace it with the rotated picture?")},
    Text{2502, kContext,
         QT_TRANSLATE_NOOP(
             "TrevantRes",
             "More than 10 files are selected, and rotating them may take a while. Do you want to go on?")},
    Text{2503, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "More than 100 files cannot be rotated at once. Select fewer files.")},
    Text{2504, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Select a picture to see it in the focus view.")},
    Text{2505, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "The picture cannot be shown full screen. Select a picture first.")},
    Text{2506, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "The files are deleted from their folders on the disk too, not only from the "
                                         "arrangement.\nDeleted files are moved to the trash.")},
    Text{2507, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "The automatic adjustment of some pictures has not been saved yet.\nDo "
                                         "you want to save the adjusted pictures before going on?")},
    Text{2508, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 is read-only. Do you still want to rename it to %2?")},
    Text{2509, kContext,
         QT_TRANSLATE_NOOP("TrevantRes",
                           "This shortcut leads to a picture. Open the folder that holds the picture to see it.")},
    Text{2510, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 could not be adjusted.\nDo you want to try again?")},
    Text{2511, kContext,
         QT_TRANSLATE_NOOP("TrevantRes", "Some pictures have an automatic adjustment that has not been saved.\nDo "
                                         "you want to save the adjusted pictures?")},
    Text{3000, nullptr, "-"},
    Text{3001, kContext, QT_TRANSLATE_NOOP("TrevantRes", "&Focus View")},
    Text{3002, kContext, QT_TRANSLATE_NOOP("TrevantRes", "F&ull Screen")},
    Text{3003, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Cu&t")},
    Text{3004, kContext, QT_TRANSLATE_NOOP("TrevantRes", "&Copy")},
    Text{3005, kContext, QT_TRANSLATE_NOOP("TrevantRes", "&Paste")},
    Text{3006, kContext, QT_TRANSLATE_NOOP("TrevantRes", "&Delete")},
    Text{3007, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Re&name")},
    Text{3008, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Rotate &Right")},
    Text{3009, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Rotate &Left")},
    Text{3010, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Pr&operties")},
    Text{3024, nullptr, "-9"},
    Text{3025, nullptr, "1"},
    Text{3026, kContext, QT_TRANSLATE_NOOP("TrevantRes", "DejaVu Sans")},
    Text{3031, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Close")},
    Text{3032, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Previous page")},
    Text{3033, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Previous picture")},
    Text{3034, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Next picture")},
    Text{3035, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Next page")},
    Text{3036, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Zoom in")},
    Text{3037, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Zoom out")},
    Text{3038, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Actual size")},
    Text{3039, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Fit to screen")},
    Text{3040, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Select")},
    Text{3041, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Double-click")},
    Text{3042, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Right-click")},
    Text{4012, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Thumbnail size")},
    Text{4101, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Show the properties")},
    Text{4103, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Play the sound")},
    Text{4104, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Stop the sound")},
    Text{4105, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Previous page")},
    Text{4106, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Next page")},
    Text{4107, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Hide the properties")},
    Text{4108, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Move to the trash")},
    Text{4109, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Full screen")},
    Text{4110, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Back to the thumbnails")},
    Text{4111, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Adjust automatically")},
    Text{4112, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Save the adjusted picture")},
    Text{4113, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Show the original picture")},
    Text{4114, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Number of pictures")},
    Text{4200, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Folder")},
    Text{4201, kContext, QT_TRANSLATE_NOOP("TrevantRes", "BMP picture")},
    Text{4202, kContext, QT_TRANSLATE_NOOP("TrevantRes", "JPEG picture (Exif)")},
    Text{4203, kContext, QT_TRANSLATE_NOOP("TrevantRes", "JPEG picture with sound")},
    Text{4204, kContext, QT_TRANSLATE_NOOP("TrevantRes", "JPEG picture (Exif) with sound")},
    Text{4205, kContext, QT_TRANSLATE_NOOP("TrevantRes", "JPEG picture")},
    Text{4206, kContext, QT_TRANSLATE_NOOP("TrevantRes", "TIFF picture (Exif)")},
    Text{4207, kContext, QT_TRANSLATE_NOOP("TrevantRes", "TIFF picture")},
    Text{4208, kContext, QT_TRANSLATE_NOOP("TrevantRes", "PNG picture")},
    Text{4209, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Program")},
    Text{4210, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Internet shortcut")},
    Text{4211, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Sound")},
    Text{4212, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Shortcut")},
    Text{4213, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Movie")},
    Text{4214, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Title")},
    Text{4215, kContext, QT_TRANSLATE_NOOP("TrevantRes", "DV still")},
    Text{4216, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Retouch document")},
    Text{4217, kContext, QT_TRANSLATE_NOOP("TrevantRes", "File")},
    Text{6041, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Read-only")},
    Text{6042, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Hidden")},
    Text{7000, nullptr, "Tintora"},
    Text{7001, kContext, QT_TRANSLATE_NOOP("TrevantRes", "&Save")},
    Text{7002, kContext, QT_TRANSLATE_NOOP("TrevantRes", "&Don't Save")},
    Text{7003, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Show this message again")},
    Text{7004, nullptr, "Tonevane"},
    Text{7100, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Files: %1")},
    Text{7101, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Selected: %1")},
    Text{7102, kContext, QT_TRANSLATE_NOOP("TrevantRes", "No picture")},
    Text{7103, kContext, QT_TRANSLATE_NOOP("TrevantRes", "This picture cannot be read.")},
    Text{8026, kContext, QT_TRANSLATE_NOOP("TrevantRes", "File name")},
    Text{8027, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Type")},
    Text{8028, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Location")},
    Text{8029, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Size")},
    Text{8030, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Created")},
    Text{8031, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Modified")},
    Text{8032, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Attributes")},
    Text{8033, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Maker")},
    Text{8034, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Model")},
    Text{8035, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Shutter speed")},
    Text{8036, kContext, QT_TRANSLATE_NOOP("TrevantRes", "ISO speed")},
    Text{8037, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Exposure bias")},
    Text{8038, kContext, QT_TRANSLATE_NOOP("TrevantRes", "White balance")},
    Text{8039, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Flash")},
    Text{8040, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Pixel size")},
    Text{8041, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Colour depth")},
    Text{8042, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Date taken")},
    Text{8043, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Aperture")},
    Text{8044, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Page")},
    Text{8050, kContext, QT_TRANSLATE_NOOP("TrevantRes", "AE mode")},
    Text{8051, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Gain")},
    Text{8052, kContext, QT_TRANSLATE_NOOP("TrevantRes", "WB mode")},
    Text{8053, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 bytes")},
    Text{8054, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 KB (%2 bytes)")},
    Text{8055, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 MB (%2 bytes)")},
    Text{8056, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 GB (%2 bytes)")},
    Text{9010, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Name")},
    Text{9011, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Size")},
    Text{9012, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Type")},
    Text{9013, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Modified")},
    Text{9014, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Pixel size")},
    Text{9015, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Colour depth")},
    Text{9016, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Name")},
    Text{9017, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Model")},
    Text{9018, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Date taken")},
    Text{9019, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Shutter speed")},
    Text{9020, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Aperture")},
    Text{9021, kContext, QT_TRANSLATE_NOOP("TrevantRes", "ISO speed")},
    Text{9022, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Exposure bias")},
    Text{9023, kContext, QT_TRANSLATE_NOOP("TrevantRes", "White balance")},
    Text{9024, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Flash")},
    Text{9026, kContext, QT_TRANSLATE_NOOP("TrevantRes", "AE mode")},
    Text{9027, kContext, QT_TRANSLATE_NOOP("TrevantRes", "WB mode")},
    Text{9028, kContext, QT_TRANSLATE_NOOP("TrevantRes", "Gain")},
    Text{9029, nullptr, "-11"},
    Text{9030, nullptr, "4"},
    Text{9033, nullptr, "700"},
    Text{9034, nullptr, "400"},
    Text{9035, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 bit")},
    Text{9036, kContext, QT_TRANSLATE_NOOP("TrevantRes", "%1 x %2")},
});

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
