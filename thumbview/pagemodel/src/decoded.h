#pragma once

#include <pagemodel/packed_dib.h>

class CCMDIB;

namespace cubevault {

/// Moves a decoded picture into the page model's layout, at 24 bits; `image` is left empty where its pixels are taken
/// over.
int Packed(CCMDIB& image, PackedDib& picture);

} // namespace cubevault
