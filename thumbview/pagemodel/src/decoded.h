#pragma once

#include <pagemodel/packed_dib.h>

class CCMDIB;

namespace cubevault {

/// Moves a decoded picture into the page model's layout, at 24 bits.
int Packed(CCMDIB& image, PackedDib& picture);

} // namespace cubevault
