#pragma once

#include <classify/variant.h>

namespace peoplepile {

/// What this plug-in's classification dialog shows and stores.
extern const arrange::ClassifyVariant kVariant;

} // namespace peoplepile
