#pragma once

// The four fonts of the focus view and the property panel. Their sizes and weights are texts of the resource
// module: 9029 the height (negative: the characters' size in pixels), 9033 bold and 9034 regular weight.

#include "text/font.h"

namespace cubelume {

/// A font whose height, and weight when `weightString` is not 0, come from the resource module.
class CPresetFont : public CQBFont
{
public:
    CPresetFont(const char* className, uint32_t weightString);

    /// Takes height and weight from the resource module; `E_FAIL` when the height is missing.
    HRESULT LoadSettings();
    HRESULT Create() override;

private:
    uint32_t m_weightString;
};

/// The file name under a focus window.
CQBFont& FocusFileNameFont();
/// The page text of the property panel.
CQBFont& PageFont();
/// The labels of the property list.
CQBFont& TitleFont();
/// The values of the property list.
CQBFont& ItemFont();

} // namespace cubelume
