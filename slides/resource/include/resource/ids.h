#pragma once

// The ids of what `Resource.rcd` holds, by name: its pictures and its layout tables. The file gives each picture id
// exactly one drawing: its table is a switch over these names, so an id without one, or two names for one id, does not
// build. Callers pass these names, never bare numbers.

#include <cstdint>

namespace resource {

/// The pictures; buttons come as normal, pressed, hot (focus) and disabled states of one drawing.
enum BitmapId : uint32_t {
    kNoBitmap = 0, ///< none: a control leaves that part out

    // The caption panel's buttons.
    kMinimiseNormal = 501,
    kMinimisePressed = 502,
    kMinimiseHot = 503,
    kCloseNormal = 504,
    kClosePressed = 505,
    kCloseHot = 506,

    // The menu panel's buttons.
    kFileMenuNormal = 508,
    kFileMenuPressed = 509,
    kFileMenuHot = 510,
    kFileMenuDisabled = 511,
    kEditMenuNormal = 512,
    kEditMenuPressed = 513,
    kEditMenuHot = 514,
    kEditMenuDisabled = 515,
    kHelpMenuNormal = 516,
    kHelpMenuPressed = 517,
    kHelpMenuHot = 518,
    kHelpMenuDisabled = 519,
    kShowMenuNormal = 520,
    kShowMenuPressed = 521,
    kShowMenuHot = 522,
    kShowMenuDisabled = 523,

    // The view's buttons.
    kPlayNormal = 524,
    kPlayPressed = 525,
    kPlayHot = 526,
    kPlayDisabled = 527,
    kWriteNormal = 528,
    kWritePressed = 529,
    kWriteHot = 530,
    kWriteDisabled = 531,
    kSettingsNormal = 532,
    kSettingsPressed = 533,
    kSettingsHot = 534,
    kSettingsDisabled = 535,
    kThumbnailShadow = 538,   ///< the pattern of a thumbnail's shadow
    kUnreadablePicture = 539, ///< shown in a slide show in place of a picture that cannot be read

    // The strip's scroll bar.
    kScrollLeftNormal = 540,
    kScrollLeftPressed = 541,
    kScrollLeftHot = 542,
    kScrollRightNormal = 544,
    kScrollRightPressed = 545,
    kScrollRightHot = 546,
    kScrollThumbNormal = 548,
    kScrollThumbHot = 549,
    kScrollThumbPressed = 550,
    kScrollTrack = 551,
    kCaptionBackground = 574, ///< behind the caption panel
    kStripCell = 576,         ///< behind each cell of the strip
    kLogo = 583,

    // The preview player's buttons.
    kPlayerPlayDisabled = 584,
    kPlayerPlayHot = 585,
    kPlayerPlayNormal = 586,
    kPlayerPlayPressed = 587,
    kPlayerPauseNormal = 588,
    kPlayerPauseDisabled = 589,
    kPlayerPauseHot = 590,
    kPlayerPausePressed = 591,
    kPlayerStopDisabled = 592,
    kPlayerStopHot = 593,
    kPlayerStopNormal = 594,
    kPlayerStopPressed = 595,
    kPlayerCloseDisabled = 596,
    kPlayerCloseHot = 597,
    kPlayerCloseNormal = 598,
    kPlayerClosePressed = 599,

    // Its position slider.
    kSliderThumbDisabled = 600,
    kSliderThumbHot = 601,
    kSliderThumbNormal = 602,
    kSliderThumbPressed = 603,
    kPlayerBand = 604, ///< the player's top band, by which it is dragged
    kPlayerTitle = 605,
    kSliderChannel = 606,
    kSliderChannelLeft = 607,
    kSliderChannelRight = 608,

    // The audition of a piece of music, and its stop while it plays.
    kMusicPlayDisabled = 609,
    kMusicPlayHot = 610,
    kMusicPlayNormal = 611,
    kMusicPlayPressed = 612,
    kMusicStopDisabled = 613,
    kMusicStopNormal = 614,
    kMusicStopHot = 615,
    kMusicStopPressed = 616,

    // The buttons of the two kinds of show: the current kind's cannot be pressed.
    kPlainKindNormal = 617,
    kPlainKindCurrent = 618,
    kPlainKindHot = 619,
    kEffectKindNormal = 621,
    kEffectKindCurrent = 622,
    kEffectKindHot = 623,

    // The effect slide show's buttons.
    kEffectSettingsNormal = 630,
    kEffectSettingsPressed = 631,
    kEffectSettingsHot = 632,
    kEffectSettingsDisabled = 633,
    kEffectPreviewNormal = 640,
    kEffectPreviewPressed = 641,
    kEffectPreviewHot = 642,
    kEffectPreviewDisabled = 643,
    kEffectWriteNormal = 650,
    kEffectWritePressed = 651,
    kEffectWriteHot = 652,
    kEffectWriteDisabled = 653,
};

/// The layout tables: rectangles of the window's parts.
enum LayoutTableId : uint32_t {
    kCaptionLayout = 182,   ///< the caption panel (0) with its minimise (1) and close (2) buttons
    kMenuPanelLayout = 183, ///< the four buttons of the menu panel
    kViewLayout = 184,      ///< the view's eight buttons (0 to 7) and its scroll bar (8)
    kSpareLayout = 185,     ///< kept for the window's layout, and read by nothing
};

} // namespace resource
