#pragma once

// The values that the thumbnail view hands to the render engine. The engine copies whatever it keeps, pixels
// included, so a record and the bytes it points to may be freed as soon as the call returns.

#include <platform/records.h>
#include <platform/system_time.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <variant>

/// Stands for "no frame" and "no sheet"; where a member says so, also for "every frame" or "every button".
inline constexpr uint32_t kGfxNoId = 0xFFFFFFFF;

enum CUBELUME_3DDEVICE : uint32_t {
    CUBELUME_3DDEVICE_TNL = 0,
    CUBELUME_3DDEVICE_HARDWARE = 1,
    CUBELUME_3DDEVICE_MMX = 2,
    CUBELUME_3DDEVICE_SOFTWARE = 3, ///< Draws motions without multisampling, as does every value above 1.
};

enum CUBELUME_VIEWMODE : uint32_t {
    CUBELUME_VIEWMODE_SHEETS = 0,
    CUBELUME_VIEWMODE_FOCUS = 1,
    CUBELUME_VIEWMODE_HYBRID = 2, ///< The sheets in the upper half, the group strip in the lower.
};

enum CUBELUME_THUMBNAILMODE : uint32_t {
    CUBELUME_THUMBNAILMODE_GRID = 0,
    CUBELUME_THUMBNAILMODE_FILE_LIST = 1,
    CUBELUME_THUMBNAILMODE_DETAIL_LIST = 2,
};

enum CUBELUME_BUTTON_STATE : uint32_t {
    CUBELUME_BUTTON_NORMAL = 0,
    CUBELUME_BUTTON_PUSHED = 1,
    CUBELUME_BUTTON_HIGHLIGHTED = 2,
    CUBELUME_BUTTON_DISABLED = 3,
};

enum CUBELUME_TOGGLEBUTTON_STATE : uint32_t {
    CUBELUME_TOGGLE_OFF = 0,
    CUBELUME_TOGGLE_OFF_PUSHED = 1,
    CUBELUME_TOGGLE_OFF_HIGHLIGHTED = 2,
    CUBELUME_TOGGLE_ON = 3,
    CUBELUME_TOGGLE_ON_PUSHED = 4,
    CUBELUME_TOGGLE_ON_HIGHLIGHTED = 5,
    CUBELUME_TOGGLE_OFF_DISABLED = 6,
    CUBELUME_TOGGLE_ON_DISABLED = 7,
};

enum CUBELUME_FRAMESELECT : uint32_t {
    CUBELUME_FRAMESELECT_OFF = 0,
    CUBELUME_FRAMESELECT_ON = 1,
    CUBELUME_FRAMESELECT_CLEAR_ALL = 2,
};

enum CUBELUME_FRAMECUT : uint32_t {
    CUBELUME_FRAMECUT_OFF = 0,
    CUBELUME_FRAMECUT_ON = 1,
    CUBELUME_FRAMECUT_CLEAR_ALL = 2,
};

/// The navigator's badge on the pictures that the focus windows show.
enum CUBELUME_FOCUS_SHOW : uint32_t {
    CUBELUME_FOCUS_SHOW_ON = 0,
    CUBELUME_FOCUS_SHOW_OFF = 1,
    CUBELUME_FOCUS_SHOW_CLEAR_ALL = 2,
};

/// The number of focus windows. Only 1, 2, 4 and 6 are laid out.
using FOCUS_COUNT = int32_t;

enum MOTIONMAKER_ANIMTYPE : uint32_t {
    MOTIONMAKER_ANIMTYPE_SKIP = 0,   ///< The next scene is drawn at once in its final state.
    MOTIONMAKER_ANIMTYPE_TURN = 1,   ///< Sheets travel from where they are.
    MOTIONMAKER_ANIMTYPE_FLY_IN = 2, ///< Sheets fly in from the far left.
};

/// The buttons of a focus window, as bits of a mask.
enum FocusButton : uint32_t {
    kFocusButtonSave = 0x02,
    kFocusButtonTrash = 0x04,
    kFocusButtonProperty = 0x08,
    kFocusButtonEffect = 0x10,
    kFocusButtonPlay = 0x20,
    kFocusButtonStop = 0x40,
    kFocusButtonAll = 0xFFFFFFFF,
};

/// One picture with the facts that the engine shows beside it.
struct QBIMAGE
{
    /// A `BITMAPINFOHEADER` directly followed by padded 24-bit rows; empty for no picture.
    std::span<const uint8_t> pDib;
    /// What holds the bytes of `pDib` unchanged for as long as it lives, when the caller can share them: a texture
    /// then keeps it instead of a copy of the pixels. Without it the engine copies, since the caller may free or
    /// reuse its buffer at once.
    std::shared_ptr<const void> pDibOwner;
    QString szDisplayName;
    /// The size at which the picture is meant to be seen. It is fitted by this aspect; values below 1 count as 1.
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    /// The pixel size that the file list reports.
    int32_t nPropWidth = 0;
    int32_t nPropHeight = 0;
    /// The file's size. The navigator refuses a picture whose low word is 0.
    uint32_t dwFileSizeLow = 0;
    uint32_t dwFileSizeHigh = 0;
    SYSTEMTIME stModified{};
    QString szKindName;
    uint8_t byBitCount = 0;
    bool bFolder = false;
    /// The page model's kind code.
    uint32_t nKind = 0;
    /// The frame stays empty even if there is a picture.
    bool bNoPicture = false;
};

