#pragma once

// The ids of what `Resvora.rcd` holds, by name: its texts, its dialogs, its menu, icon and cursor. The file gives each
// text and dialog id exactly one entry: its tables are switches over these names, so an id without one, or two names
// for one id, does not build. Callers pass these names, never bare numbers.

#include <cstdint>

namespace resvora {

enum TextId : uint32_t {
    kSecondsUnit = 10039, ///< after a slide's time in seconds

    // The lines of a memory card's auto-play file, which cameras read: the same in every language.
    kAutoPlayHeader = 10090,
    kAutoPlayRevision = 10091,
    kAutoPlayCreator = 10092,
    kAutoPlayJob = 10093,
    kAutoPlayImageFormat = 10097,
    kAutoPlayImageSource = 10099,
    kAutoPlayDuration = 10100,
    kAutoPlayPictureId = 10101,

    kNoMemoryForPicture = 10135,
    kFileNotWritten = 10144,
    kChooseShowablePictures = 10153,
    kDcfFileNotShown = 10154,
    kPictureUnreadable = 10155,
    kPathTooLong = 10157,
    kDiskSpaceShort = 10161,
    kDiskWriteProtected = 10165,
    kDiskFull = 10247,
    kShowFileSlideLimit = 10490, ///< %1 the limit + 1, %2 the limit
    kShowFileFull = 10491,       ///< %1 the pictures that went in

    // Memory cards.
    kMemoryCardCaption = 11000,
    kCardWriteProtected = 11001,
    kCardFull = 11002,
    kAutoPlaySlideLimit = 11003,
    kCardNoRoomToKeepAside = 11004,
    kCardPictureNotWritten = 11005,
    kNotCameraName = 11006, ///< after a name
    kPicturesOnSeveralCards = 11007,
    kNotCameraFolder = 11008,        ///< after a folder's name
    kNameUnreadableByCamera = 11009, ///< after a path
    kNotJpegPicture = 11010,         ///< after a path
    kCannotGoOnCard = 11011,         ///< after a path
    kFileMissingLeftOut = 11012,     ///< after a path
    kNameTooLong = 11013,            ///< after a path
    kNoCardFound = 11014,
    kNoSlideToWrite = 11015,
    kCardShowCaption = 11016,
    kNotWrittenToCard = 11017, ///< after a name
    kCardSlidesReplaceSlides = 11018,
    kCardHoldsShow = 11019,
    kNoSlideToShow = 11020,
    kSamePictureNumber = 11021, ///< after a path
    kRemoveSelectedSlide = 11022,
    kSoundNotOnCard = 11023,
    kSoundFileMissing = 11024,
    kNoShowInAutoPlay0 = 11025,
    kNoShowInAutoPlay1 = 11026,
    kSoundNotPcmWave = 11027,
    kPictureNotExamined = 11028,
    kCardPicturesKeptIn = 11029, ///< %1 the folder that holds them
    kProgramCaption = 11030,
    kCardKeptAside = 11031,
    kReadingPictures = 11040,
    kWritingAutoPlayFile = 11041,
    kWritingCardPictures = 11042,
    kWritingSlideShow = 11043,
    kChooseCardTitle = 11050,
    kChooseCardPrompt = 11051,
    kCardShowFileName = 11063,

    kNothingShowable = 11800,
    kStartFromBrowser = 11801,
    kMoviesLeftOut = 11802,

    // The effect slide show.
    kEffectMusic = 11831,
    kLookingAtPictures = 11840,
    kLookingStep = 11841, ///< %1 the step
    kCrossFadeDescription = 11850,
    kSlideDescription = 11851,
    kWipeDescription = 11852,
    kPanAndZoomDescription = 11853,
    kStackedPrintsDescription = 11854,
    kCrossFadeName = 11860,
    kSlideName = 11861,
    kWipeName = 11862,
    kPanAndZoomName = 11863,
    kStackedPrintsName = 11864,
    kChooseWaveFile = 11871,
    kEffectShowNotMade = 11872,
    kSoundCannotPlay = 11873,
    kMusicNeedsLength = 11874, ///< %1 the shortest, %2 the longest length, %3 the shortest again
    kPicturesLeftOutOfLength = 11875,
    kVideoNotWritten = 11876,
    kEnterNumberInRange = 11877, ///< %1 the least, %2 the greatest number
    kEffectPictureLimit = 11893, ///< %1 the limit + 1, %2 the limit
    kNoFaceFound = 11894,

    kLibraryCaption = 11900,
    kLibraryNotLoaded = 11901,     ///< %1 the library's file name
    kLibraryLacksFunction = 11902, ///< %1 the library's file name
    kAllFilesFilter = 11910,
    kPictureFilter = 11911,
    kSelfRunningShowFilter = 11915,
    kWaveFilter = 11916,
    kAviFilter = 11919,
    kMpegFilter = 11920,
    kSaverNotInstalled = 11921, ///< %1 the screen saver's file
    kUntitled = 11999,
    kMinimiseTip = 16005,
    kCloseTip = 16006,
};

/// The layouts of the dialogs.
enum DialogId : uint32_t {
    kEffectSettingsDialog = 143,
    kRegionDialog = 144,
    kPlayerDialog = 145,
    kVideoKindDialog = 146,
    kListProgressDialog = 2200,
    kListChoiceDialog = 2800,
    kAboutDialog = 4000,
    kProgressBarDialog = 4100,
    kSecondsDialog = 4200,
    kCardChoiceDialog = 4300,
    kSaveOptionsDialog = 4400,
    kShowSettingsDialog = 4500,
};

/// The program's menu, its icon, and the cursor of a slide being dragged.
inline constexpr uint32_t kProgramMenu = 154;
inline constexpr uint32_t kProgramIcon = 154;
inline constexpr uint32_t kDragSlideCursor = 900;

/// The effects' names and descriptions, in the order of the effect types.
inline constexpr TextId kEffectNames[] = {kCrossFadeName, kSlideName, kWipeName, kPanAndZoomName, kStackedPrintsName};
inline constexpr TextId kEffectDescriptions[] = {kCrossFadeDescription, kSlideDescription, kWipeDescription,
                                                 kPanAndZoomDescription, kStackedPrintsDescription};

} // namespace resvora
