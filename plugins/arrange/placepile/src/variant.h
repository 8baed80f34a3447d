#pragma once

#include <classify/variant.h>

namespace placepile {

/// What this plug-in's classification dialog shows and stores.
extern const arrange::ClassifyVariant kVariant;

} // namespace placepile
