#include <exportcommon/export_canvas.h>
#include <exportcommon/export_image.h>
#include <exportcommon/trim_rect_tracker.h>

#include <gtest/gtest.h>

TEST(ExportCanvas, FitsPicturesIntoTheirCell)
{
    const Rect cell{0, 0, 360, 270};
    EXPECT_EQ(CExportCanvas::FitRectToCell(cell, 2000, 1500).toQRect(), QRect(0, 0, 360, 270));
    EXPECT_EQ(CExportCanvas::FitRectToCell(cell, 1500, 2000).toQRect(), QRect(79, 0, 202, 270));
    EXPECT_EQ(CExportCanvas::FitRectToCell(cell, 2400, 1200).toQRect(), QRect(0, 45, 360, 180));
}
