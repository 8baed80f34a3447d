#pragma once

// The pictures of a print job and how its pages are drawn: one picture a page, the simple print at the camera's print
// sizes, and the index print with thumbnails or information. The print dialog owns one layout for its whole life.
//
// Pages are drawn in one of three modes. For the dialog's preview box and the print preview window the layout keeps
// reduced copies of the pictures in a cache of each; for the printer it decodes one page's pictures at a time and lets
// them go after the page. A layout has no lock: one thread at a time uses it.

#include <printcore/printer_caps.h>

#include <platform/color.h>
#include <platform/rect.h>

#include <QFont>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

/// Where a page is drawn to.
enum class DrawMode : int {
    Dialog = 0,  ///< the print dialog's preview box; sizes in preview units
    Printer = 1, ///< the printer; sizes in printer pixels
    Preview = 2, ///< the print preview window; sizes in printer pixels
};

/// Where the date or the comment goes on a one-picture page.
enum TextPosition : int { kNowhere = 0, kBottomRight = 1, kBottomLeft = 2, kTopRight = 4, kTopLeft = 8 };

/// The layouts' two slots of background, frame and text colour.
enum LayoutSlot : int { kImageSlot = 0, kIndexSlot = 1 };

/// What lies behind a page.
enum BackgroundKind : int { kNoBackground = 0, kBackgroundPicture = 1, kBackgroundColour = 2 };

/// The bits of an index print's layout code.
enum IndexCode : int {
    kIndexThumbnails = 1,
    kIndexFileInfo = 2,
    kIndexCameraInfo = 4,
    kIndexCaptionAbove = 8,
    kIndexCaptionBelow = 16,
    kIndexLarge = 32,  ///< cells of 55 x 55 mm
    kIndexMedium = 64, ///< 35 x 35 mm
    kIndexSmall = 128, ///< 25 x 25 mm
    kIndexFit = 256,   ///< as large as all pictures allow on one sheet
};

/// One picture to print, with what the user set for it and what was read about it when it was added.
struct CPrintImage
{
    virtual ~CPrintImage() = default;

    bool trim = true;    ///< fill the page and cut off what overflows
    int trimOffsetX = 0; ///< how far the user moved it while trimming, in preview units
    int trimOffsetY = 0;
    int trimLimitX = 0; ///< the largest absolute offsets
    int trimLimitY = 0;
    int datePosition = kNowhere;
    int commentPosition = kNowhere;
    int sizeClass = 0; ///< the simple print's: 1, 2, or 0 for any other
    QString path;
    QSize size;          ///< upright, as the file stores it at full size
    int orientation = 1; ///< the Exif orientation that turns it upright
    QString comment;
    QString fileType;
    QString dateText;
    QString pictureSize;
    QString manufacturer;
    QString model;
    QString shotDate;
    QString shutterSpeed;
    QString aperture;
    QString isoSpeed;
    QString exposureCompensation;
    QString flash;
    QString whiteBalance;
    bool extremeShape = false; ///< a width to height above 100 or below 0.01: never trimmed, never reduced
};

/// A decoded picture, upright, kept while drawing or in a cache.
struct CCachedImage
{
    virtual ~CCachedImage() = default;

    QImage picture;       ///< null when the file no longer decodes
    bool rotated = false; ///< turned by 270 degrees for a turned simple-print cell
    int width = 0;        ///< of the upright picture, before any reduction
    int height = 0;
    int index = -1; ///< the picture's place in its list
};

/// The background and frame of one slot.
struct CPrintBackground
{
    QString path;
    COLORREF colour = RGB(255, 255, 255);
    int density = 0; ///< lightening towards white, in percent: the watermark
    bool frameOn = false;
    COLORREF frameColour = 0;
    int kind = kNoBackground;
    QImage image; ///< the prepared background picture
    bool imageLoaded = false;
};

/// A font as the layouts describe it: a face and a height in tenths of a point, drawn at 96 dots to the inch on
/// every device, so that the layouts' own scaling decides its size.
struct TextFont
{
    QString face;
    int height = 75;
    bool upwards = false; ///< the text runs upwards

    /// The font at `height`, for any device.
    QFont toFont() const;
};

class CPrintLayout
{
public:
    CPrintLayout();
    virtual ~CPrintLayout();
    CPrintLayout(const CPrintLayout&) = delete;
    CPrintLayout& operator=(const CPrintLayout&) = delete;

    // The pictures

    /// Adds a picture with what can be read about it, from its header and tags alone. False, and nothing added, when
    /// the file holds no picture.
    bool AddImage(const QString& path);
    void RemoveAll();
    int GetImageCount() const { return int(m_images.size()); }
    /// The path of a picture of the list (0) or of the simple-print order (1); empty otherwise.
    QString GetImagePath(int index, int list) const;
    const CPrintImage* image(int index) const;

