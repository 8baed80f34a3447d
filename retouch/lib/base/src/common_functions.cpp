#include "basisel/common_functions.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace basisel {

void CCF::RGB2HSV(double r, double g, double b, double& h, double& s, double& v)
{
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    v = high;
    if (r == g && g == b) {
        s = 0;
        h = 0;
        return;
    }
    s = (high - low) / high;
    if (low == b)
        h = 120 * (g - low) / (r + g - 2 * low);
    else if (low == r)
        h = 120 * ((b - low) / (g + b - 2 * low) + 1);
    else
        h = 120 * ((r - low) / (r + b - 2 * low) + 2);
}

void CCF::HSV2RGB(double h, double s, double v, double& r, double& g, double& b)
{
    if (s == 0) {
        r = g = b = v;
        return;
    }
    const double lo = v * (1 - s);
    const double span = v - lo;
    if (h <= 60) {
        r = v;
        b = lo;
        g = lo + span * h / (120 - h);
    } else if (h <= 120) {
        g = v;
        b = lo;
        r = lo + span * (120 - h) / h;
    } else if (h <= 180) {
        g = v;
        r = lo;
        b = lo + span * (h - 120) / (240 - h);
    } else if (h <= 240) {
        b = v;
        r = lo;
        g = lo + span * (240 - h) / (h - 120);
    } else if (h <= 300) {
        b = v;
        g = lo;
        r = lo + span * (h - 240) / (360 - h);
    } else {
        r = v;
        g = lo;
        b = lo + span * (360 - h) / (h - 240);
    }
}

bool CCF::FileExist(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool CCF::FindFile(const QString& folder, const QString& extensions, QStringList* out)
{
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return true;
    // "*.def;*.txa" matches files whose whole extension is one of the list's, in any case.
    QStringList wanted;
    for (const QString& entry : extensions.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype dot = entry.lastIndexOf(u'.');
        if (dot >= 0 && dot + 1 < entry.size())
            wanted.append(entry.mid(dot + 1).toLower());
    }
    out->clear();
    const auto byPath = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot < 0 || !wanted.contains(name.mid(dot + 1).toLower()))
            continue;
        const QString path = dir.filePath(name);
        out->insert(std::upper_bound(out->begin(), out->end(), path, byPath), path);
    }
    return true;
}

QSize CCF::PropShrink(QSize size, QSize limit)
{
    if (size.width() < limit.width() && size.height() < limit.height())
        return size;
    const double s = std::min(double(limit.width()) / size.width(), double(limit.height()) / size.height());
    return {static_cast<int>(size.width() * s), static_cast<int>(s * size.height())};
}

CPointD CCF::RotatePoint(CPointD point, CPointD centre, double angle)
{
    if (angle == 0)
        return point;
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {centre.x + dx * c + dy * s, centre.y + dy * c - dx * s};
}

double CCF::PtToLineDist(QPoint a, QPoint b, QPoint p)
{
    if (a.x() == b.x())
        return std::abs(p.x() - a.x());
    if (a.y() == b.y())
        return std::abs(p.y() - a.y());
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return std::abs(dy * (p.x() - a.x()) - dx * (p.y() - a.y())) / std::sqrt(dx * dx + dy * dy);
}

bool CCF::PtInEllipse(const Rect& bounds, QPoint p, int tolerance)
{
    const Rect r = bounds.normalized();
    if (r.width() == 0 || r.height() == 0)
        return false;
    if (r.width() <= 1 || r.height() <= 1)
        return r.contains(p);
    const Rect grown = r.inflated(tolerance, tolerance);
    if (!grown.contains(p))
        return false;
    const double cx = (grown.left + grown.right - 1) / 2.0;
    const double cy = (grown.top + grown.bottom - 1) / 2.0;
    const double ax = cx - grown.left;
    const double ay = cy - grown.top;
    const double dx = p.x() - cx;
    const double dy = p.y() - cy;
    return std::sqrt(dx * dx / (ax * ax) + dy * dy / (ay * ay)) <= 1;
}

bool CCF::PtInTriangle(QPoint a, QPoint b, QPoint c, QPoint p, int tolerance)
{
    const Rect bounds = Rect::FromSize(a, {1, 1})
                            .united(Rect::FromSize(b, {1, 1}))
                            .united(Rect::FromSize(c, {1, 1}))
                            .inflated(tolerance, tolerance);
    if (!bounds.contains(p))
        return false;
    constexpr double fullTurn = 2 * std::numbers::pi;
    const auto bearing = [&p](QPoint k) {
        double theta = std::atan2(double(p.y() - k.y()), double(k.x() - p.x()));
        if (theta < 0)
            theta += fullTurn;
        return theta;
    };
    const auto turn = [](double from, double to) {
        const double d = to - from;
        return d > 0 ? d : d + fullTurn;
    };
    const double ta = bearing(a);
    const double tb = bearing(b);
    const double tc = bearing(c);
    if (turn(ta, tb) < std::numbers::pi && turn(tb, tc) < std::numbers::pi && turn(tc, ta) < std::numbers::pi)
        return true;
    return PtToLineDist(a, b, p) < tolerance || PtToLineDist(b, c, p) < tolerance || PtToLineDist(c, a, p) < tolerance;
}

} // namespace basisel
