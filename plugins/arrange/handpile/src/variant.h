#pragma once

#include <classify/variant.h>

namespace handpile {

/// What this plug-in's classification dialog shows and stores.
extern const arrange::ClassifyVariant kVariant;

} // namespace handpile
