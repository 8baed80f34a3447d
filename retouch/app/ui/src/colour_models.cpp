#include "colour_models.h"

#include <basisel/common_functions.h>

namespace retouch {

void RgbModel::SetColor(double red, double green, double blue)
{
    exact = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        values[i] = RoundComponent(exact[i]);
}

void RgbModel::GetColor(double& red, double& green, double& blue)
{
    bool unchanged = true;
    for (int i = 0; i < 3; ++i)
        unchanged = unchanged && values[i] == RoundComponent(exact[i]);
    if (!unchanged)
        for (int i = 0; i < 3; ++i)
            exact[i] = values[i];
    red = exact[0];
    green = exact[1];
    blue = exact[2];
}

int HsvModel::Shown(int channel) const
{
    const int shown = RoundComponent(exact[channel]);
    // A hue just below 360 rounds to 0, not to a value outside the hue's range.
    return channel == 0 && shown >= 360 ? shown - 360 : shown;
}

bool HsvModel::Unchanged() const
{
    for (int i = 0; i < 3; ++i)
        if (values[i] != Shown(i))
            return false;
    return true;
}

void HsvModel::SetColor(double red, double green, double blue)
{
    double h = 0;
    double s = 0;
    double v = 0;
    basisel::CCF::RGB2HSV(red, green, blue, h, s, v);
    exact = {h, s * 255, v};
    for (int i = 0; i < 3; ++i)
        values[i] = Shown(i);
}

void HsvModel::GetColor(double& red, double& green, double& blue)
{
    if (!Unchanged())
        for (int i = 0; i < 3; ++i)
            exact[i] = values[i];
    basisel::CCF::HSV2RGB(exact[0], exact[1] / 255, exact[2], red, green, blue);
}

void HsvModel::TruncatedRgb(int& red, int& green, int& blue) const
{
    double r = 0;
    double g = 0;
    double b = 0;
    basisel::CCF::HSV2RGB(values[0], values[1] / 255.0, values[2], r, g, b);
    red = static_cast<int>(r);
    green = static_cast<int>(g);
    blue = static_cast<int>(b);
}

} // namespace retouch