/// `FOCUS_CREATE::dwMessageID`: the picture is shown.
inline constexpr uint32_t kFocusShowPicture = 0;
/// `FOCUS_CREATE::dwMessageID`: only the name is shown.
inline constexpr uint32_t kFocusShowNameOnly = 0xFFFFFFFF;

/// What a focus window shows.
struct FOCUS_CREATE
{
    uint32_t dwFrameID = 0;
    /// The low four bits are the index of the window to fill; 0 means the window that already shows the frame.
    uint32_t dwSlotCode = 0;
    QBIMAGE image;
    /// One of the two values above, or the id of a string of the resource module to show in place of the picture.
    uint32_t dwMessageID = kFocusShowPicture;
};

/// One picture of the sheet navigator.
struct SHEETNAVI_CREATE
{
    QBIMAGE image;
    uint32_t dwFrameID = 0;
    /// Written by `SheetNavi_AddImage`: the frame's position on its sheet.
    uint32_t dwIndex = 0;
};

/// A thick sheet that stands in a side stack for pages beyond the ones on screen.
struct BUNDLESHEET_CREATE
{
    COLORREF crColor = 0;
    /// A place in the left or right stack (see hit_ids.h).
    uint32_t dwPosition = 0;
    /// Two values of the caller's, given back by `BundleSheet_GetPageID`.
    uint32_t dwPageValue = 0;
    uint32_t dwPageID = 0;
};

/// The bits of `QBSHEETTAG::dwMask`.
enum SheetTagMask : uint32_t {
    kSheetTagShow = 0x01,
    kSheetTagColor = 0x02,
    kSheetTagText = 0x08,  ///< Also applies `bHidden`.
    kSheetTagWhich = 0x10, ///< Also applies `bHidden`.
};

/// The values of `QBSHEETTAG::dwWhich`.
enum SheetTagSide : uint32_t {
    kSheetTagLeft = 0,
    kSheetTagRight = 1,
    kSheetTagBoth = 2, ///< Both plates, without a label.
    kSheetTagNone = 3,
};

/// The tag plates at a sheet's edges. Only the fields named in `dwMask` apply.
struct QBSHEETTAG
{
    uint32_t dwMask = 0;
    bool bShow = false;
    /// Colours the plates and the sheet's rim.
    COLORREF crColor = 0;
    QString szText;
    uint32_t dwWhich = kSheetTagLeft;
    /// The plates stay, but carry no label.
    bool bHidden = false;
};

/// The animation speed at which a page turn takes a quarter of a second; 0 is four times slower.
inline constexpr uint32_t kAnimSpeedNormal = 5;
/// From this speed on only the end of a motion is shown.
inline constexpr uint32_t kAnimSpeedInstant = 10;

struct CUBELUME_SETTING
{
    /// Only the low 16 bits count.
    uint32_t dwAnimSpeed = kAnimSpeedNormal;
    /// Stored and given back, nothing else.
    uint32_t dwValue2 = 0;
    /// Takes effect at the next `Create`.
    CUBELUME_3DDEVICE e3DDevice = CUBELUME_3DDEVICE_HARDWARE;
};

/// The property block about the file. Its name heads every page of the panel.
struct GeneralProperties
{
    QString fileName;
    QString typeName;
    QString location;
    uint64_t fileSize = 0;
    SYSTEMTIME created{};
    SYSTEMTIME modified{};
    QString attributes;
};

/// The property block about the camera that took a still picture.
struct PictureProperties
{
    QString maker;
    QString model;
    /// Shown by the panel; when it is empty, the panel shows `shotTime` as the detail list does.
    QString shotDate;
    SYSTEMTIME shotTime{};
    QString shutterSpeed;
    QString aperture;
    QString isoSpeed;
    QString exposureBias;
    QString whiteBalance;
    QString flash;
};

/// The property block about the picture's format. Its page has room for a histogram.
struct CommentProperties
{
    QString typeName;
    QString pixelSize;
    QString colorDepth;
};

/// The property block about the camera that took a DV clip.
struct MovieProperties
{
    QString shotDate;
    SYSTEMTIME shotTime{};
    QString exposureMode;
    QString aperture;
    QString gain;
    QString shutterSpeed;
    QString whiteBalanceMode;
    /// A last row without a label, left out when it is "-".
    QString remark;
};

/// One block of the property panel or of a frame's row in the detail list; `std::monostate` is an absent block.
using PROPERTY_INFO =
    std::variant<std::monostate, GeneralProperties, PictureProperties, CommentProperties, MovieProperties>;

/// A block of which only pictures and movies count.
using PROPERTY_INFO_DSC = PROPERTY_INFO;
