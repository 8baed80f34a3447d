// The texts of the slide show; %1, %2 and %3 stand for what the program fills in.

#include <resvora/ids.h>
#include <resvora/resvora.h>

#include <QCoreApplication>

// Every name of the id table has a text here, and each id only one: a missing name is an error, not a warning.
#pragma GCC diagnostic error "-Wswitch"

namespace resvora {
namespace {

struct Source
{
    const char* text = nullptr;
    bool translated = false;
};

constexpr Source Translated(const char* text)
{
    return {text, true};
}

/// A text that files and cameras read, the same in every language.
constexpr Source Fixed(const char* text)
{
    return {text, false};
}

constexpr Source SourceOf(TextId id)
{
    switch (id) {
    case kSecondsUnit:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "s"));
    case kAutoPlayHeader:
        return Fixed("[HDR]");
    case kAutoPlayRevision:
        return Fixed("GEN REV = 01.10");
    case kAutoPlayCreator:
        return Fixed("GEN CRT = \"Tessavo (Slidora)\" -01.00");
    case kAutoPlayJob:
        return Fixed("[JOB]");
    case kAutoPlayImageFormat:
        return Fixed("IMG FMT = ");
    case kAutoPlayImageSource:
        return Fixed("IMG SRC = \"..\"");
    case kAutoPlayDuration:
        return Fixed("PLY DUR = ");
    case kAutoPlayPictureId:
        return Fixed("PLY PID = ");
    case kNoMemoryForPicture:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "There is not enough memory to read the picture."));
    case kFileNotWritten:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The file could not be written. It was left as it was."));
    case kChooseShowablePictures:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "Choose JPEG, TIFF, PNG or BMP pictures and start the slide show again."));
    case kDcfFileNotShown:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "A DCF file cannot be shown in a slide show."));
    case kPictureUnreadable:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The picture could not be read."));
    case kPathTooLong:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "The path is too long. Choose a file whose path has fewer than 256 characters."));
    case kDiskSpaceShort:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "There is not enough free space on the disk."));
    case kDiskWriteProtected:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The disk is write-protected. The file was left as it was."));
    case kDiskFull:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The disk is full. The file was left as it was."));
    case kShowFileSlideLimit:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The slide show has more than %1 slides. Only the first %2 can "
                                                       "be put into the file. Do you want to go on?"));
    case kShowFileFull:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "The file has reached its largest size after %1 pictures. Do you want to keep it as it is?"));
    case kMemoryCardCaption:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Memory Card"));
    case kCardWriteProtected:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "The memory card is write-protected, or it may not be written to."));
    case kCardFull:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The memory card is full."));
    case kAutoPlaySlideLimit:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "An auto-play file lists at most 999 slides. Only the first 999 "
                                                       "slides will be played. Do you want to go on?"));
    case kCardNoRoomToKeepAside:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "There is not enough space to keep the card's earlier slide show aside. Nothing was written."));
    case kCardPictureNotWritten:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "A picture could not be written to the memory card."));
    case kNotCameraName:
        return Translated(QT_TRANSLATE_NOOP("Resvora", " is not a name that a camera gives its pictures or folders."));
    case kPicturesOnSeveralCards:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The pictures are not all on one memory card."));
    case kNotCameraFolder:
        return Translated(QT_TRANSLATE_NOOP("Resvora", " is not a camera's picture folder."));
    case kNameUnreadableByCamera:
        return Translated(QT_TRANSLATE_NOOP("Resvora", " is too long, or holds characters that a camera cannot read."));
    case kNotJpegPicture:
        return Translated(QT_TRANSLATE_NOOP("Resvora", " is not a JPEG picture."));
    case kCannotGoOnCard:
        return Translated(QT_TRANSLATE_NOOP("Resvora", " cannot be written to a memory card."));
    case kFileMissingLeftOut:
        return Translated(QT_TRANSLATE_NOOP("Resvora", " does not exist. It was left out."));
    case kNameTooLong:
        return Translated(QT_TRANSLATE_NOOP("Resvora", " has a name of more than 8 characters."));
    case kNoCardFound:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "No memory card was found. Insert a card and try again."));
    case kNoSlideToWrite:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "There is no slide to write."));
    case kCardShowCaption:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Slide Show of the Memory Card"));
    case kNotWrittenToCard:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", " could not be written to the memory card. Nothing was written."));
    case kCardSlidesReplaceSlides:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora",
            "The slides of the memory card will take the place of the present slides. Do you want to go on?"));
    case kCardHoldsShow:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "The memory card already holds a slide show. Do you want to replace it?"));
    case kNoSlideToShow:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "There is no slide to show. Give at least one slide a display time of one second or more."));
    case kSamePictureNumber:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", " has the same picture number as another picture of its folder."));
    case kRemoveSelectedSlide:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "Do you want to remove the selected slide from the slide show?"));
    case kSoundNotOnCard:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The background sound is not played from the memory card."));
    case kSoundFileMissing:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The sound file does not exist."));
    case kNoShowInAutoPlay0:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The memory card holds no slide show in AUTPLAY0.MRK."));
    case kNoShowInAutoPlay1:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The memory card holds no slide show in AUTPLAY1.MRK."));
    case kSoundNotPcmWave:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The sound file is not a WAVE file in PCM format."));
    case kPictureNotExamined:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The picture could not be examined."));
    case kCardPicturesKeptIn:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "The card's earlier pictures could not all be put back. They are kept in %1."));
    case kProgramCaption:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Slidora"));
    case kCardKeptAside:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "The card's earlier slide show could not be kept aside. Nothing was written."));
    case kReadingPictures:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Reading the pictures..."));
    case kWritingAutoPlayFile:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Writing the auto-play file..."));
    case kWritingCardPictures:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Writing the pictures to the memory card..."));
    case kWritingSlideShow:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Writing the slide show..."));
    case kChooseCardTitle:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Choose a Memory Card"));
    case kChooseCardPrompt:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Write the slide show to this memory card:"));
    case kCardShowFileName:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Shows for memory cards are written as AUTPLAY0.MRK."));
    case kNothingShowable:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "None of the chosen files can be shown in a slide show."));
    case kStartFromBrowser:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "Slidora is started from the Pictavo browser. Choose pictures there and start the slide show."));
    case kMoviesLeftOut:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Movies cannot be shown in a slide show. They were left out."));
    case kEffectMusic:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Music chosen for the effect"));
    case kLookingAtPictures:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Looking at the pictures..."));
    case kLookingStep:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Step %1: looking at the pictures"));
    case kCrossFadeDescription:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Each picture fades gently into the next."));
    case kSlideDescription:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "Each picture slides in from the right and pushes the one before out."));
    case kWipeDescription:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "A bright edge sweeps across from the left and uncovers the next picture."));
    case kPanAndZoomDescription:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "The camera glides over each picture and closes in on its region, or on its middle."));
    case kStackedPrintsDescription:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "The pictures fall onto a table as prints, one on top of another."));
    case kCrossFadeName:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Cross-fade"));
    case kSlideName:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Slide"));
    case kWipeName:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Wipe"));
    case kPanAndZoomName:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Pan and zoom"));
    case kStackedPrintsName:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Stacked prints"));
    case kChooseWaveFile:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Choose a WAVE file (.wav)."));
    case kEffectShowNotMade:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The effect slide show could not be made."));
    case kSoundCannotPlay:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "This sound file cannot be played."));
    case kMusicNeedsLength:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "The music needs a show of at least %1 seconds (at most %2). Make the show %3 seconds long?"));
    case kPicturesLeftOutOfLength:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "Not all pictures fit into a show of this length: the last ones are left out."));
    case kVideoNotWritten:
        return Translated(
            QT_TRANSLATE_NOOP("Resvora", "The video could not be written. A file of that name was left as it was."));
    case kEnterNumberInRange:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Enter a number from %1 to %2."));
    case kEffectPictureLimit:
        return Translated(QT_TRANSLATE_NOOP(
            "Resvora", "An effect slide show takes at most %2 pictures: of %1 or more, only the first %2 are shown."));
    case kNoFaceFound:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "No face was found in this picture, so it has no region."));
    case kLibraryCaption:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Slidora"));
    case kLibraryNotLoaded:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The library %1 could not be loaded."));
    case kLibraryLacksFunction:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The library %1 lacks a function that the slide show needs."));
    case kAllFilesFilter:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "All files (*)"));
    case kPictureFilter:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Pictures (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)"));
    case kSelfRunningShowFilter:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Self-running slide shows (*.run)"));
    case kWaveFilter:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "WAVE sounds (*.wav)"));
    case kAviFilter:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "AVI videos (*.avi)"));
    case kMpegFilter:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "MPEG videos (*.mpg)"));
    case kSaverNotInstalled:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "The screen saver was made, but it was not installed: the "
                                                       "desktop takes no outside screen savers. It is kept in %1."));
    case kUntitled:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Untitled"));
    case kMinimiseTip:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Minimise"));
    case kCloseTip:
        return Translated(QT_TRANSLATE_NOOP("Resvora", "Close"));
    }
    return {};
}

} // namespace
} // namespace resvora

bool ResvoraLoadString(uint32_t id, QString* text)
{
    const resvora::Source source = resvora::SourceOf(static_cast<resvora::TextId>(id));
    if (text)
        *text = !source.text        ? QString()
                : source.translated ? QCoreApplication::translate("Resvora", source.text)
                                    : QString::fromLatin1(source.text);
    return source.text != nullptr;
}
