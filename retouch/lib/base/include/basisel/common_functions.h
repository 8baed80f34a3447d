#pragma once

#include "basisel/geometry.h"

#include <platform/export.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace basisel {

/// Colour-space conversions, file look-ups and the hit tests of the retouch program's drawn objects.
/// Stateless; any thread may call.
class PICTAVO_API CCF
{
public:
    CCF() = delete;

    /// Hue in three 120-degree sectors between the primaries, saturation 0 to 1, and the value on the channels' scale.
    static void RGB2HSV(double r, double g, double b, double& h, double& s, double& v);
    /// The exact inverse of `RGB2HSV`.
    static void HSV2RGB(double h, double s, double v, double& r, double& g, double& b);

    static bool FileExist(const QString& path);
    /// Lists into `out`, sorted without regard to case, the files of `folder` whose extension is one of a list such
    /// as "*.def;*.txa", compared in any case. Returns false only for an empty folder name. When the folder cannot be
    /// read, `out` keeps what it held.
    static bool FindFile(const QString& folder, const QString& extensions, QStringList* out);

    /// Shrinks `size` proportionally into `limit`; never enlarges.
    static QSize PropShrink(QSize size, QSize limit);
    /// Turns `point` about `centre`; a positive angle (in radians) turns counter-clockwise on the screen.
    static CPointD RotatePoint(CPointD point, CPointD centre, double angle);
    /// The distance from `p` to the straight line through a and b.
    static double PtToLineDist(QPoint a, QPoint b, QPoint p);
    static bool PtInEllipse(const Rect& bounds, QPoint p, int tolerance);
    static bool PtInTriangle(QPoint a, QPoint b, QPoint c, QPoint p, int tolerance);
};

} // namespace basisel
