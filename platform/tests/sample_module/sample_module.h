#pragma once

#include <platform/export.h>

/// The entry of the module that the module tests load.
PICTAVO_ENTRY int SampleTwice(int value);
