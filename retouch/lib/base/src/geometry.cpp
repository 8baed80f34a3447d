#include "basisel/geometry.h"

#include <algorithm>

namespace basisel {

bool CRectD::IntersectRect(const CRectD& a, const CRectD& b)
{
    CRectD p = a;
    CRectD q = b;
    p.NormalizeRect();
    q.NormalizeRect();
    const CRectD common{std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
                        std::min(p.bottom, q.bottom)};
    if (common.left >= common.right || common.top >= common.bottom) {
        SetRectEmpty();
        return false;
    }
    *this = common;
    return true;
}

bool CRectD::UnionRect(const CRectD& a, const CRectD& b)
{
    CRectD p = a;
    CRectD q = b;
    p.NormalizeRect();
    q.NormalizeRect();
    if (p.IsRectEmpty())
        *this = q;
    else if (q.IsRectEmpty())
        *this = p;
    else
        *this = {std::min(p.left, q.left), std::min(p.top, q.top), std::max(p.right, q.right),
                 std::max(p.bottom, q.bottom)};
    return !IsRectEmpty();
}

CRectD CRectD::operator&(const CRectD& o) const
{
    CRectD result;
    result.IntersectRect(*this, o);
    return result;
}

CRectD CRectD::operator|(const CRectD& o) const
{
    CRectD result;
    result.UnionRect(*this, o);
    return result;
}

} // namespace basisel