    /// The printer pixels to a preview unit, from the printable area and its picture in the preview.
    void SetDeviceScale(const Rect& device, const Rect& preview);
    QSize DeviceToPreview(int x, int y) const;
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }

    // Trimming

    void SetTrimAll(bool on);
    bool GetTrim(int index) const;
    /// Moves the picture inside its page, within its limits.
    void MoveTrimOffset(int index, int dx, int dy);
    void ResetTrimOffset(int index);
    void ResetAllTrimOffsets();
    QSize GetTrimLimit(int index) const;
    bool IsResizable(int index) const;

    // The texts of one-picture pages

    /// Puts the date of every picture that has one at `position`.
    void SetDatePositionAll(int position);
    void SetCommentPositionAll(int position);
    int GetDatePosition(int index) const;
    int GetCommentPosition(int index) const;
    bool HasDate(int index) const;
    bool HasComment(int index) const;
    QString GetDateText(int index) const;

    // Fonts and colours

    /// Takes the family of `font` at the layouts' height, and for a slot the slot's face and `colour`.
    void SetTextFont(int slot, const QFont& font, COLORREF colour);
    void SetFaceName(int slot, const QString& face);
    void SetFontColor(int slot, COLORREF colour);
    COLORREF GetFontColor(int slot) const;
    QString faceName(int slot) const;

    // Backgrounds and frames

    /// Changes a slot's background; a new path, density or kind prepares the picture again. A null `path` keeps the
    /// stored one.
    void SetBackground(int slot, const QString* path, COLORREF colour, int density, bool frameOn, COLORREF frameColour,
                       int kind);
    const CPrintBackground& background(int slot) const { return m_backgrounds[size_t(slot)]; }
    void DrawBackground(int slot, QPainter& painter, const Rect& rect, const QImage* picture) const;
    void DrawFrame(int slot, QPainter& painter, int left, int top, int right, int bottom, double width) const;

    // The caches

    void ClearDialogCache() { m_dialogCache.clear(); }
    void ClearPreviewCache() { m_previewCache.clear(); }
    int dialogCacheSize() const { return int(m_dialogCache.size()); }
    int previewCacheSize() const { return int(m_previewCache.size()); }

    // One picture a page

    /// Draws picture `index` into the printable area `page`. True the first time that a layout draws such a page.
    bool DrawImagePage(int index, QPainter& painter, const Rect& page, DrawMode mode);
    /// Where picture `index` lies in the preview page `page`, which also sets its trim limits; with a null page the
    /// place of the last drawing.
    Rect GetImageRect(int index, const Rect* page);
    /// Draws a picture stretched into a rectangle.
    static void DrawImageTiled(QPainter& painter, const Rect& target, const QImage& picture);
    void DrawImageTexts(QPainter& painter, int index, const Rect& picture, const Rect& page, int marginX,
                        int marginY) const;
    /// The comment cut into lines that fit `box`, each ended by a line break.
    static QString WrapComment(QPainter& painter, const QString& text, const Rect& box);

    // The simple print

    void BuildSimpleOrder();
    /// The place in the simple-print order of the first picture of `page` (from 1), and in `count` how many it holds;
    /// -1 for no such page.
    int GetSimplePageRange(int page, int widthMm, int heightMm, int* count) const;
    int GetSimplePageCount(int widthMm, int heightMm) const;
    /// The cell of the picture at `position` of the simple-print order. `cellKind` 1 and 2 are the size classes, 3 a
    /// picture alone on its sheet.
    Rect GetSimpleCellRect(const PRINTERCAPS& caps, int position, const Rect& page, int pictureWidth, int pictureHeight,
                           bool* rotated, int* cellKind, bool deviceUnits) const;
    void DrawSimplePage(int page, QPainter& painter, const Rect& rect, const PRINTERCAPS& caps, bool printDate,
                        DrawMode mode);
    void DrawCellDate(QPainter& painter, int position, const Rect& cell, bool rotated, int cellKind,
                      double scale) const;
    int class1Count() const { return m_class1Count; }
    int class2Count() const { return m_class2Count; }
    int otherCount() const { return m_otherCount; }

    // The index print

    /// Draws sheet `page` (from 1); the number of sheets, or -1 for an invalid code.
    int DrawIndexPage(int page, QPainter& painter, const Rect& rect, const PRINTERCAPS& caps, int code, DrawMode mode);
    int GetIndexPageCount(const Rect& rect, const PRINTERCAPS& caps, int code, DrawMode mode) const;

    /// The grid of an index sheet: its cells, the room between them and the left margin.
    struct IndexGrid
    {
        QSize cell;
        QSize gap;
        int xOffset = 0;
        int columns = 0;
        int rows = 0;
    };
    /// `cell` is the fixed cell in the drawing's units; `fitCount` above 0 makes the cells as large as that many
    /// pictures allow.
    IndexGrid LayoutIndexGrid(const Rect& rect, int widthMm, int heightMm, int cellWidthMm, int cellHeightMm,
                              QSize cell, bool infoList, bool deviceUnits, int fitCount) const;
    /// A text height in tenths of a point for `lines` lines (0: a caption) in `width` x `height`.
    int FitTextFontSize(QPainter& painter, int lines, int width, int height, bool deviceUnits) const;
    static Rect FitRectInBox(int width, int height, const Rect& box, int mode);
    QString BuildInfoText(QPainter& painter, int index, int width, int height, bool camera) const;

    // Shared rules

    static COLORREF LightenColor(COLORREF colour, int percent);

private:
    struct IndexPlan;
    bool planIndex(const Rect& rect, const PRINTERCAPS& caps, int code, DrawMode mode, IndexPlan* plan) const;
    std::unique_ptr<CCachedImage> decode(int index, const CPrintImage& image, QSize reduced) const;
    void prepareBackground(CPrintBackground& background);
    const QImage* backgroundPicture(int slot);

    std::vector<std::unique_ptr<CPrintImage>> m_images;
    std::vector<CPrintImage*> m_simpleOrder;
    int m_class1Count = 0;
    int m_class2Count = 0;
    int m_otherCount = 0;
    Rect m_imageRect;
    QString m_faceNames[2];
    TextFont m_font;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    CPrintBackground m_backgrounds[2];
    COLORREF m_textColours[2] = {0x003FFF, RGB(0, 0, 0)};
    bool m_firstPageDrawn = false;
    std::vector<std::unique_ptr<CCachedImage>> m_dialogCache;
    std::vector<std::unique_ptr<CCachedImage>> m_previewCache;
};
