#pragma once

// Where the picture slider puts its thumb: the arithmetic between positions and pixels, without widgets.

#include <QRect>

namespace slidora {

struct SliderGeometry
{
    int minimum = 0;
    int maximum = 100;
    QSize thumb;   ///< the normal thumb picture's size
    QRect channel; ///< the thumb's travel inside the control, right and bottom exclusive

    /// The pixel offset of position `p` from the channel's left, in fractions; -1 outside the range.
    double offset(int p) const
    {
        if (p < minimum || p > maximum)
            return -1;
        if (maximum == minimum)
            return 0;
        return double(channel.left() + channel.width() - 2 * (thumb.width() / 2) - channel.left() - 1) * (p - minimum) /
               (maximum - minimum);
    }

    /// The x of the thumb's centre at `p`; -1 outside the range.
    int thumbCentre(int p) const
    {
        const double at = offset(p);
        if (at < 0)
            return -1;
        return int(at + 0.5) + thumb.width() / 2 + channel.left();
    }

    /// Where the thumb is drawn at `p` in a control of `size`.
    QRect thumbRect(int p, QSize size) const
    {
        const double at = offset(p);
        int x = int(at + 0.5);
        if (at < 0 || x + channel.left() > size.width())
            x = int(offset(0) + 0.5);
        const int y = size.height() < thumb.height() ? 0 : channel.top();
        return QRect(QPoint(x + channel.left(), y), thumb);
    }

    /// The position whose thumb centre lies nearest `x`; with `toEnds`, points beyond the first or last centre give
    /// the ends. minimum - 1 when none fits.
    int positionAt(int x, bool toEnds) const
    {
        if (minimum == maximum)
            return minimum;
        if (maximum < minimum)
            return minimum - 1;
        const float half = float(offset(minimum + 1) - offset(minimum)) / 2;
        if (toEnds) {
            if (x < thumbCentre(minimum))
                return minimum;
            if (x > thumbCentre(maximum))
                return maximum;
        }
        for (int i = minimum; i <= maximum; ++i) {
            const int centre = thumbCentre(i);
            if (centre < 0)
                return minimum - 1;
            if (float(centre) - half <= float(x) && float(x) < float(centre) + half)
                return i;
        }
        return minimum - 1;
    }
};

} // namespace slidora
