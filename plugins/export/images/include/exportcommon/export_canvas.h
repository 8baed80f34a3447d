#pragma once

// The preview area of the mail and wallpaper dialogs: one cell over the whole area, in which the current picture
// is drawn as large as it fits, centred on black. It also tells where the picture lies, for the trimming frame and
// for cutting the picture out under it. For the user-interface thread.

#include <platform/rect.h>
#include <platform/result.h>

#include <array>
#include <memory>
#include <vector>

class CExportImageInfo;
class QPainter;

/// The pictures of an export dialog, in their order.
using ExportImageList = std::vector<std::unique_ptr<CExportImageInfo>>;

/// One group of cells: where the first lies, how large each is and how they repeat.
struct CanvasGroup
{
    int originX = 0, originY = 0;
    int cellWidth = 0, cellHeight = 0;
    int gapX = 0, gapY = 0;
    int columns = 0, rows = 0;
};

struct CANVASLAYOUT
{
    Rect page;
    std::array<CanvasGroup, 4> groups;
    int marginX = 0, marginY = 0;
    int kind = -1; ///< 1: one picture a page
    double scaleX = 1.0, scaleY = 1.0;
};

/// The kind of one picture a page, the only one the dialogs use, and its cell group.
inline constexpr int kOnePictureLayout = 1;
inline constexpr int kPictureGroup = 3;

class CExportCanvas
{
public:
    void setImages(const ExportImageList* images) { m_images = images; }
    const CANVASLAYOUT& layout() const { return m_layout; }

    /// Lays the page out; E_INVALIDARG for a negative kind or scale, or an empty page.
    HRESULT SetCanvasLayout(const Rect& page, int kind, double scaleX, double scaleY);
    /// Draws the page into `area`: black, with the pictures of the page.
    HRESULT DrawCanvas(QPainter& painter, const Rect& area) const;
    /// The cell of picture `index` of the page.
    static HRESULT GetCellRect(const CANVASLAYOUT& layout, int index, Rect* cell, int group);
    /// Where `info` lies inside `cell` when drawn; kind 0 gives the cell.
    static HRESULT GetPictureRect(const CExportImageInfo* info, const CANVASLAYOUT& layout, const Rect& cell,
                                  Rect* picture, int kind, int group);
    /// The first picture of `page` (from 1); for a page below 1 the current one; -1 without cells.
    int GetPageFirstIndex(int page, int* group) const;
    /// A `width` x `height` picture as large as it fits into `cell`, centred.
    static Rect FitRectToCell(const Rect& cell, int width, int height);

    int currentIndex = 0;
    int pageNumber = 1;
    int cellGroup = kPictureGroup;

private:
    int cellsPerPage() const;

    const ExportImageList* m_images = nullptr;
    CANVASLAYOUT m_layout;
};
