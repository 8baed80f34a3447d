#pragma once

#include <basisel/dib24.h>

#include <platform/export.h>

namespace effectel {

/// Corrects a photo automatically through the colour transformation library `Tintora` in the program folder:
/// levels, tone curve, colour cast and a mild sharpening. Holds no state, like every effect.
class PICTAVO_API CEftAutoEnhance
{
public:
    virtual ~CEftAutoEnhance() = default;
    /// True when the picture was replaced by the corrected one. A missing library or entry is reported in a message
    /// box; in every failure the picture stays as it was.
    bool Apply(basisel::CDib24* dib) const;
};

} // namespace effectel
