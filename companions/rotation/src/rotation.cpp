#include <rotation/rotation.h>

#include <cmlib/dib.h>

namespace {

HRESULT Turn(const CCMDIB& source, int degrees, CCMDIB* turned)
{
    if (!turned)
        return E_POINTER;
    turned->Empty();
    if (source.IsEmpty())
        return E_INVALIDARG;
    CCMDIB copy(source);
    if (const HRESULT hr = copy.RotationFilter(degrees, 0, turned); FAILED(hr)) {
        turned->Empty();
        return hr;
    }
    return S_OK;
}

} // namespace

PICTAVO_ENTRY HRESULT DoRotation90(const CCMDIB& source, CCMDIB* turned)
{
    return Turn(source, 90, turned);
}

PICTAVO_ENTRY HRESULT DoRotation180(const CCMDIB& source, CCMDIB* turned)
{
    return Turn(source, 180, turned);
}

PICTAVO_ENTRY HRESULT DoRotation270(const CCMDIB& source, CCMDIB* turned)
{
    return Turn(source, 270, turned);
}
