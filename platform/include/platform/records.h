#pragma once

// The small records that the suite's libraries hand each other: colours, bitmap headers, rectangles and times.

#include <platform/bitmap.h>
#include <platform/color.h>
#include <platform/rect.h>
#include <platform/system_time.h>
